/*
 * Lays out the reminder editor and keeps its widgets in step with the form held by m_editing. The
 * collect method reads the widgets into the form, and refresh writes the form back to the widgets;
 * Save and Cancel call the ReminderEditing operation between the two. Picks, clicks and menu
 * choices hand their operation to Run. Typed text lives only in the widgets until it is collected,
 * so the order of these steps matters. Calendar dates are requested by signal and come back
 * through PickCalendarDate.
 */
#include "ReminderEditor.h"

#include "EditorModePanels.h"
#include "EditorTaskPanels.h"

#include "base/Clock.h"
#include "reminders/editing/EditorTexts.h"
#include "ui/DateBoxGroup.h"
#include "ui/DropDownBox.h"
#include "ui/NumberBox.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TimeBoxGroup.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace tavrin {

namespace {

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);
constexpr int FontSize = 9;
// Two columns share one spacing: 117 - 26 and 398 - 307 are both 91, which leaves one pixel after
// a label of the default width 90. Change a label's x together with its box's.
constexpr int LabelX = 26;
constexpr int BoxX = 117;
constexpr int EndLabelX = 307;
constexpr int EndBoxX = 398;
// What the columns behind the boxes hold.
constexpr int TextColumnLength = 255;
constexpr int TypeColumnLength = 50;

TransparentLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width = 90)
{
    auto* label = new TransparentLabel(text, parent);
    label->setGeometry(x, y, width, 21);
    return label;
}

// The limit also applies to text set by the program: a longer value from the form is cut when
// refresh puts it in the box.
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QRect& geometry, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setMaxLength(maxLength);
    return box;
}

