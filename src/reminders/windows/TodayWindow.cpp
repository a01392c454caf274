/*
 * Shows one day's reminders, either as a drawn list or as a low strip in which two texts scroll
 * past in turn. m_day holds the date; a link, ShowDate, a change of date or a change reported by
 * the manager leads to loadDay, which renews m_reminders, the title, the list and, in strip style,
 * the strip entries. m_strip tells which style is in force. While IsCovered holds, a password
 * panel takes the list's place and the strip texts are blank. Menu choices are written to the
 * settings at once and read back by the constructor.
 */
#include "TodayWindow.h"

#include "ReminderStatePictures.h"

#include "base/ByteText.h"
#include "base/Clock.h"
#include "base/FormatDateTime.h"
#include "reminders/engine/DayList.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderRowTexts.h"
#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "state/ProgramState.h"
#include "ui/AnimationBox.h"
#include "ui/DesktopAccessory.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"
#include "ui/WindowAlpha.h"
#include "ui/help/ProgramMessages.h"
#include "ui/list/DrawnListDriver.h"
#include "ui/list/DrawnListLayout.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tavrin {

namespace {

namespace Keys = SettingKeys;

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);
constexpr int StripTextX = 10;
// Top edges of a text inside the strip box: it pauses at 10, comes in again from 32, and counts as
// gone once above -32.
constexpr int StripRestY = 10;
constexpr int StripBelowY = 32;
constexpr int StripGoneY = -32;
// Window alpha for 10 %, 20 % and so on up to 100 %.
constexpr int AlphaSteps[] = { 26, 52, 77, 102, 128, 154, 180, 206, 230, 255 };

QImage stripBackground()
{
    QImage image(TodayWindow::Width, TodayWindow::StripHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 58, 95));
    QPainter painter(&image);
    painter.setPen(QColor(148, 163, 184));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so both sizes
    // are one less to keep the border inside the image.
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

} // namespace

