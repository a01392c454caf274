/*
 * Shows the reminders as rows of a drawn list over a search bar with command buttons. Load queries
 * the manager into m_listed, and the driver turns that list into rows through FillRow whenever
 * DrawPage asks for a page. Commands take the selected row's id, pass asksPassword where a right
 * guards them, and then act through the manager or the links. Deletes and status changes are not
 * applied to the list by the commands: the manager announces them and onChange brings m_listed and
 * the page up to date. Positions returned by the manager's searches count from 1, with 0 for not
 * found, so each index into a list subtracts one.
 */
#include "ReminderListPanel.h"

#include "ReminderListLinks.h"
#include "ReminderStatePictures.h"

#include "base/Clock.h"
#include "base/FormatDateTime.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderRowTexts.h"
#include "state/ProgramState.h"
#include "ui/AnimationBox.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"
#include "ui/list/DrawnListDriver.h"
#include "ui/list/DrawnListLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace tavrin {

namespace {

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// In a panel 500 high the bar's top lies at 500 - 8 - 30 = 462 and its bottom at 492.
constexpr int BarHeight = 30;
constexpr int BarBottomGap = 8;
constexpr int ButtonWidth = 68;
constexpr int ButtonHeight = 24;
// Must stay equal to the last entry of Fields plus the full-width colon that ChooseField adds.
// Otherwise Load would no longer recognise a search by kind and would pass the label on to the
// query.
const QString KindFieldLabel = QStringLiteral("提醒方式：");

} // namespace

