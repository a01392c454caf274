/*
 * Connects the main window and its panels to the rest of the program. Panels describes the panels
 * and how to make them; the makers run later, and those for reminders, contacts and notes record
 * the panel they made. Commands for a list then act on the recorded panel, or do nothing while
 * there is none. Requests for other windows go on to ProgramWindows, and notes moved from the
 * reminder list are written through NoteTable. The makers and the calendar links hold this
 * object's address, so it must outlive the main window and its panels.
 */
#include "MainWindowLinks.h"

#include "ProgramWindows.h"

#include "access/windows/PasswordManagementPanel.h"
#include "access/windows/PasswordPanel.h"
#include "backup/windows/BackupPanel.h"
#include "calendar/windows/CalendarPanel.h"
#include "calendar/windows/DatePicker.h"
#include "contacts/windows/ContactsPanel.h"
#include "notes/windows/NoteEditor.h"
#include "notes/windows/NotesPanel.h"
#include "mainwindow/skinpanel/SkinPanel.h"
#include "settings/windows/SettingsPanel.h"
#include "mainwindow/MainWindow.h"
#include "notes/NoteTable.h"
#include "reminders/windows/ReminderListPanel.h"
#include "reminders/engine/ReminderManager.h"
#include "store/DbLink.h"
#include "store/UserTable.h"
#include "ui/PanelArea.h"
#include "ui/SkinnedPanel.h"

#include <QTimer>