// The password field and the check box take m_cover as their parent, so the class must declare
// m_cover before them. The links, the driver and the strip texts are made in the body, and the
// saved settings are applied near the end, when all they touch exists.
TodayWindow::TodayWindow(const WindowServices& services, ReminderManager& reminders)
    : SkinnedWindow(services.skin)
    , m_services(services)
    , m_manager(reminders)
    , m_day(services.clock.now())
    , m_title(new TransparentLabel(this))
    , m_dateLabel(new TransparentLabel(this))
    , m_listBox(new AnimationBox(this))
    , m_stripBox(new AnimationBox(this))
    , m_cover(new QWidget(this))
    , m_password(new QLineEdit(m_cover))
    , m_onlyOnce(new QCheckBox(QStringLiteral("只需输入一次密码"), m_cover))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("今天提醒"));
    resize(Width, ListHeight);
    DesktopAccessory::Apply(this);

    m_title->setObjectName(QStringLiteral("标题标签"));
    m_title->setFont(ProgramFont::Make(SongTi, 10, true));
    m_title->setGeometry(30, 4, 200, 22);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* close = new PictureButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("关闭按钮"));
    close->resize(30, 18);
    close->move(CloseButtonPosition(close->size()));
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    auto* menuButton = new PictureButton(QStringLiteral("菜单"), this);
    menuButton->setObjectName(QStringLiteral("菜单按钮"));
    menuButton->resize(30, 18);
    menuButton->move(close->x() - 30, close->y());
    connect(menuButton, &QAbstractButton::clicked, this,
        [this, menuButton] { m_menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height()))); });

    m_dateLabel->setObjectName(QStringLiteral("日期标签"));
    m_dateLabel->setGeometry(8, 61, 170, 18);
    m_dateLabel->installEventFilter(this);
    // The labels have no click signal here; eventFilter looks the clicked label up in m_links and
    // runs the action stored beside it.
    m_links.append(qMakePair(m_dateLabel,
        std::function<void()>([this] { emit datePickerRequested(mapToGlobal(QPoint(5, 77)), m_day.Date()); })));
    addLink(QStringLiteral("<"), 185);
    // addLink appends its entry with an empty action, so the action has to be set through last()
    // before the next link is added.
    m_links.last().second = [this] { StepDays(-1); };
    addLink(QStringLiteral("昨天"), 231);
    m_links.last().second = [this] { ShowRelativeToToday(-1); };
    addLink(QStringLiteral("今天"), 277);
    m_links.last().second = [this] { ShowRelativeToToday(0); };
    addLink(QStringLiteral("明天"), 323);
    m_links.last().second = [this] { ShowRelativeToToday(1); };
    addLink(QStringLiteral(">"), 369);
    m_links.last().second = [this] { StepDays(1); };
    m_calendarLink = addLink(QStringLiteral("月历"), 418);
    m_links.last().second = [this] { emit datePickerRequested(mapToGlobal(QPoint(175, 77)), m_day.Date()); };

    m_listBox->setObjectName(QStringLiteral("列表框"));
    m_listBox->setGeometry(DrawnListLayout::TodayArea(Width, ListHeight));
    m_driver = std::make_unique<DrawnListDriver>(m_list, static_cast<DrawnListRows&>(*this), m_listBox);
    connect(m_driver.get(), &DrawnListDriver::rowDoubleClicked, this, [this](int id) {
        // Only positive ids stand for a reminder. The flag is false for a double click and true
        // for the single press below, which counts only while m_contentOpen is set.
        if (id > 0)
            emit contentRequested(id, false);
    });
    connect(m_driver.get(), &DrawnListDriver::rowPressed, this, [this](int id) {
        if (id > 0 && m_contentOpen)
            emit contentRequested(id, true);
    });

    m_stripBox->setObjectName(QStringLiteral("动画框2"));
    m_stripBox->setGeometry(0, 0, Width, StripHeight);
    m_stripBox->SetBackgroundImage(stripBackground(), AnimationBox::AtOrigin);
    // Two text objects are enough for any number of reminders, because ScrollTick gives the one
    // that has left the strip a new entry.
    for (int i = 0; i < 2; ++i)
        m_stripTexts[i] = m_stripBox->CreateObject(QStringLiteral("滚动文本%1").arg(i + 1), StripTextX, StripRestY, 2);
    m_stripBox->hide();
    connect(m_stripBox, &AnimationBox::canvasReleased, this, [this](Qt::MouseButton button, QPoint at) {
        // ObjectAt gives 0 where no text lies, so a right click on a text itself does not open the
        // menu here.
        if (button == Qt::RightButton && m_stripBox->ObjectAt(at) == 0)
            m_menu->popup(m_stripBox->mapToGlobal(at));
    });
    connect(m_stripBox, &AnimationBox::objectDoubleClicked, this, [this](int object, Qt::MouseButton) {
        for (int i = 0; i < 2; ++i) {
            if (object != m_stripTexts[i] || IsCovered())
                continue;
            // The reminder's id is what follows the last bar of an entry: one ending in "|17"
            // gives 17. With no reminders, value() returns an empty string, toInt() gives 0, and
            // nothing is opened.
            const QString entry = m_stripEntries.value(m_stripEntryOf[i]);
            const int id = entry.mid(entry.lastIndexOf(u'|') + 1).toInt();
            if (id > 0)
                emit contentRequested(id, false);
        }
    });
    m_scroll.setInterval(ScrollIntervalMs);
    connect(&m_scroll, &QTimer::timeout, this, &TodayWindow::ScrollTick);

    // The password panel, as the pop-up has it.
    m_cover->setObjectName(QStringLiteral("密码验证画板"));
    m_cover->setGeometry(2, 50, Width - 4, ListHeight - 74);
    m_cover->setAutoFillBackground(true);
    auto* prompt = new TransparentLabel(QStringLiteral("请输入密码："), m_cover);
    prompt->setGeometry(60, 100, 100, 24);
    m_password->setObjectName(QStringLiteral("密码验证框"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setGeometry(160, 100, 180, 24);
    auto* ok = new PictureButton(QStringLiteral("确认"), m_cover);
    ok->setObjectName(QStringLiteral("确认按钮"));
    ok->setGeometry(350, 100, 68, 24);
    m_onlyOnce->setGeometry(160, 132, 200, 24);
    connect(ok, &QAbstractButton::clicked, this, &TodayWindow::ConfirmPassword);
    connect(m_password, &QLineEdit::returnPressed, this, &TodayWindow::ConfirmPassword);
    connect(&m_services.state, &ProgramState::loginChanged, this, &TodayWindow::updateCover);
    connect(&m_services.state, &ProgramState::permissionsChanged, this, &TodayWindow::updateCover);
    connect(&m_services.state, &ProgramState::listAppearanceChanged, this, [this] {
        // loadDay builds the list only if it has not been built yet, so a new font size needs this
        // explicit rebuild before the rows are filled again.
        buildList();
        Refresh();
    });

    m_menu->setObjectName(QStringLiteral("菜单"));
    QMenu* alpha = m_menu->addMenu(QStringLiteral("透明度"));
    for (int step = 1; step <= 10; ++step)
        alpha->addAction(QString::number(step * 10), this, [this, step] { SetOpacityPercent(step * 10); });
    QMenu* style = m_menu->addMenu(QStringLiteral("风格"));
    m_listAction = style->addAction(QStringLiteral("列表"), this, &TodayWindow::SetListStyle);
    m_stripAction = style->addAction(QStringLiteral("滚动"), this, &TodayWindow::SetStripStyle);
    m_listAction->setCheckable(true);
    m_stripAction->setCheckable(true);
    m_onTopAction = m_menu->addAction(QStringLiteral("窗口置顶显示"), this, &TodayWindow::ToggleOnTop);
    m_rememberAction = m_menu->addAction(QStringLiteral("记录窗口位置"), this, &TodayWindow::ToggleRememberPosition);
    m_hideWhenEmptyAction = m_menu->addAction(QStringLiteral("没提醒不显示"), this, &TodayWindow::ToggleHideWhenEmpty);
    for (QAction* action : { m_onTopAction, m_rememberAction, m_hideWhenEmptyAction })
        action->setCheckable(true);
    m_menu->addAction(QStringLiteral("关闭"), this, &QWidget::close);

    m_refresh.setInterval(RefreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, this, &TodayWindow::RefreshTick);
    // The callback captures this, so the ticket is kept for the destructor to withdraw it.
    m_changesTicket = m_manager.Changes().Listen([this](const ReminderChange&) { Refresh(); });

    // The order matters: readSettings comes after the placing, so that a saved position replaces
    // the lower right corner, and after loadDay, so that the strip style finds the day's reminders
    // in m_reminders.
    paint();
    placeAtLowerRight();
    loadDay();
    updateCover();
    readSettings();
    m_refresh.start();
}

TodayWindow::~TodayWindow()
{
    // Without this the manager would call into a destroyed window at the next change. The manager
    // must therefore outlive the window.
    m_manager.Changes().Forget(m_changesTicket);
}

TransparentLabel* TodayWindow::addLink(const QString& text, int x)
{
    auto* label = new TransparentLabel(text, this);
    label->setObjectName(text);
    label->setGeometry(x, 61, 40, 18);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    m_links.append(qMakePair(label, std::function<void()>()));
    return label;
}

bool TodayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // An entry whose action is still empty is passed over. A click that ran an action ends
        // here and does not reach the base class.
        for (const auto& [label, run] : m_links) {
            if (label == watched && run) {
                run();
                return true;
            }
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void TodayWindow::paint()
{
    PaintSkin();
}

void TodayWindow::OnSkinApplied()
{
    SkinnedWindow::OnSkinApplied();
}

void TodayWindow::buildList()
{
    DrawnListLayout::TodayReminders().Build(
        m_list, m_listBox, QRect(0, 0, Width, ListHeight - 105), m_services.state.ListFontSize());
}

void TodayWindow::readSettings()
{
    LiveSettings& settings = m_services.settings;
    applyOnTop(settings.ReadWithDefault(Keys::TodayWindowOnTop) == QStringLiteral("1"));
    if (settings.Read(Keys::TodayWindowStyle) == QStringLiteral("1"))
        SetStripStyle();
    else
        SetListStyle();
    // Done after the style is set, so that size() is already that of the list or the strip, and
    // the shift made by the style change cannot move the saved point.
    if (settings.Read(Keys::TodayWindowKeepsPosition) == QStringLiteral("1")) {
        m_rememberAction->setChecked(true);
        const QPoint saved(settings.Number(Keys::TodayWindowLeft), settings.Number(Keys::TodayWindowTop));
        move(withinScreen(saved, size()));
    }
    m_hideWhenEmptyAction->setChecked(settings.Read(Keys::TodayWindowHiddenWhenEmpty) == QStringLiteral("1"));
    const int alpha = settings.Number(Keys::TodayWindowAlpha);
    // Outside 11 to 254 the window keeps the opacity it has: 255 would be fully opaque anyway, and
    // 10 or less would be almost invisible.
    if (alpha >= 11 && alpha <= 254)
        SetWindowAlpha(this, alpha);
}

// QRect::right() is the last column inside the rectangle, hence the + 1. On a screen 1920 wide
// starting at 0, a window 400 wide gets x = 1919 + 1 - 400 - 5 = 1515. The whole screen is
// measured, so the taskbar's height is taken off separately.
QPoint TodayWindow::lowerRight(QSize size) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect whole = screen->geometry();
    const QPoint corner(whole.right() + 1 - size.width() - 5,
        whole.bottom() + 1 - size.height() - m_services.state.TaskbarHeight() - 5);
    return withinScreen(corner, size);
}

QPoint TodayWindow::withinScreen(QPoint topLeft, QSize size) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    const QRect free = screen->availableGeometry();
    // std::clamp needs its upper limit to be no less than the lower one. A window wider than the
    // free area would break that, so std::max raises the limit and the window starts at the left
    // edge. With 1920 free columns from 0 and a width of 400, x = 1700 becomes 1520. The next line
    // does the same for the height.
    const int x = std::clamp(topLeft.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width()));
    const int y = std::clamp(topLeft.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height()));
    return { x, y };
}