// The bar is laid out before the list is built, because the list takes its size from m_box, and
// the first Load comes last so that it has a list to draw into. The child widgets belong to the
// panel through Qt's parents, while the driver is held by a unique_ptr.
ReminderListPanel::ReminderListPanel(
    const WindowServices& services, ReminderManager& reminders, ReminderListLinks& links, PanelArea* area)
    : SkinnedPanel(services.skin, area, text(Name))
    , m_services(services)
    , m_reminders(reminders)
    , m_links(links)
    , m_box(new AnimationBox(this))
    , m_bar(new QWidget(this))
    , m_fieldLabel(new TransparentLabel(QStringLiteral("提醒标题："), m_bar))
    , m_fields(new QComboBox(m_bar))
    , m_searchBox(new QLineEdit)
    , m_refresh(new QPushButton(QStringLiteral("刷新")))
    , m_clear(new QPushButton(QStringLiteral("清除")))
    , m_searchButton(new PictureButton(QStringLiteral("查询"), m_bar))
    , m_addButton(new PictureButton(QStringLiteral("添加"), m_bar))
    , m_changeButton(new PictureButton(QStringLiteral("修改"), m_bar))
    , m_deleteButton(new PictureButton(QStringLiteral("删除"), m_bar))
    , m_menu(new QMenu(this))
{
    m_box->setObjectName(QStringLiteral("背景动画框"));
    m_bar->setObjectName(QStringLiteral("界面功能框_提醒"));
    m_fieldLabel->setObjectName(QStringLiteral("透明标签1"));
    m_fields->setObjectName(QStringLiteral("查询项目类型组合框"));
    for (const char16_t* field : Fields)
        m_fields->addItem(text(field));

    // Inside the 300 pixel frame the edit spans 3 to 193, the refresh button 196 to 244 and the
    // clear button 248 to 296, so widening one means moving the others.
    auto* frame = new ShapeBox(m_bar);
    frame->setObjectName(QStringLiteral("外形框5"));
    frame->setGeometry(184, 3, 300, ButtonHeight);
    m_searchBox->setParent(frame);
    m_searchBox->setObjectName(QStringLiteral("查询内容框"));
    m_searchBox->setFrame(false);
    m_searchBox->setGeometry(3, 2, 190, ButtonHeight - 4);
    m_refresh->setParent(frame);
    m_refresh->setObjectName(QStringLiteral("定时提醒查询刷新按钮"));
    m_refresh->setGeometry(196, 2, 48, ButtonHeight - 4);
    m_clear->setParent(frame);
    m_clear->setObjectName(QStringLiteral("定时提醒查询清除按钮"));
    m_clear->setGeometry(248, 2, 48, ButtonHeight - 4);
    // Both start hidden: the refresh button appears after a search, the clear button while the
    // edit holds text.
    m_refresh->hide();
    m_clear->hide();

    const struct
    {
        PictureButton* button;
        const char16_t* name;
        int x;
    } buttons[] = { { m_searchButton, u"定时提醒查询按钮", 548 }, { m_addButton, u"添加定时提醒按钮", 628 },
        { m_changeButton, u"修改定时提醒按钮", 708 }, { m_deleteButton, u"删除定时提醒按钮", 789 } };
    for (const auto& b : buttons) {
        b.button->setObjectName(text(b.name));
        b.button->setGeometry(b.x, 3, ButtonWidth, ButtonHeight);
    }
    m_fieldLabel->setGeometry(4, 3, 88, ButtonHeight);
    m_fields->setGeometry(92, 3, 86, ButtonHeight);

    m_menu->setObjectName(QStringLiteral("菜单"));
    m_menu->addAction(QStringLiteral("置提醒状态"), this, &ReminderListPanel::SetActive);
    m_menu->addAction(QStringLiteral("置暂停状态"), this, &ReminderListPanel::SetPaused);
    m_menu->addAction(QStringLiteral("复制并新增提醒"), this, &ReminderListPanel::Copy);
    m_menu->addAction(QStringLiteral("移到到记事管理"), this, &ReminderListPanel::MoveToNotes);

    // activated fires when the user picks an entry, even the same one again, and not when code
    // changes the index.
    connect(m_fields, &QComboBox::activated, this, [this](int index) { ChooseField(m_fields->itemText(index)); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &ReminderListPanel::Search);
    connect(m_searchBox, &QLineEdit::textChanged, this,
        [this](const QString& typed) { m_clear->setVisible(!typed.isEmpty()); });
    connect(m_refresh, &QPushButton::clicked, this, &ReminderListPanel::Refresh);
    connect(m_clear, &QPushButton::clicked, this, &ReminderListPanel::ClearSearch);
    connect(m_searchButton, &PictureButton::clicked, this, &ReminderListPanel::Search);
    connect(m_addButton, &PictureButton::clicked, this, &ReminderListPanel::Add);
    // Goes through changeFromButton and not straight to Change, so that a copy left waiting for a
    // password does not turn this click into a copy.
    connect(m_changeButton, &PictureButton::clicked, this, &ReminderListPanel::changeFromButton);
    connect(m_deleteButton, &PictureButton::clicked, this, &ReminderListPanel::Delete);

    // DrawnListRows is a private base, so the conversion works only inside the class. The driver
    // reads the row count and the row contents back through it.
    m_driver = std::make_unique<DrawnListDriver>(m_list, static_cast<DrawnListRows&>(*this), m_box);
    // A double click that brings no real id, zero or below, is ignored.
    connect(m_driver.get(), &DrawnListDriver::rowDoubleClicked, this, [this](int id) {
        if (id > 0)
            changeFromButton();
    });
    // The menu opens whatever the row id is, since each of its commands checks the selection
    // itself and shows a message when there is none.
    connect(
        m_driver.get(), &DrawnListDriver::rowMenuRequested, this, [this](int /*id*/, QPoint at) { m_menu->popup(at); });
    // Row style and font size are built into the list, so a changed appearance needs a rebuild and
    // not just a redraw. The first row shown is kept.
    connect(&m_services.state, &ProgramState::listAppearanceChanged, this, [this] {
        buildList();
        DrawPage(m_first);
    });

    // The callback holds this, so the ticket is kept for the destructor to end the listening.
    m_changesTicket = m_reminders.Changes().Listen([this](const ReminderChange& change) { onChange(change); });

    layOutBar();
    buildList();
    Load({}, {});
}

ReminderListPanel::~ReminderListPanel()
{
    // Without this the manager would go on calling into a destroyed panel at the next change.
    m_reminders.Changes().Forget(m_changesTicket);
}

// The list is built for a fixed area, so a new size means laying out, building and drawing again,
// in that order. This also draws records that were loaded while the box had no height.
void ReminderListPanel::resizeEvent(QResizeEvent* event)
{
    SkinnedPanel::resizeEvent(event);
    layOutBar();
    buildList();
    DrawPage(m_first);
}

void ReminderListPanel::layOutBar()
{
    // A panel lower than the space kept for the bar would give the box a negative height. It
    // becomes 0 instead, which buildList takes as the sign not to build.
    m_bar->setGeometry(0, height() - BarBottomGap - BarHeight, width(), BarHeight);
    m_box->setGeometry(0, 0, width(), std::max(0, height() - DrawnListLayout::PanelBarSpace));
}

// Builds the columns and rows for the current style, size and font but fills in no records, so
// callers follow it with DrawPage or Load. With a box height of 0 the list stays as it was.
void ReminderListPanel::buildList()
{
    const bool multiLine = m_services.state.ListStyle() == ProgramState::MultiLineStyle;
    const auto style = multiLine ? DrawnListLayout::Style::MultiLine : DrawnListLayout::Style::SingleLine;
    if (m_box->height() <= 0)
        return;
    DrawnListLayout::Reminders(style).Build(
        m_list, m_box, DrawnListLayout::PanelArea(m_box->width(), height()), m_services.state.ListFontSize());
}

// Fills one visible row from the record at the given position, which counts from 1. The column
// count tells the styles apart: five columns put date and time together in column 3, while the
// single-line style gives each its own column.
void ReminderListPanel::FillRow(DrawnList& list, int row, int record)
{
    const ReminderRecord& reminder = m_listed[record - 1];
    const bool multiLine = list.Columns() == 5;
    const ReminderRowTexts::PanelRow texts = ReminderRowTexts::ForPanel(reminder, multiLine);
    const QString face = text(ProgramFont::SongTi);
    const int size = m_services.state.ListFontSize();
    list.SetCellPicture(row, 1, ReminderStatePicture(m_reminders.ReminderState(reminder)));
    if (multiLine) {
        list.SetCellText(row, 2, texts.title, face, size, false, QColor(0, 0, 255), false, false, false);
        list.SetCellText(row, 3, texts.date + u' ' + texts.time, face, size, false, Qt::black, false, false, false);
        list.SetCellText(row, 4, texts.mode, face, size, false, Qt::black, false, false, false);
        list.SetCellText(row, 5, texts.type, face, size, false, Qt::black, false, false, false);
    } else {
        // Listed in column order from column 2 on: column 2 takes cells[0], the date, and column 6
        // takes cells[4], the title.
        const QString cells[] = { texts.date, texts.time, texts.mode, texts.type, texts.title };
        for (int column = 2; column <= 6; ++column)
            list.SetCellText(row, column, cells[column - 2], face, size, false, Qt::black, false, false, false);
    }
    // The row carries the reminder's id, and SelectedId gets it back from there. The commands
    // therefore work by id and do not depend on the row's position.
    list.SetRowId(row, reminder.id);
}

// Runs the query and shows its result from the top. Label and word are remembered so that onChange
// can repeat the same query after a reload; both empty means no filter.
void ReminderListPanel::Load(const QString& label, const QString& word)
{
    m_label = label;
    m_word = word;
    ReminderList found;
    if (label == KindFieldLabel) {
        // The kind is no column: every reminder is read and matched by its kind's long name.
        m_reminders.QueryReminders({}, {}, found);
        found.removeIf([&word](const ReminderRecord& r) { return !ReminderRowTexts::KindMatches(r, word); });
    } else {
        m_reminders.QueryReminders(label, word, found);
    }
    ReminderRowTexts::SortByStartMoment(found);
    m_listed = std::move(found);
    // Without a built list the records are still kept, and resizeEvent draws them once there is
    // room.
    if (!m_list.IsBuilt())
        return;
    // The selection belongs to the rows of the previous result, so it goes before the new ones are
    // drawn.
    m_list.ClearSelection();
    m_list.ClearRows();
    m_list.SetScrollPosition(1, 0, false);
    DrawPage(1);
}

// Refills the visible rows from the given first row. The position is then read back from the list,
// because it may differ from the one asked for, and later redraws start from m_first.
void ReminderListPanel::DrawPage(int first)
{
    if (!m_list.IsBuilt())
        return;
    m_driver->Refill(first);
    m_first = m_list.ScrollPosition();
}

// Negative ids from the list become 0, so that callers have a single value to test for no
// selection.
int32_t ReminderListPanel::SelectedId() const
{
    return std::max(0, m_list.SelectedId());
}

// The label doubles as the query's field: Search hands its text to Load, colon included. Clearing
// the box also hides the clear button through textChanged.
void ReminderListPanel::ChooseField(const QString& field)
{
    m_fieldLabel->setText(field + QStringLiteral("："));
    m_searchBox->clear();
}

// An empty word leaves the list as it is. A search that ran shows the refresh button, the way back
// to the unfiltered list.
void ReminderListPanel::Search()
{
    const QString word = m_searchBox->text();
    if (word.isEmpty()) {
        m_services.messages.ShowMessage(QStringLiteral("请输入要查询的提醒标题！"));
        return;
    }
    Load(m_fieldLabel->text(), word);
    m_refresh->show();
}

// Empties the box but leaves the search result on the list; Refresh is what loads all reminders
// again.
void ReminderListPanel::ClearSearch()
{
    m_searchBox->clear();
    m_clear->hide();
}

void ReminderListPanel::Refresh()
{
    m_refresh->hide();
    m_clear->hide();
    m_searchBox->clear();
    Load({}, {});
}

// Decides whether a command has to stop for the password. It may go on when no right guards it,
// when the user is logged in, or when this same section was verified before. Otherwise the section
// is noted for the password panel. A verification does not carry over: with "删除提醒" verified, a
// guarded change finds another section, resets sectionVerified and asks again.
bool ReminderListPanel::asksPassword(bool flagSet, const QString& section)
{
    ProgramState& state = m_services.state;
    LoginState& login = state.Login();
    if (!flagSet || state.IsLoggedIn() || (login.sectionVerified && login.currentSection == section))
        return false;
    if (login.currentSection != section)
        login.sectionVerified = false;
    login.currentSection = section;
    return true;
}

// A new reminder has nothing to do with the selected row, so the selection is dropped first, even
// if the password then stops the command.
void ReminderListPanel::Add()
{
    m_list.ClearSelection();
    m_list.PlaceSelection();
    const QString section = QStringLiteral("添加提醒");
    if (asksPassword(m_services.state.NeedsPassword(Permission::AddReminder), section)) {
        m_links.ShowPasswordPanel();
        return;
    }
    m_services.state.Login().currentSection = section;
    m_links.OpenEditor(ReminderListLinks::EditorMode::New, 0);
}

void ReminderListPanel::changeFromButton()
{
    m_copyPending = false;
    Change();
}

// Serves both change and copy, told apart by m_copyPending. The flag is taken and cleared at once,
// so that an early return leaves no copy behind for the next change. It is set again just before
// the password panel, so that calling Change after the password carries on with the copy.
void ReminderListPanel::Change()
{
    const bool copy = m_copyPending;
    m_copyPending = false;
    const int32_t id = SelectedId();
    if (id == 0) {
        m_services.messages.ShowMessage(
            copy ? QStringLiteral("请先选择要复制的定时提醒！") : QStringLiteral("请选择要修改的记录！"));
        return;
    }
    // A copy adds a reminder: it is guarded by the add right as well as the change right.
    const ProgramState& state = m_services.state;
    const bool flagSet
        = state.NeedsPassword(Permission::ChangeReminder) || (copy && state.NeedsPassword(Permission::AddReminder));
    if (asksPassword(flagSet, QStringLiteral("修改提醒"))) {
        m_copyPending = copy;
        m_links.ShowPasswordPanel();
        return;
    }
    m_links.OpenEditor(copy ? ReminderListLinks::EditorMode::Copy : ReminderListLinks::EditorMode::Change, id);
}

// Checks the selection before setting the flag; Change then does the password check and opens the
// editor.
void ReminderListPanel::Copy()
{
    if (SelectedId() == 0) {
        m_services.messages.ShowMessage(QStringLiteral("请先选择要复制的定时提醒！"));
        return;
    }
    m_copyPending = true;
    Change();
}

// The password comes before the question, so the reminder's title is not shown in it to someone
// who may not delete.
void ReminderListPanel::Delete()
{
    const int32_t id = SelectedId();
    if (id == 0) {
        m_services.messages.ShowMessage(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    if (asksPassword(m_services.state.NeedsPassword(Permission::DeleteReminder), QStringLiteral("删除提醒"))) {
        m_links.ShowPasswordPanel();
        return;
    }
    const QString title = m_reminders.FetchTitle(id);
    if (!m_services.messages.AskConfirm(QStringLiteral("是否真的要删除选中的提醒？"), {}, title))
        return;
    // The list follows through the announcement of the delete.
    if (!m_reminders.DeleteReminder(id))
        m_services.messages.ShowMessage(QStringLiteral("删除提醒失败！"));
}

void ReminderListPanel::SetActive()
{
    setStatus(0);
}

void ReminderListPanel::SetPaused()
{
    setStatus(1);
}

// Mode 0 sets the reminder active and 1 pauses it. The row's picture changes when the manager
// announces the new status.
void ReminderListPanel::setStatus(int32_t mode)
{
    const int32_t id = SelectedId();
    if (id == 0) {
        m_services.messages.ShowMessage(
            mode == 0 ? QStringLiteral("请选择要置提醒状态的提醒！") : QStringLiteral("请选择要置暂停状态的提醒！"));
        return;
    }
    if (!m_reminders.SetStatus(id, mode))
        m_services.messages.ShowMessage(QStringLiteral("设置提醒状态失败，可能该提醒已删除！"));
}

void ReminderListPanel::MoveToNotes()
{
    if (SelectedId() == 0) {
        m_services.messages.ShowMessage(QStringLiteral("请先选择要移到记事管理的提醒！"));
        return;
    }
    if (!m_services.messages.AskConfirm(QStringLiteral("是否真的要将选中的提醒移到记事管理？")))
        return;
    ProgramState& state = m_services.state;
    // Unless logged in, an earlier verification is dropped and the password is asked for, whatever
    // section it was given for. The move does not happen in this call: CarryOutMove has to be
    // called once the password was right.
    if (!state.IsLoggedIn()) {
        LoginState& login = state.Login();
        login.currentSection = QStringLiteral("移动提醒到记事管理");
        login.sectionVerified = false;
        login.onlyOnce = true;
        m_links.ShowPasswordPanel();
        return;
    }
    CarryOutMove();
}

// Checks the selection again, as it may have changed while the password was asked for. The note is
// inserted before the reminder is deleted, so a failure in between cannot lose the text.
void ReminderListPanel::CarryOutMove()
{
    const int32_t id = SelectedId();
    if (id == 0) {
        m_services.messages.ShowMessage(QStringLiteral("请先选择要移到记事管理的提醒！"));
        return;
    }
    // The whole content from the file: the cache keeps only its beginning.
    const ReminderRecord reminder = m_reminders.CopyReminder(id);
    const QString title = m_reminders.FetchTitle(id);
    const int32_t noteId = m_links.InsertNote(title, reminder.txnr, m_services.clock.now(), reminder.ksdate);
    if (noteId == 0) {
        m_services.messages.ShowMessage(QStringLiteral("添加记事失败！"));
        m_services.messages.ShowMessage(QStringLiteral("移动提醒到记事本失败！"));
        return;
    }
    // A failed delete counts as a failure only while the reminder is still in the cache. If it is
    // gone from there, the note is kept and the move goes on as done.
    if (!m_reminders.DeleteReminder(id) && m_reminders.FindCached(id) != 0) {
        // The reminder stays: without the note, or it would come back as both.
        m_links.RemoveNote(noteId);
        m_services.messages.ShowMessage(QStringLiteral("移动提醒到记事本失败！"));
        return;
    }
    m_links.ShowNoteInList(noteId);
}

// Brings the list in line with one announced change. A reload repeats the last query and starts at
// the top, while the other kinds touch a single record and keep the page where it is.
void ReminderListPanel::onChange(const ReminderChange& change)
{
    switch (change.kind) {
    case ReminderChange::Kind::Reloaded:
        Load(m_label, m_word);
        return;
    case ReminderChange::Kind::Deleted:
        removeListed(change.id);
        return;
    case ReminderChange::Kind::Saved:
    case ReminderChange::Kind::StatusChanged: {
        const int cached = m_reminders.FindCached(change.id);
        // The reminder may have left the cache by the time the change is handled; there is then
        // nothing to copy from.
        if (cached == 0)
            return;
        const ReminderRecord& reminder = m_reminders.cache()[cached - 1];
        if (change.kind == ReminderChange::Kind::Saved) {
            // Between them the two calls cover both cases: an unlisted reminder is appended, a
            // listed one is overwritten in place. An appended one stands at the end until the next
            // Load sorts the list.
            appendListedReminder(reminder);
            replaceListedReminder(reminder);
        } else if (const int listed = ReminderManager::FindInList(m_listed, change.id)) {
            // A status change copies just this field and leaves the rest of the listed record
            // untouched.
            m_listed[listed - 1].txzt = reminder.txzt;
        }
        redrawCurrentPage();
        return;
    }
    }
}

// Does nothing for a reminder the current search had left out. Otherwise the selection goes too,
// so that the next command cannot act on the deleted id.
void ReminderListPanel::removeListed(int32_t id)
{
    const int listed = ReminderManager::FindInList(m_listed, id);
    if (listed == 0)
        return;
    m_listed.removeAt(listed - 1);
    m_list.ClearSelection();
    DrawPage(m_first);
}

void ReminderListPanel::replaceListedReminder(const ReminderRecord& reminder)
{
    // The position is 0, and so false, when the reminder is not listed; the record is then dropped
    // silently.
    if (const int listed = ReminderManager::FindInList(m_listed, reminder.id))
        m_listed[listed - 1] = reminder;
}

void ReminderListPanel::appendListedReminder(const ReminderRecord& reminder)
{
    // The check keeps an id from being listed twice.
    if (ReminderManager::FindInList(m_listed, reminder.id) == 0)
        m_listed.append(reminder);
}

void ReminderListPanel::redrawCurrentPage()
{
    DrawPage(m_first);
}

} // namespace tavrin
