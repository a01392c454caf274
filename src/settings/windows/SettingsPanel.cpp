/*
 * Builds the settings page and stores each change at once. Tick boxes are created from a table and
 * found again by object name; a click goes to Toggle, which picks the method that changes the box
 * and its setting, permission or logon start. The hour and minute fields are edited through their
 * labels, whose clicks reach the panel's event filter, and are locked while their switch is on.
 * The constructor fills everything from the stored values last, and a timer keeps the up time
 * current while the page is shown.
 */
#include "SettingsPanel.h"

#include "TimeField.h"
#include "TimedSwitchFields.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "settings/StartupSettings.h"
#include "state/ProgramState.h"
#include "ui/ControlTag.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace tavrin {
namespace {

// Ties a permission to its tick box. The name must match an entry of TickBoxPlaces character for
// character, because the box is looked up by it.
struct PermissionBox
{
    Permission permission;
    const char16_t* name;
};

constexpr PermissionBox PermissionBoxes[] = {
    {Permission::ViewReminders, u"提醒列表密码选择框"}, {Permission::AddReminder, u"添加提醒密码选择框"},
    {Permission::ChangeReminder, u"修改提醒密码选择框"}, {Permission::DeleteReminder, u"删除提醒密码选择框"},
    {Permission::Contacts, u"通讯管理密码选择框"},       {Permission::Notes, u"记事管理密码选择框"},
};

// Ties a key to its tick box. The key is held by reference, so it must outlive the table, as the
// constants in SettingKeys do.
struct SettingBox
{
    const SettingKey& key;
    const char16_t* name;
};

// The switches a click simply turns over in config.ini.
const SettingBox SettingBoxes[] = {
    {SettingKeys::EditorKeepsSettings, u"记录添加设置选择框"},
    {SettingKeys::MusicOff, u"停止播放音乐选择框"},
    {SettingKeys::CloseNeedsPassword, u"需要关闭软件密码选择框"},
};

// One tick box: its object name, which is also its lookup key, its top left corner and the text
// shown to its right.
struct TickBoxPlace
{
    const char16_t* name;
    QPoint position;
    const char16_t* text;
};

constexpr TickBoxPlace TickBoxPlaces[] = {
    {u"提醒列表密码选择框", {208, 136}, u"需要提醒列表密码"},
    {u"添加提醒密码选择框", {488, 136}, u"需要添加提醒密码"},
    {u"修改提醒密码选择框", {744, 136}, u"需要修改提醒密码"},
    {u"删除提醒密码选择框", {208, 184}, u"需要删除提醒密码"},
    {u"通讯管理密码选择框", {487, 184}, u"需要通讯管理密码"},
    {u"记事管理密码选择框", {744, 184}, u"需要记事管理密码"},
    {u"记录添加设置选择框", {208, 232}, u"保存添加提醒设置"},
    {u"开机显示今日提醒选择框", {488, 232}, u"开机显示今日提醒"},
    {u"停止播放音乐选择框", {744, 232}, u"停止播放所有提醒音乐"},
    {u"隐藏图标选择框", {208, 280}, u"隐藏本程序任务栏图标( Ctrl+F9  隐藏/显示)"},
    {u"显示提醒标题选择框", {744, 280}, u"显示提醒标题"},
    {u"启动关机选择框", {208, 328}, u"计算机启动后     时     分自动关机"},
    {u"需要关闭软件密码选择框", {744, 328}, u"需要关闭软件密码"},
    {u"动作检测选择框", {208, 376}, u"鼠标键盘     时     分没操作自动执行："},
    {u"开机自动运行选择框", {208, 428}, u"开机自动运行"},
};

// The position in this list is the number stored under IdleActionKind, so reordering the entries
// would change the meaning of saved settings.
const QStringList IdleActionNames{QStringLiteral("关机"), QStringLiteral("注销"), QStringLiteral("重启"),
                                  QStringLiteral("关闭显示器"), QStringLiteral("锁定计算机")};
// Only fills the action box until readValues replaces it; same number as the default of
// IdleActionKind.
constexpr int DefaultIdleAction = 3;

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

SettingsPanel::SettingsPanel(const WindowServices& services, SettingsPanelLinks& links, PanelArea* area)
    : SkinnedPanel(services.skin, area, QString::fromUtf16(Name))
    , m_services(services)
    , m_links(links)
{
    if (!area)
        resize(1096, 588);
    // The time fields sit in the gaps of their texts, which are spaced for this face.
    setFont(ProgramFont::Make(QString(), 9));
    for (const TickBoxPlace& place : TickBoxPlaces)
        addTickBox(Text(place.name), place.position, Text(place.text));

    m_shutdownHours = new TimeField(this, QStringLiteral("时框标签1"), QStringLiteral("时框1"), QStringLiteral("外形框1"), {320, 329});
    m_shutdownMinutes = new TimeField(this, QStringLiteral("分框标签1"), QStringLiteral("分框1"), QStringLiteral("外形框2"), {369, 329});
    m_idleHours = new TimeField(this, QStringLiteral("时框标签2"), QStringLiteral("时框2"), QStringLiteral("外形框3"), {292, 376});
    m_idleMinutes = new TimeField(this, QStringLiteral("分框标签2"), QStringLiteral("分框2"), QStringLiteral("外形框4"), {341, 376});
    // The panel filters the labels' events, since a click on a label is what opens its field for
    // editing.
    for (TimeField* field : {m_shutdownHours, m_shutdownMinutes, m_idleHours, m_idleMinutes})
        field->Label()->installEventFilter(this);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("外形框117"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(502, 372, 106, 22);
    m_idleActionBox = new QLineEdit(IdleActionNames.at(DefaultIdleAction), frame);
    m_idleActionBox->setObjectName(QStringLiteral("关机样式框2"));
    m_idleActionBox->setReadOnly(true);
    m_idleActionBox->setFrame(false);
    // The text box and the button fill the frame inside a border of one pixel: 1 + 86 + 18 + 1 =
    // 106 wide.
    m_idleActionBox->setGeometry(1, 1, 86, 20);
    m_idleActionDropDown = new PictureButton(QStringLiteral("下拉按钮"), frame);
    m_idleActionDropDown->setObjectName(QStringLiteral("下拉按钮2"));
    m_idleActionDropDown->setGeometry(87, 1, 18, 20);
    m_idleActionList = new QListWidget(this);
    m_idleActionList->setObjectName(QStringLiteral("关机样式框3"));
    m_idleActionList->addItems(IdleActionNames);
    // As a popup the list is a window of its own that closes on a click outside it. Its position
    // is therefore in screen coordinates, which is why the click handler below maps the frame's
    // lower edge with mapToGlobal.
    m_idleActionList->setWindowFlags(Qt::Popup);
    // Sized for the five entries of IdleActionNames, 94 high; another action needs more height
    // here.
    m_idleActionList->resize(106, 5 * 18 + 4);
    connect(m_idleActionDropDown, &QAbstractButton::clicked, this, [this, frame] {
        m_idleActionList->move(frame->mapToGlobal(QPoint(0, frame->height())));
        m_idleActionList->show();
    });
    // itemClicked comes from the user's click only, so the setCurrentRow call in ChooseIdleAction
    // does not lead back here.
    connect(m_idleActionList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_idleActionList->hide();
        ChooseIdleAction(m_idleActionList->row(item));
    });

    new TransparentLabel(QStringLiteral("已运行："), this);
    // The label created on the line before is the panel's newest child and so the last one found.
    // Creating another TransparentLabel in between would move that one instead.
    findChildren<TransparentLabel*>().last()->setGeometry(501, 329, 58, 16);
    m_upTime = new TransparentLabel(this);
    m_upTime->setObjectName(QStringLiteral("启动时间标签"));
    m_upTime->setGeometry(559, 325, 100, 24);
    // Only the interval is set here; showEvent starts the timer.
    m_upTimeTimer.setInterval(1000);
    connect(&m_upTimeTimer, &QTimer::timeout, this, &SettingsPanel::refreshUpTime);
    refreshUpTime();

    // Must come after all the controls exist, since it fills the tick boxes, the time fields and
    // the action list.
    readValues();
}

void SettingsPanel::addTickBox(const QString& name, QPoint position, const QString& text)
{
    auto* box = new PictureButton(QStringLiteral("选择"), this);
    box->setObjectName(name);
    box->setGeometry(QRect(position, QSize(15, 15)));
    box->setFocusPolicy(Qt::NoFocus);
    m_tickBoxes.emplace(name, box);
    // The name is captured by value because the reference parameter is gone by the time of a
    // click.
    connect(box, &QAbstractButton::clicked, this, [this, name] { Toggle(name); });
    auto* label = new TransparentLabel(text, this);
    // The two timed switches' texts leave gaps for their hour and minute fields.
    const int indent = text.contains(QStringLiteral("     ")) ? 28 : 20;
    // The width is estimated from the character count: eight characters give 8 * 12 + 40 = 136.
    label->setGeometry(position.x() + indent, position.y() - 1, 12 * text.size() + 40, 18);
    // Put beneath its siblings, so the wide label does not cover the tick box or the time fields
    // lying in its gaps.
    label->lower();
}

PictureButton* SettingsPanel::TickBox(const QString& name) const
{
    const auto found = m_tickBoxes.find(name);
    return found != m_tickBoxes.end() ? found->second : nullptr;
}

// The state is read from the box's control tag, not from the button's checked state. An unknown
// name counts as not ticked.
bool SettingsPanel::IsTicked(const QString& name) const
{
    const PictureButton* box = TickBox(name);
    return box && ControlTag::Of(box) == u"选择选中";
}

// Changes the box only; callers store the setting themselves. The name must be in TickBoxPlaces,
// as TickBox gives null for any other.
void SettingsPanel::setTicked(const QString& name, bool ticked)
{
    Skin().SetCheckBox(TickBox(name), ticked);
}

// Fills the controls without writing to config.ini: missing keys are read plainly, not through
// ReadWithDefault. A running switch also locks its time fields.
void SettingsPanel::readValues()
{
    LiveSettings& settings = m_services.settings;
    setTicked(QStringLiteral("开机自动运行选择框"), m_links.IsLogonStartOn());

    // The shutdown time is shown only while its switch is on, whereas the idle time below is shown
    // either way. Both are kept as one total in minutes and split over two fields.
    if (settings.Switch(SettingKeys::TimedShutdown)) {
        const int minutes = settings.Number(SettingKeys::TimedShutdownMinutes);
        m_shutdownHours->SetText(TimedSwitchFields::HoursText(minutes));
        m_shutdownMinutes->SetText(TimedSwitchFields::MinutesText(minutes));
        setTicked(QStringLiteral("启动关机选择框"), true);
        m_shutdownHours->SetEnabled(false);
        m_shutdownMinutes->SetEnabled(false);
    }
    const int idleMinutes = settings.Number(SettingKeys::IdleMinutes);
    m_idleHours->SetText(TimedSwitchFields::HoursText(idleMinutes));
    m_idleMinutes->SetText(TimedSwitchFields::MinutesText(idleMinutes));
    const bool idleOn = settings.Switch(SettingKeys::IdleAction);
    // The action the running program takes, so the panel never shows another one.
    const QString stored = settings.Read(SettingKeys::IdleActionKind);
    // Number would turn an empty text into 0, the first action, so a missing key takes its default
    // 3 here. A stored 7 becomes 4. The result stays within 0 to 4 and is a valid index into
    // IdleActionNames.
    const int action = IdleActionKindFromSetting(stored.isEmpty() ? SettingKeys::IdleActionKind.Default().toInt()
                                                                  : settings.Number(SettingKeys::IdleActionKind));
    m_idleActionList->setCurrentRow(action);
    m_idleActionBox->setText(IdleActionNames.at(action));
    if (idleOn) {
        setTicked(QStringLiteral("动作检测选择框"), true);
        m_idleHours->SetEnabled(false);
        m_idleMinutes->SetEnabled(false);
    }

    setTicked(QStringLiteral("停止播放音乐选择框"), settings.Switch(SettingKeys::MusicOff));
    setTicked(QStringLiteral("开机显示今日提醒选择框"), settings.Switch(SettingKeys::TodayWindowAtStart));
    setTicked(QStringLiteral("记录添加设置选择框"), settings.Switch(SettingKeys::EditorKeepsSettings));
    // The permissions come from the program state, not from config.ini.
    for (const PermissionBox& box : PermissionBoxes)
        setTicked(Text(box.name), m_services.state.NeedsPassword(box.permission));
    setTicked(QStringLiteral("需要关闭软件密码选择框"), settings.Switch(SettingKeys::CloseNeedsPassword));
    setTicked(QStringLiteral("隐藏图标选择框"), settings.Switch(SettingKeys::TrayHidden));
    setTicked(QStringLiteral("显示提醒标题选择框"), settings.Switch(SettingKeys::ShowReminderTitle));
}

// Both tables are tried first; the names left over need more than a plain flip and have methods of
// their own. A name that matches nothing is ignored.
void SettingsPanel::Toggle(const QString& name)
{
    for (const PermissionBox& box : PermissionBoxes) {
        if (name == Text(box.name))
            return togglePermission(box.permission, name);
    }
    for (const SettingBox& box : SettingBoxes) {
        if (name == Text(box.name))
            return toggleSetting(box.key, name);
    }
    if (name == u"开机自动运行选择框")
        toggleLogonStart();
    else if (name == u"开机显示今日提醒选择框")
        toggleTodayWindowAtStart();
    else if (name == u"隐藏图标选择框")
        toggleTrayHidden();
    else if (name == u"启动关机选择框")
        toggleTimedShutdown();
    else if (name == u"动作检测选择框")
        toggleIdleAction();
    // "显示提醒标题" only shows the stored switch.
}

void SettingsPanel::togglePermission(Permission permission, const QString& name)
{
    // The new value is the opposite of what the box shows, 1 meaning that a password is needed.
    const int value = IsTicked(name) ? 0 : 1;
    setTicked(name, value == 1);
    PermissionFlags flags = m_services.state.Permissions();
    // The enum value serves as the index into the flags.
    flags[static_cast<size_t>(permission)] = value;
    m_services.state.SetPermissions(flags);

    using File = SettingsPanelLinks::DataFile;
    const struct
    {
        File file;
        const char16_t* failure;
    } files[] = {
        {File::Reminders, u"修改密码权限失败！"},
        {File::Contacts, u"修改密码权限失败01！"},
        {File::Notes, u"修改密码权限失败02！"},
    };
    // The files are written in this order, and the first failure ends the method. The differing
    // message texts tell which file it was.
    for (const auto& file : files) {
        if (!m_links.WritePermission(file.file, permission, value)) {
            m_services.messages.ShowMessage(Text(file.failure));
            return;
        }
    }
    // Takes over what the files now hold; if they give no answer, the flags set above stay.
    if (const auto stored = m_links.ReadPermissions())
        m_services.state.SetPermissions(*stored);
}

void SettingsPanel::toggleSetting(const SettingKey& key, const QString& name)
{
    const bool on = !IsTicked(name);
    setTicked(name, on);
    m_services.settings.WriteSwitch(key, on);
}

void SettingsPanel::toggleLogonStart()
{
    const QString name = QStringLiteral("开机自动运行选择框");
    // Asks for the real state instead of the tick, so a logon start changed outside this panel is
    // still turned the right way.
    if (m_links.IsLogonStartOn()) {
        setTicked(name, false);
        m_links.TurnLogonStartOff();
        return;
    }
    if (!m_links.TurnLogonStartOn()) {
        m_services.messages.ShowMessage(
            QStringLiteral("设置开机自动运行失败，可能被安全软件阻止，请选择允许或者同意！"));
        // The box shows on only after turning on has succeeded.
        setTicked(name, false);
        return;
    }
    setTicked(name, true);
}

void SettingsPanel::toggleTodayWindowAtStart()
{
    const QString name = QStringLiteral("开机显示今日提醒选择框");
    // Turning this off leaves the logon start as it is.
    if (IsTicked(name)) {
        setTicked(name, false);
        m_services.settings.WriteSwitch(SettingKeys::TodayWindowAtStart, false);
        return;
    }
    // Showing the window at start needs the logon start, so that is turned on first. The toggle
    // can only turn it on here, because it was just found off; the second check gives up if that
    // failed, leaving this box and its setting unchanged.
    if (!m_links.IsLogonStartOn()) {
        toggleLogonStart();
        if (!m_links.IsLogonStartOn())
            return;
    }
    setTicked(name, true);
    m_services.settings.WriteSwitch(SettingKeys::TodayWindowAtStart, true);
}

void SettingsPanel::toggleTrayHidden()
{
    // The shell follows the setting: it hides or shows the icon and takes or gives back
    // Ctrl+F9.
    const QString name = QStringLiteral("隐藏图标选择框");
    const bool hidden = !IsTicked(name);
    setTicked(name, hidden);
    m_services.settings.WriteSwitch(SettingKeys::TrayHidden, hidden);
}

void SettingsPanel::toggleTimedShutdown()
{
    // The monitor tick follows the settings; any change lets the shutdown come once more.
    CommitFields();
    const QString name = QStringLiteral("启动关机选择框");
    LiveSettings& settings = m_services.settings;
    if (IsTicked(name)) {
        setTicked(name, false);
        settings.WriteSwitch(SettingKeys::TimedShutdown, false);
        // The stored time is cleared along with the switch, but the fields keep their text, so
        // ticking the box again uses the same time.
        settings.WriteNumber(SettingKeys::TimedShutdownMinutes, 0);
        m_shutdownHours->SetEnabled(true);
        m_shutdownMinutes->SetEnabled(true);
        return;
    }
    const int minutes = TimedSwitchFields::Minutes(m_shutdownHours->Text(), m_shutdownMinutes->Text());
    // With no time entered the box stays off, nothing is stored and the fields remain editable.
    if (minutes < 1) {
        m_services.messages.ShowMessage(QStringLiteral("时间必须大于0"));
        return;
    }
    setTicked(name, true);
    // The time is written before the switch, because each write tells the listeners at once:
    // whoever hears the switch go on already finds the new minutes.
    settings.WriteNumber(SettingKeys::TimedShutdownMinutes, minutes);
    settings.WriteSwitch(SettingKeys::TimedShutdown, true);
    m_shutdownHours->SetEnabled(false);
    m_shutdownMinutes->SetEnabled(false);
}

void SettingsPanel::toggleIdleAction()
{
    CommitFields();
    const QString name = QStringLiteral("动作检测选择框");
    LiveSettings& settings = m_services.settings;
    if (IsTicked(name)) {
        setTicked(name, false);
        // Unlike the timed shutdown, the stored minutes are kept.
        settings.WriteSwitch(SettingKeys::IdleAction, false);
        m_idleHours->SetEnabled(true);
        m_idleMinutes->SetEnabled(true);
        return;
    }
    const int minutes = TimedSwitchFields::Minutes(m_idleHours->Text(), m_idleMinutes->Text());
    if (minutes < 1) {
        m_services.messages.ShowMessage(QStringLiteral("时间必须大于0"));
        return;
    }
    setTicked(name, true);
    settings.WriteNumber(SettingKeys::IdleMinutes, minutes);
    // The row is -1 when nothing is selected; the lower bound keeps that out of the file. Time and
    // action are both stored before the switch goes on.
    settings.WriteNumber(SettingKeys::IdleActionKind, std::max(m_idleActionList->currentRow(), 0));
    settings.WriteSwitch(SettingKeys::IdleAction, true);
    m_idleHours->SetEnabled(false);
    m_idleMinutes->SetEnabled(false);
}

// Stores the action at once, even while the idle switch is off. An index outside the list, such as
// -1 or 5, changes nothing.
void SettingsPanel::ChooseIdleAction(int index)
{
    if (index < 0 || index >= IdleActionNames.size())
        return;
    m_idleActionList->setCurrentRow(index);
    m_idleActionBox->setText(IdleActionNames.at(index));
    m_services.settings.WriteNumber(SettingKeys::IdleActionKind, index);
}

QString SettingsPanel::IdleActionText() const
{
    return m_idleActionBox->text();
}

void SettingsPanel::EditField(TimeField* field)
{
    // Each pair of fields is guarded by its own tick box: a time in use must be unticked before it
    // can be edited.
    const bool shutdownField = field == m_shutdownHours || field == m_shutdownMinutes;
    if (IsTicked(shutdownField ? QStringLiteral("启动关机选择框") : QStringLiteral("动作检测选择框"))) {
        m_services.messages.ShowMessage(QStringLiteral("请先取消选中，再修改时间！"));
        return;
    }
    // Closes whichever field was open, so that only the new one is being edited.
    CommitFields();
    field->BeginEditing();
}

// All four are committed because the panel does not remember which one is open.
void SettingsPanel::CommitFields()
{
    for (TimeField* field : {m_shutdownHours, m_shutdownMinutes, m_idleHours, m_idleMinutes})
        field->Commit();
}

QString SettingsPanel::UpTimeText() const
{
    return m_upTime->text();
}

void SettingsPanel::showEvent(QShowEvent* event)
{
    SkinnedPanel::showEvent(event);
    // Refreshed at once, as the timer's first tick comes a second later and the text may be old
    // after a time hidden.
    refreshUpTime();
    m_upTimeTimer.start();
}

void SettingsPanel::hideEvent(QHideEvent* event)
{
    m_upTimeTimer.stop();
    SkinnedPanel::hideEvent(event);
}

void SettingsPanel::refreshUpTime()
{
    m_upTime->setText(TimedSwitchFields::UpTimeText(m_links.UpTimeMilliseconds()));
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // The type is tested first, so the cast is reached only for real mouse events.
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The idle fields open on a press, the shutdown fields on a release.
        for (TimeField* field : {m_idleHours, m_idleMinutes}) {
            if (watched == field->Label() && press)
                EditField(field);
        }
        for (TimeField* field : {m_shutdownHours, m_shutdownMinutes}) {
            if (watched == field->Label() && release)
                EditField(field);
        }
    }
    // The click is not swallowed here; the base class decides whether it goes on to the label.
    return SkinnedPanel::eventFilter(watched, event);
}

void SettingsPanel::mousePressEvent(QMouseEvent* event)
{
    // A left click that reaches the panel itself ends any editing.
    if (event->button() == Qt::LeftButton)
        CommitFields();
    SkinnedPanel::mousePressEvent(event);
}

} // namespace tavrin