void TodayWindow::placeAtLowerRight()
{
    move(lowerRight(size()));
}

// Each reload drops the selection and goes back to the top, also when only one reminder changed.
// m_reminders has to be replaced before Refill, because FillRow reads the rows' records from it,
// and the list must be built before its rows are cleared.
void TodayWindow::loadDay()
{
    ReminderList day;
    m_manager.DayList(m_day.Date(), day);
    SortByStartTime(day);
    m_reminders = std::move(day);
    const QString title = TitleText();
    m_title->setText(title);
    setWindowTitle(title);
    m_dateLabel->setText(DateText());
    if (!m_list.IsBuilt())
        buildList();
    m_list.ClearSelection();
    m_list.ClearRows();
    m_list.SetScrollPosition(1, 0, false);
    m_driver->Refill(1);
    m_first = m_list.ScrollPosition();
    // The strip keeps its own entries, made from m_reminders, so they would show the former day if
    // they were not rebuilt here.
    if (m_strip)
        buildStripEntries();
}

void TodayWindow::Refresh()
{
    loadDay();
}

void TodayWindow::ShowDate(DateTime date)
{
    m_day.Show(date);
    loadDay();
}

void TodayWindow::StepDays(int days)
{
    m_day.Step(days);
    loadDay();
}

void TodayWindow::ShowRelativeToToday(int days)
{
    // Counts from the clock's date, not from the day on show, so 昨天 leads to the same day however
    // far the user has stepped with the arrows.
    m_day.ShowRelativeToToday(m_services.clock.now(), days);
    loadDay();
}