PictureButton* MakeButton(QWidget* parent, const QString& name, const QString& tag, const QRect& geometry)
{
    auto* button = new PictureButton(tag, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Without focus of its own, a clicked button leaves the keyboard in the box being edited, and
    // Tab skips it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The message callback captures this, so m_editing may not be used beyond the window's life; as a
// member it ends with it.
ReminderEditor::ReminderEditor(const WindowServices& services, ReminderManager& reminders, QWidget* parent)
    : SkinnedWindow(services.skin, parent)
    , m_messages(services.messages)
    , m_editing(
          reminders, services.settings, services.clock, [this](const QString& text) { m_messages.ShowMessage(text); })
    , m_titleLabel(new TransparentLabel(QStringLiteral("添加定时提醒"), this))
    , m_close(MakeButton(this, QStringLiteral("关闭按钮"), QStringLiteral("关闭"), { 0, 3, 30, 18 }))
{
    setObjectName(QStringLiteral("定时提醒窗口"));
    resize(Width, Height);
    m_titleLabel->setObjectName(QStringLiteral("标题标签"));
    m_titleLabel->setGeometry(30, 5, 200, 22);
    m_titleLabel->setFont(ProgramFont::Make(SongTi, 11, true));
    // Clicks on the caption fall through to the window behind it.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_titleLabel->setPalette(palette);
    // The x of 0 given at creation is only provisional; the real place is worked out from the
    // button's size.
    m_close->move(CloseButtonPosition(m_close->size()));

    // These messages use a modal box, so the operation that reports one waits until the user
    // dismisses it.
    m_editing.setSystemMessageSink(
        [this](const QString& text) { QMessageBox::information(this, QStringLiteral("提示"), text); });
    // The order matters: connectActions uses the widgets and panels made here, and refresh writes
    // to all of them, so both must follow the building steps.
    buildRows();
    buildFileRows();
    m_modePanels = new EditorModePanels(this);
    m_taskPanels = new EditorTaskPanels(this);
    connectActions();
    paint();
    refresh();
}

ReminderEditor::~ReminderEditor() = default;

// Creates the upper half of the window, from the dates down to the content box. The date and time
// labels start empty because refresh writes their text from the form.
void ReminderEditor::buildRows()
{
    const Clock& clock = m_editing.clock();
    m_dateLabel = MakeLabel(this, {}, LabelX, 72);
    m_dateLabel->setObjectName(QStringLiteral("提醒日期标签"));
    m_dateLabel->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so this window watches its events and eventFilter opens the
    // list.
    m_dateLabel->installEventFilter(this);
    m_startDate = new DateBoxGroup(clock, this);
    m_startDate->move(BoxX, 72);
    m_endDateLabel = MakeLabel(this, QStringLiteral("结束日期："), EndLabelX, 72);
    m_endDateLabel->setObjectName(QStringLiteral("结束日期标签"));
    m_endDate = new DateBoxGroup(clock, this);
    m_endDate->setObjectName(QStringLiteral("结束日期外形框"));
    m_endDate->move(EndBoxX, 72);
    // The end group's parts get names of their own, so a search by object name can tell them from
    // the start group's parts.
    m_endDate->YearBox()->setObjectName(QStringLiteral("年框1"));
    m_endDate->MonthBox()->setObjectName(QStringLiteral("月框1"));
    m_endDate->DayBox()->setObjectName(QStringLiteral("日框1"));
    m_endDate->CalendarButton()->setObjectName(QStringLiteral("月历下拉按钮1"));

    m_timeLabel = MakeLabel(this, {}, LabelX, 110);
    m_timeLabel->setObjectName(QStringLiteral("提醒时间标签"));
    m_timeLabel->setCursor(Qt::PointingHandCursor);
    m_timeLabel->installEventFilter(this);
    m_startTime = new TimeBoxGroup(clock, {}, this);
    m_startTime->move(BoxX, 110);
    m_endTimeLabel = MakeLabel(this, QStringLiteral("结束时间："), EndLabelX, 110);
    m_endTimeLabel->setObjectName(QStringLiteral("结束时间标签"));
    m_endTime = new TimeBoxGroup(clock, QStringLiteral("1"), this);
    m_endTime->setObjectName(QStringLiteral("结束时间外形框"));
    m_endTime->move(EndBoxX, 110);

    MakeLabel(this, QStringLiteral("提醒方式："), LabelX, 146);
    m_mode = new DropDownBox(QStringLiteral("提醒方式框"), 160, false, this);
    m_mode->move(BoxX, 146);
    m_mode->SetItems(EditorTexts::ModeItems());
    MakeLabel(this, QStringLiteral("提醒任务："), LabelX, 180);
    m_task = new DropDownBox(QStringLiteral("提醒任务框"), 160, false, this);
    m_task->move(BoxX, 180);
    m_task->SetItems(EditorTexts::TaskItems());
    MakeLabel(this, QStringLiteral("提醒类型："), LabelX, 215);
    // The type can be typed as well as picked, so its box gets the column limit and collect reads
    // it back. Mode and task change only through their picked signals.
    m_type = new DropDownBox(QStringLiteral("提醒类型框"), 160, true, this);
    m_type->move(BoxX, 215);
    m_type->Box()->setMaxLength(TypeColumnLength);
    MakeLabel(this, QStringLiteral("关闭窗口："), 290, 215, 72);
    m_closeAfter = MakeBox(this, QStringLiteral("关闭窗口框"), { 362, 215, 60, 21 }, 10);
    NumberBox::AcceptDigits(m_closeAfter, 10);
    MakeLabel(this, QStringLiteral("秒"), 426, 215, 20);
    m_noPopup = MakeButton(this, QStringLiteral("不弹出窗口选择框"), QStringLiteral("选择"), { 544, 218, 15, 15 });
    MakeLabel(this, QStringLiteral("不弹出提醒窗口"), 563, 215, 120);

    MakeLabel(this, QStringLiteral("提醒标题："), LabelX, 251);
    m_title = MakeBox(this, QStringLiteral("提醒标题框"), { BoxX, 251, 705, 21 }, TextColumnLength);
    MakeLabel(this, QStringLiteral("提醒内容："), LabelX, 283);
    m_content = new QPlainTextEdit(this);
    m_content->setObjectName(QStringLiteral("提醒内容框"));
    m_content->setGeometry(BoxX, 283, 705, 77);
    // This policy makes Qt emit customContextMenuRequested instead of opening the standard menu;
    // showContentMenu depends on it.
    m_content->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Creates the rows for music, program and web page, then the bottom buttons. The boxes end at 117
// + 660 = 777, which leaves room for the small buttons at 782 and 802. Whether a clear button is
// visible is settled in connectActions.
void ReminderEditor::buildFileRows()
{
    MakeLabel(this, QStringLiteral("提醒音乐："), LabelX, 380);
    m_music = MakeBox(this, QStringLiteral("提醒音乐框"), { BoxX, 380, 660, 21 }, TextColumnLength);
    m_musicBrowse = MakeButton(this, QStringLiteral("月历下拉按钮3"), QStringLiteral("浏览"), { 782, 383, 15, 15 });
    m_musicClear = MakeButton(this, QStringLiteral("定时提醒清除按钮"), QStringLiteral("清除"), { 802, 383, 15, 15 });
    MakeLabel(this, QStringLiteral("提醒程序："), LabelX, 415);
    m_program = MakeBox(this, QStringLiteral("提醒程序框"), { BoxX, 415, 660, 21 }, TextColumnLength);
    m_programBrowse = MakeButton(this, QStringLiteral("月历下拉按钮2"), QStringLiteral("浏览"), { 782, 418, 15, 15 });
    m_programClear
        = MakeButton(this, QStringLiteral("定时提醒清除按钮1"), QStringLiteral("清除"), { 802, 418, 15, 15 });
    MakeLabel(this, QStringLiteral("提醒网页："), LabelX, 451);
    m_web = MakeBox(this, QStringLiteral("提醒网页框"), { BoxX, 451, 660, 21 }, TextColumnLength);
    m_webClear = MakeButton(this, QStringLiteral("定时提醒清除按钮2"), QStringLiteral("清除"), { 802, 454, 15, 15 });

    m_save = MakeButton(this, QStringLiteral("图形按钮4"), QStringLiteral("保存"), { 388, 488, 68, 24 });
    m_cancel = MakeButton(this, QStringLiteral("图形按钮5"), QStringLiteral("取消"), { 484, 488, 68, 24 });
    m_defaults = MakeLabel(this, QStringLiteral("恢复默认设置"), 746, 491, 100);
    m_defaults->setObjectName(QStringLiteral("恢复默认设置标签"));
    m_defaults->setCursor(Qt::PointingHandCursor);
    m_defaults->installEventFilter(this);
}

// Wires up the user's actions, apart from clicks on the three watched labels, which arrive through
// eventFilter. It must run once, after the widgets and both panel objects exist; a second run
// would double the connections.
void ReminderEditor::connectActions()
{
    using E = ReminderEditing;
    // Connects one drop-down list to the ReminderEditing method that handles its choice. The
    // method pointer is captured by value, because the slot runs long after this function has
    // returned.
    auto pick = [this](DropDownBox* box, void (E::*rule)(const QString&)) {
        connect(box, &DropDownBox::picked, this,
            [this, rule](const QString& item) { Run([&](E& e) { (e.*rule)(item); }); });
    };
    pick(m_mode, &E::ChooseMode);
    pick(m_task, &E::ChooseTask);
    // The type has no rule behind it; the picked text goes straight into the form.
    connect(
        m_type, &DropDownBox::picked, this, [this](const QString& item) { Run([&](E& e) { e.form().type = item; }); });
    pick(m_modePanels->monthlyDay, &E::PickMonthlyDay);
    pick(m_modePanels->yearlyMonth, &E::PickYearlyMonth);
    pick(m_modePanels->yearlyDay, &E::PickYearlyDay);
    pick(m_modePanels->repeatUnit, &E::PickRepeatUnit);
    pick(m_modePanels->repeatCountUnit, &E::PickRepeatCountUnit);
    pick(m_modePanels->lunarYear, &E::PickLunarOnceYear);
    pick(m_modePanels->lunarMonth, &E::PickLunarOnceMonth);
    pick(m_modePanels->lunarDay, &E::PickLunarOnceDay);
    pick(m_modePanels->lunarMonthlyDay, &E::PickLunarMonthlyDay);
    pick(m_modePanels->lunarYearlyMonth, &E::PickLunarYearlyMonth);
    pick(m_modePanels->lunarYearlyDay, &E::PickLunarYearlyDay);
    pick(m_taskPanels->advanceUnit, &E::PickAdvanceUnit);
    connect(m_modePanels, &EditorModePanels::weekdayClicked, this,
        [this](int weekday) { Run([&](E& e) { e.ToggleWeekday(weekday); }); });
    connect(m_taskPanels, &EditorTaskPanels::forcedClicked, this, [this] { Run([](E& e) { e.ToggleForced(); }); });
    connect(m_noPopup, &QAbstractButton::clicked, this, [this] { Run([](E& e) { e.ToggleNoPopup(); }); });

    connect(m_startDate, &DateBoxGroup::calendarRequested, this, [this] { requestCalendar(true); });
    connect(m_endDate, &DateBoxGroup::calendarRequested, this, [this] { requestCalendar(false); });
    // Enter in the title moves on to the content. setFocus is overloaded, and qOverload<> selects
    // the version without arguments.
    connect(m_title, &QLineEdit::returnPressed, m_content, qOverload<>(&QWidget::setFocus));
    connect(m_content, &QWidget::customContextMenuRequested, this, &ReminderEditor::showContentMenu);

    // Shows a clear button only while its box has text. Clearing the box fires textChanged, which
    // hides the button again, and so do texts set by refresh when they empty the box.
    auto clearable = [this](QLineEdit* box, PictureButton* clear) {
        connect(
            box, &QLineEdit::textChanged, clear, [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
        connect(clear, &QAbstractButton::clicked, box, &QLineEdit::clear);
        // textChanged reports later changes only, so the starting state has to be set by hand.
        clear->setVisible(!box->text().isEmpty());
    };
    clearable(m_music, m_musicClear);
    clearable(m_program, m_programClear);
    clearable(m_web, m_webClear);
    connect(m_musicBrowse, &QAbstractButton::clicked, this, [this] { chooseFile(true); });
    connect(m_programBrowse, &QAbstractButton::clicked, this, [this] { chooseFile(false); });

    connect(m_save, &QAbstractButton::clicked, this, &ReminderEditor::Save);
    connect(m_cancel, &QAbstractButton::clicked, this, &ReminderEditor::Cancel);
    // The corner button closes directly, while the cancel button first goes through
    // m_editing.Cancel.
    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);
}

// Loads a reminder into the form, as itself or as a copy. The widgets are refreshed whether or not
// Open succeeds, so they match the form it leaves; the caller learns of a failure from the return
// value.
bool ReminderEditor::OpenReminder(int32_t id, bool copy)
{
    const bool opened = m_editing.Open(id, copy);
    refresh();
    m_content->setFocus();
    return opened;
}

// Reads what can be typed. Values that are only picked or toggled, such as mode, task and the
// no-popup mark, are missing here because their handlers write them to the form directly. The end
// date and time are read even while hidden.
void ReminderEditor::collect()
{
    EditorForm& form = m_editing.form();
    form.startDate = m_startDate->Fields();
    form.endDate = m_endDate->Fields();
    form.startTime = m_startTime->Fields();
    form.endTime = m_endTime->Fields();
    form.type = m_type->Text();
    form.closeAfter = m_closeAfter->text();
    form.title = m_title->text();
    form.content = m_content->toPlainText();
    form.music = m_music->text();
    form.program = m_program->text();
    form.web = m_web->text();
    m_modePanels->Collect(form);
    m_taskPanels->Collect(form);
}

// Writes the whole form to the widgets, including the hidden ones, so a later collect gets the
// form's values back from them. Anything typed but not yet collected is overwritten, so call
// collect first where that text must survive.
void ReminderEditor::refresh()
{
    const EditorForm& form = m_editing.form();
    const QString title = m_editing.isChange() ? QStringLiteral("修改定时提醒") : QStringLiteral("添加定时提醒");
    m_titleLabel->setText(title);
    setWindowTitle(title);

    m_dateLabel->setText(form.dateLabel);
    m_timeLabel->setText(form.timeLabel);
    m_startDate->SetFields(form.startDate);
    m_startDate->SetBoxesEnabled(form.dateBoxesEnabled);
    m_endDate->SetFields(form.endDate);
    m_endDateLabel->setVisible(form.endDateShown);
    m_endDate->setVisible(form.endDateShown);
    m_startTime->SetFields(form.startTime);
    m_endTime->SetFields(form.endTime);
    m_endTimeLabel->setVisible(form.endTimeShown);
    m_endTime->setVisible(form.endTimeShown);

    m_mode->SetText(form.mode);
    m_task->SetText(form.task);
    m_type->SetText(form.type);
    m_type->SetItems(form.typeList);
    m_closeAfter->setText(form.closeAfter);
    Skin().SetCheckBox(m_noPopup, form.noPopup);
    // Setting the text moves the cursor, and setPlainText also drops the undo history. Comparing
    // first keeps both when a refresh brings no new title or content.
    if (m_title->text() != form.title)
        m_title->setText(form.title);
    if (m_content->toPlainText() != form.content)
        m_content->setPlainText(form.content);
    // A changed text here also fires textChanged, which updates the clear buttons of these three
    // rows.
    m_music->setText(form.music);
    m_program->setText(form.program);
    m_web->setText(form.web);
    m_modePanels->Show(form, Skin());
    m_taskPanels->Show(form, Skin());
}

// Repaints the skin with the editor's own font. The constructor and OnSkinApplied share it, so the
// face and size stay the same after a skin change.
void ReminderEditor::paint()
{
    SkinEngine::PaintOptions options;
    options.fontFace = SongTi;
    options.fontSize = FontSize;
    PaintSkin({}, options);
}

void ReminderEditor::OnSkinApplied()
{
    paint();
    refresh();
}

// Collects first, since m_editing can only save what is in the form, and refreshes on every
// outcome to show the form as the save left it. The outcome is a local copy, so its reminder is
// unaffected by the refresh before it is emitted.
void ReminderEditor::Save()
{
    collect();
    const ReminderEditing::SaveOutcome outcome = m_editing.Save();
    refresh();
    // After an addition the window stays open with the cursor in the content, ready for another
    // reminder; after a change it closes. Other results leave it open with the input.
    switch (outcome.result) {
    case ReminderEditing::SaveResult::Added:
        emit reminderAdded(outcome.reminder);
        m_content->setFocus();
        break;
    case ReminderEditing::SaveResult::Changed:
        emit reminderChanged(outcome.reminder);
        close();
        break;
    default:
        break;
    }
}

// Hands the current input to m_editing before cancelling, then shows the resulting form and
// closes.
void ReminderEditor::Cancel()
{
    collect();
    m_editing.Cancel();
    refresh();
    close();
}

// Reached from the label at the bottom right through eventFilter. The focus is set afterwards
// because clicking a label does not move it to the content.
void ReminderEditor::RestoreDefaults()
{
    Run([](ReminderEditing& e) { e.RestoreDefaults(); });
    m_content->setFocus();
}

// Takes the date chosen after calendarRequested; start has the same meaning in both, true for the
// start date and false for the end date.
void ReminderEditor::PickCalendarDate(DateTime date, bool start)
{
    Run([&](ReminderEditing& e) { e.PickCalendarDate(date, start); });
}

// Collects before asking CalendarAllowed, so the answer rests on what the boxes hold now. A
// refusal emits nothing.
void ReminderEditor::requestCalendar(bool start)
{
    collect();
    if (!m_editing.CalendarAllowed(start))
        return;
    const DateBoxGroup* boxes = start ? m_startDate : m_endDate;
    // Boxes that do not form a date make the calendar open on today.
    const DateTime shown = boxes->Date().value_or(m_editing.clock().now().datePart());
    // The calendar goes just under the date row: its labels start at 72 and are 21 high, so they
    // end at 93, five pixels above 98.
    emit calendarRequested(start, shown, start ? QPoint(8, 98) : QPoint(310, 98));
}

// Lets the user pick the music or the program file. Cancelling the dialog gives an empty path, and
// the form then keeps its old value. Music goes through ChooseMusic, while a program path is
// stored as it is.
void ReminderEditor::chooseFile(bool music)
{
    if (music) {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("提醒音乐"), m_editing.MusicFolder(),
            QStringLiteral("音乐文件 (*.mp3 *.wav *.MP3 *.WAV)"));
        if (!path.isEmpty())
            Run([&](ReminderEditing& e) { e.ChooseMusic(path); });
        return;
    }
    // Any file: the launcher runs an executable and opens anything else with its handler.
    const QString path
        = QFileDialog::getOpenFileName(this, QStringLiteral("提醒程序"), {}, QStringLiteral("所有文件 (*)"));
    if (!path.isEmpty())
        Run([&](ReminderEditing& e) { e.form().program = path; });
}

// Opens a list under a clicked label and passes the chosen item's text, not its index, to the
// given method. The menu blocks until it closes and returns null when dismissed, in which case
// nothing runs.
void ReminderEditor::dropLabelList(
    TransparentLabel* label, const QStringList& items, void (ReminderEditing::*choose)(const QString&))
{
    QMenu menu(this);
    for (const QString& item : items)
        menu.addAction(item);
    if (QAction* chosen = menu.exec(label->mapToGlobal(QPoint(0, label->height())))) {
        const QString item = chosen->text();
        Run([&](ReminderEditing& e) { (e.*choose)(item); });
    }
}

void ReminderEditor::showContentMenu(const QPoint& position)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("复制"));
    QAction* paste = menu.addAction(QStringLiteral("粘贴"));
    QAction* chosen = menu.exec(m_content->mapToGlobal(position));
    // A dismissed menu returns null, which equals neither action, so the content stays as it was.
    if (chosen == copy)
        m_content->copy();
    else if (chosen == paste)
        m_content->paste();
}

// Turns a left-button release on one of the three watched labels into its action. Returning true
// ends the event there; anything else goes on to the base class, which must still see it.
bool ReminderEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, because only then is the event known to be a
    // QMouseEvent.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_dateLabel) {
            dropLabelList(m_dateLabel, EditorTexts::DateLabelItems(), &ReminderEditing::ChooseDateLabel);
            return true;
        }
        if (watched == m_timeLabel) {
            dropLabelList(m_timeLabel, EditorTexts::TimeLabelItems(), &ReminderEditing::ChooseTimeLabel);
            return true;
        }
        if (watched == m_defaults) {
            RestoreDefaults();
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void ReminderEditor::closeEvent(QCloseEvent* event)
{
    SkinnedWindow::closeEvent(event);
}

} // namespace tavrin