namespace tavrin {

// The context is copied, so links added to the caller's context later are not seen here. The
// calendar's callbacks run only on request, when the members they use have long been set.
MainWindowLinks::MainWindowLinks(const ProgramContext& context, ProgramWindows& windows)
    : m_context(context)
    , m_windows(windows)
    , m_calendarLinks(context.reminders, [this] { AddReminder(); },
                      [this](DateTime, bool openWhenClosed) {
                          // The day is left unnamed because OpenTodayWindow takes none.
                          if (openWhenClosed)
                              m_windows.OpenTodayWindow();
                      })
{
}

// Only describes the panels; no widget is made until a maker is called with its area. SetWindow
// may therefore follow later.
std::vector<PanelEntry> MainWindowLinks::Panels()
{
    using P = PanelEntry::Password;
    SkinSession& skin = m_context.services.skin;
    // A panel whose window is not built yet: empty, painted like the others.
    const auto empty = [&skin](const char16_t* name) {
        // Keeps the bare pointer to the name, so callers must pass a string literal, which lives
        // as long as the program.
        return [&skin, name](QWidget* area) -> QWidget* {
            return new SkinnedPanel(skin, PanelArea::Of(area), QString::fromUtf16(name));
        };
    };
    ReminderManager& reminders = m_context.reminders;
    DbLink& contacts = m_context.contacts;
    DbLink& notes = m_context.notes;
    // A typed password is checked against the reminders alone, but a new digest has a writer for
    // each of the three data files, so that they can be kept the same. The captures refer to the
    // managers and links themselves, not to locals of Panels, so the result stays usable after it
    // returns.
    const auto files = [&reminders, &contacts, &notes] {
        return PasswordFiles{ [&reminders](QStringView typed) { return reminders.CheckPassword(typed); },
            { [&reminders](const QString& digest) { return reminders.WriteDigest(digest); },
                [&contacts](const QString& digest) { return UserTable::WriteDigest(contacts.connection, digest); },
                [&notes](const QString& digest) { return UserTable::WriteDigest(notes.connection, digest); } } };
    };
    // A local copy that the makers capture by value, since they run after this method has
    // returned.
    const WindowServices services = m_context.services;
    const auto text = [](const char16_t* value) { return QString::fromUtf16(value); };

    std::vector<PanelEntry> panels;
    panels.push_back({text(u"定时提醒"), text(u"[定时提醒]"), text(u"定时提醒按钮"), P::WhenFlagSet,
                      Permission::ViewReminders, [this, services, &reminders](QWidget* area) -> QWidget* {
                          // Recorded as it is made: ReminderPanel and the reminder commands find
                          // the panel here. The QPointer turns null again when the main window
                          // deletes the panel.
                          m_reminderPanel = new ReminderListPanel(services, reminders, *this, PanelArea::Of(area));
                          return m_reminderPanel;
                      }});
    panels.push_back({text(u"通讯管理"), text(u"[通讯管理]"), text(u"通讯管理按钮"), P::WhenFlagSet,
                      Permission::Contacts, [this, services, &contacts](QWidget* area) -> QWidget* {
                          m_contactsPanel = new ContactsPanel(services, contacts, PanelArea::Of(area));
                          return m_contactsPanel;
                      }});
    panels.push_back({text(u"记事管理"), text(u"[记事管理]"), text(u"记事管理按钮"), P::WhenFlagSet,
                      Permission::Notes, [this, services, &notes](QWidget* area) -> QWidget* {
                          m_notesPanel = new NotesPanel(services, notes, PanelArea::Of(area));
                          // Must be done before the panel is used, as editors opened earlier would
                          // have no calendar connection.
                          LinkNoteCalendar(*m_notesPanel, services.clock);
                          return m_notesPanel;
                      }});
    panels.push_back({text(u"密码管理"), text(u"[密码管理]"), text(u"密码管理按钮"), P::UnlessLoggedIn, {},
                      [this, services, files](QWidget* area) -> QWidget* {
                          return new PasswordManagementPanel(services, files(), *this, PanelArea::Of(area));
                      }});
    // ShowPasswordPanel asks for this panel by exactly this name, so the two strings must stay
    // equal. It is marked Never because the place where the password is typed cannot itself wait
    // for one.
    panels.push_back({text(u"密码验证"), QString(), QString(), P::Never, {},
                      [this, services, files](QWidget* area) -> QWidget* {
                          return new PasswordPanel(services, files(), *this, PanelArea::Of(area));
                      }});
    // Whether the settings links exist is decided now, not when the panel is made. The Maker
    // conversion gives both branches of the conditional one type, as two different lambdas have
    // none in common; the backup panel below works the same way.
    panels.push_back({text(u"高级设置"), text(u"[高级设置]"), text(u"高级设置按钮"), P::UnlessLoggedIn, {},
                      m_context.settingsLinks ? PanelEntry::Maker([this, services](QWidget* area) -> QWidget* {
                          return new SettingsPanel(services, *m_context.settingsLinks, PanelArea::Of(area));
                      })
                                              : empty(u"高级设置")});
    panels.push_back({text(u"备份数据"), text(u"[备份数据]"), text(u"备份数据按钮"), P::UnlessLoggedIn, {},
                      m_context.backupLinks ? PanelEntry::Maker([this, services](QWidget* area) -> QWidget* {
                          return new BackupPanel(services, *m_context.backupLinks, PanelArea::Of(area));
                      })
                                            : empty(u"备份数据")});
    panels.push_back({text(u"月历窗口"), text(u"[月历]"), QString(), P::Never, {},
                      [this, services](QWidget* area) -> QWidget* {
                          // The panel is handed m_calendarLinks, a member of this object, and not
                          // a copy made for it.
                          return new CalendarPanel(services, m_calendarLinks, PanelArea::Of(area));
                      }});
    panels.push_back({text(u"更换皮肤"), text(u"[更换皮肤]"), QString(), P::Never, {},
                      [services](QWidget* area) -> QWidget* { return new SkinPanel(area, services); }});
    return panels;
}

// Connects in two steps, as the editors do not exist yet: the panel announces each editor, and
// that editor's calendar request is connected then. With the editor as receiver, the inner
// connection ends when the editor is deleted. The clock is held by reference and must outlive the
// panel.
void MainWindowLinks::LinkNoteCalendar(NotesPanel& panel, const Clock& clock)
{
    QObject::connect(&panel, &NotesPanel::editorOpened, &panel, [&clock](NoteEditor* editor) {
        QObject::connect(editor, &NoteEditor::calendarRequested, editor,
                         [editor, &clock](DateTime shown, QPoint position) {
                             DatePicker::DropDown(clock, editor, editor->mapToGlobal(position), shown,
                                                  [editor](DateTime picked) { editor->PickCalendarDate(picked); });
                         });
    });
}

// A list whose panel has not been made, or is already gone, is skipped.
void MainWindowLinks::ReloadList(DataFile file)
{
    switch (file) {
    case DataFile::Reminders:
        if (m_reminderPanel)
            m_reminderPanel->Load({}, {});
        break;
    case DataFile::Contacts:
        if (m_contactsPanel)
            m_contactsPanel->LoadContacts({}, {});
        break;
    case DataFile::Notes:
        if (m_notesPanel)
            m_notesPanel->LoadNotes({}, {});
        break;
    }
}

NotesPanel* MainWindowLinks::Notes() const
{
    return m_notesPanel;
}

// This and the following window commands only pass on, so that making and owning those windows
// stays in one place.
void MainWindowLinks::OpenTodayWindow()
{
    m_windows.OpenTodayWindow();
}

void MainWindowLinks::OpenDigitalClock()
{
    m_windows.OpenDigitalClock();
}

void MainWindowLinks::CloseDigitalClock()
{
    m_windows.CloseDigitalClock();
}

bool MainWindowLinks::IsDigitalClockOpen() const
{
    return m_windows.IsDigitalClockOpen();
}

void MainWindowLinks::OpenAbout()
{
    m_windows.OpenAbout();
}

void MainWindowLinks::OpenHelp()
{
    m_windows.OpenHelp();
}

void MainWindowLinks::OpenMinimisedNotice()
{
    m_windows.OpenMinimisedNotice();
}

// The exit function is copied into the timer's callback, which therefore does not use this object
// when it runs. An empty function is allowed and ends nothing.
void MainWindowLinks::EndProgram()
{
    // Never inside the click's own handler: the exit destroys the window that holds it.
    QTimer::singleShot(0, [exit = m_context.exitProgram] {
        if (exit)
            exit();
    });
}

// Does nothing before SetWindow and after the main window is gone, as m_window is null then.
void MainWindowLinks::ShowPanel(const QString& name)
{
    if (m_window)
        m_window->ShowPanel(name);
}

void MainWindowLinks::ChooseSection(const QString& section)
{
    if (m_window)
        m_window->ChooseSection(section);
}

ReminderListPanel* MainWindowLinks::ReminderPanel() const
{
    return m_reminderPanel;
}

// The reminder list's commands act on the list panel.
void MainWindowLinks::AddReminder()
{
    // The calendar's add command also arrives here, possibly before the reminder panel has been
    // made; it then has no effect.
    if (m_reminderPanel)
        m_reminderPanel->Add();
}

void MainWindowLinks::ChangeReminder()
{
    if (m_reminderPanel)
        m_reminderPanel->Change();
}

void MainWindowLinks::DeleteReminder()
{
    if (m_reminderPanel)
        m_reminderPanel->Delete();
}

void MainWindowLinks::MoveReminderToNotes()
{
    if (m_reminderPanel)
        m_reminderPanel->CarryOutMove();
}

void MainWindowLinks::ShowPasswordPanel()
{
    ShowPanel(QStringLiteral("密码验证"));
}

void MainWindowLinks::OpenEditor(EditorMode mode, int32_t id)
{
    // A new reminder is asked for with id 0, whatever id was given. With id 7, Copy gives (7,
    // true) and any mode other than New and Copy gives (7, false).
    m_windows.OpenReminderEditor(mode == EditorMode::New ? 0 : id, mode == EditorMode::Copy);
}

// Returns what NoteTable::Insert gives back for the new note. The time of change goes to Insert on
// its own, not in the record, and fields not set here keep the defaults of NoteRecord.
int32_t MainWindowLinks::InsertNote(const QString& title, const QString& content, DateTime changed, DateTime ends)
{
    NoteRecord note;
    note.bt = title;
    note.nr = content;
    note.lx = QStringLiteral("普通记事");
    note.jsdate = ends;
    return NoteTable::Insert(m_context.notes, note, changed);
}

bool MainWindowLinks::RemoveNote(int32_t id)
{
    // Success means exactly one: a result of 0, as for an id that is not there, gives false.
    return NoteTable::Delete(m_context.notes, id) == 1;
}

void MainWindowLinks::ShowNoteInList(int32_t id)
{
    if (!m_notesPanel)
        return;
    // Read back from the table, so the list shows the note as stored. If no note has this id,
    // nothing is appended.
    if (const std::optional<NoteRecord> note = NoteTable::ReadById(m_context.notes, id))
        m_notesPanel->AppendNote(*note);
}

} // namespace tavrin