QString TodayWindow::TitleText() const
{
    return m_day.Title(m_services.clock.now());
}

QString TodayWindow::DateText() const
{
    return QStringLiteral("日期：") + FormatDateTime(m_day.Date(), 1);
}

void TodayWindow::FillRow(DrawnList& list, int row, int record)
{
    // Records count from 1 while m_reminders counts from 0, so record 1 is m_reminders[0]; a
    // record of 0 or beyond the size must not be passed.
    const ReminderRecord& reminder = m_reminders[record - 1];
    list.SetCellPicture(row, 1, ReminderStatePicture(m_manager.ReminderState(reminder)));
    list.SetCellText(row, 2, ReminderRowTexts::TodayRow(reminder), SongTi, m_services.state.ListFontSize(), false,
        Qt::black, false, false, false);
    // This id comes back in the driver's press and double-click signals, where it is passed on to
    // open the content.
    list.SetRowId(row, reminder.id);
}

void TodayWindow::RefreshTick()
{
    // Reloads only when m_day reports that it has moved on with the clock, so ordinary ticks leave
    // the scroll position and selection alone.
    if (m_day.FollowDateChange(m_services.clock.now()))
        loadDay();
}

void TodayWindow::SetListStyle()
{
    // A height below 50 means the window is still a strip. The test keeps a repeated call from
    // shifting a window that already has the list's size. Moving up by StyleShift undoes the move
    // of SetStripStyle, unless withinScreen had to correct either one.
    if (height() < 50) {
        resize(Width, ListHeight);
        move(withinScreen(QPoint(x(), y() - StyleShift), size()));
    }
    m_strip = false;
    m_scroll.stop();
    m_stripBox->hide();
    m_listBox->show();
    // Comes after m_strip is cleared, which it reads, and after the list is shown, so that it can
    // hide the list again and put up the password panel if that is needed.
    updateCover();
    m_services.settings.Write(Keys::TodayWindowStyle, QStringLiteral("0"));
    m_listAction->setChecked(true);
    m_stripAction->setChecked(false);
}

void TodayWindow::SetStripStyle()
{
    if (height() > 50) {
        resize(Width, StripHeight);
        move(withinScreen(QPoint(x(), y() + StyleShift), size()));
    }
    m_strip = true;
    buildStripEntries();
    m_stripBox->show();
    // The list and the password panel may still be visible; the strip box is as large as the
    // shrunken window and hides them once it is raised.
    m_stripBox->raise();
    m_scroll.start();
    m_services.settings.Write(Keys::TodayWindowStyle, QStringLiteral("1"));
    m_stripAction->setChecked(true);
    m_listAction->setChecked(false);
}

void TodayWindow::buildStripEntries()
{
    m_stripEntries.clear();
    for (const ReminderRecord& reminder : std::as_const(m_reminders))
        m_stripEntries.append(ReminderRowTexts::StripEntry(reminder));
    setStripText(0, StripRestY, 0);
    // The second text waits 30 pixels below the first. With one reminder or none, both texts use
    // entry 0 and the same line keeps coming round.
    setStripText(1, 40, m_stripEntries.size() > 1 ? 1 : 0);
    // Holds the first text still for a full pause before the scrolling starts.
    m_pause = ScrollPauseTicks;
}

void TodayWindow::setStripText(int which, int y, int entry)
{
    // Recorded even when the text stays blank, because ScrollTick derives the next entry from it.
    m_stripEntryOf[which] = entry;
    QString shown;
    // Titles stay hidden while the password is asked for.
    if (!IsCovered()) {
        shown = m_stripEntries.isEmpty() ? QStringLiteral("今日没有提醒")
                                         : ReminderRowTexts::StripShownText(m_stripEntries.value(entry));
    }
    const int id = m_stripTexts[which];
    m_stripBox->SetObjectText(id, shown, ProgramFont::Make(SongTi, m_services.state.ListFontSize()), Qt::white);
    m_stripBox->MoveObject(id, StripTextX, y);
}

QStringList TodayWindow::StripTexts() const
{
    return { m_stripBox->ObjectText(m_stripTexts[0]), m_stripBox->ObjectText(m_stripTexts[1]) };
}

void TodayWindow::ScrollTick()
{
    // During a pause a tick only counts down; otherwise both texts rise one pixel.
    if (m_pause > 0) {
        --m_pause;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const int id = m_stripTexts[i];
        const int y = m_stripBox->ObjectTop(id) - 1;
        m_stripBox->MoveObject(id, StripTextX, y);
        // Steps of one pixel from 40 or 32 are sure to hit 10 exactly, so an equality test is
        // enough to stop each text at its resting place.
        if (y == StripRestY)
            m_pause = ScrollPauseTicks;
        if (y < StripGoneY) {
            // At least 1, since a remainder by zero is undefined when there are no entries.
            const int count = std::max<int>(1, static_cast<int>(m_stripEntries.size()));
            const int other = m_stripEntryOf[1 - i];
            // Continues after the entry the other text shows. With three entries and the texts on
            // 0 and 1, the first to leave takes (1 + 1) % 3 = 2, and the next takes (2 + 1) % 3 =
            // 0.
            setStripText(i, StripBelowY, (other + 1) % count);
        }
    }
}

bool TodayWindow::IsCovered() const
{
    const ProgramState& state = m_services.state;
    // Logging in lifts the cover by itself. Otherwise both the shared sectionVerified and this
    // window's m_coverLifted are needed, so clearing sectionVerified brings the cover back at the
    // next updateCover, even with m_coverLifted still set.
    return state.NeedsPassword(Permission::ViewReminders) && !state.IsLoggedIn()
        && !(state.Login().sectionVerified && m_coverLifted);
}

void TodayWindow::updateCover()
{
    const bool covered = IsCovered();
    m_cover->setVisible(covered && !m_strip);
    m_listBox->setVisible(!covered && !m_strip);
    // Blanks or restores the texts to suit the cover, and restarts the scrolling at the first
    // entry.
    if (m_strip)
        buildStripEntries();
}

void TodayWindow::ConfirmPassword()
{
    if (!m_manager.CheckPassword(m_password->text())) {
        m_password->clear();
        m_services.messages.ShowMessage(QStringLiteral("密码错误，请重新输入！"));
        return;
    }
    m_password->clear();
    // Ticked, the login holds for the whole program state; unticked, only the section is marked as
    // verified and this window's cover lifted.
    if (m_onlyOnce->isChecked()) {
        m_services.state.SetLoggedIn(true);
    } else {
        m_services.state.Login().sectionVerified = true;
        m_coverLifted = true;
    }
    // Needed for the second path above, which only sets fields and so sends no signal that would
    // update the cover.
    updateCover();
}

void TodayWindow::SetOpacityPercent(int percent)
{
    // 70 gives 70 / 10 = 7, so index 6 and alpha 180. The clamp keeps the index within the table:
    // 5 gives 0, is raised to 1 and yields 26.
    const int alpha = AlphaSteps[std::clamp(percent / 10, 1, 10) - 1];
    SetWindowAlpha(this, alpha);
    m_services.settings.WriteNumber(Keys::TodayWindowAlpha, alpha);
}

void TodayWindow::applyOnTop(bool onTop)
{
    m_onTopAction->setChecked(onTop);
    // Changing a window flag hides a visible window in Qt, so the state is noted first and the
    // window shown again. A window not yet shown, as in the constructor, stays hidden.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        show();
}

void TodayWindow::ToggleOnTop()
{
    const bool onTop = !(windowFlags() & Qt::WindowStaysOnTopHint);
    applyOnTop(onTop);
    m_services.settings.Write(Keys::TodayWindowOnTop, onTop ? QStringLiteral("1") : QStringLiteral("0"));
}

void TodayWindow::ToggleRememberPosition()
{
    LiveSettings& settings = m_services.settings;
    if (settings.Read(Keys::TodayWindowKeepsPosition) == QStringLiteral("1")) {
        m_rememberAction->setChecked(false);
        settings.Write(Keys::TodayWindowKeepsPosition, QStringLiteral("0"));
        return;
    }
    m_rememberAction->setChecked(true);
    settings.Write(Keys::TodayWindowKeepsPosition, QStringLiteral("1"));
    // Saves the present place at once, so it is kept even if closeEvent never runs. Switching off
    // leaves the stored numbers alone.
    settings.WriteNumber(Keys::TodayWindowLeft, x());
    settings.WriteNumber(Keys::TodayWindowTop, y());
}

void TodayWindow::ToggleHideWhenEmpty()
{
    // Any stored value other than "1" counts as off, so the first toggle switches it on. This only
    // stores the choice and ticks the item; the window is not hidden here.
    const bool on = m_services.settings.Read(Keys::TodayWindowHiddenWhenEmpty) != QStringLiteral("1");
    m_hideWhenEmptyAction->setChecked(on);
    m_services.settings.Write(Keys::TodayWindowHiddenWhenEmpty, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void TodayWindow::closeEvent(QCloseEvent* event)
{
    // Written whether or not the position is to be remembered; readSettings uses it only when that
    // setting is "1".
    m_services.settings.WriteNumber(Keys::TodayWindowLeft, x());
    m_services.settings.WriteNumber(Keys::TodayWindowTop, y());
    m_refresh.stop();
    m_scroll.stop();
    // The base class still handles the event afterwards, so a slot called directly must not delete
    // the window.
    emit closed();
    SkinnedWindow::closeEvent(event);
}

} // namespace tavrin
