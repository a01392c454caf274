#pragma once

#include "ProgramCalendarLinks.h"
#include "ProgramContext.h"

#include "access/windows/SectionActions.h"
#include "mainwindow/MainWindowActions.h"
#include "mainwindow/PanelEntry.h"
#include "store/DataFile.h"
#include "reminders/windows/ReminderListLinks.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace tavrin {

class Clock;
class ContactsPanel;
class MainWindow;
class NotesPanel;
class ProgramWindows;
class ReminderListPanel;

// What ties the main window to the rest of the program: the panels it shows (those not
// built yet stand as empty skinned panels, so navigation and its password rules work for
// all), the windows it opens, the password panels' sections and the end of the program.
class MainWindowLinks final : public MainWindowActions, public SectionActions, public ReminderListLinks
{
public:
    MainWindowLinks(const ProgramContext& context, ProgramWindows& windows);

    // The panels in the order they are made.
    std::vector<PanelEntry> Panels();
    // A data file was restored, compacted or added to: its list shows it anew.
    void ReloadList(DataFile file);
    void SetWindow(MainWindow* window) { m_window = window; }
    // Every note editor the panel opens drops its calendar down from its calendar button.
    static void LinkNoteCalendar(NotesPanel& panel, const Clock& clock);
    // The notes panel once the main window made it: the reminder list's move hands its notes
    // in through NotesPanel::AppendNote.
    NotesPanel* Notes() const;

    void OpenTodayWindow() override;
    void OpenDigitalClock() override;
    void CloseDigitalClock() override;
    bool IsDigitalClockOpen() const override;
    void OpenAbout() override;
    void OpenHelp() override;
    void OpenMinimisedNotice() override;
    void AddReminder() override;
    void EndProgram() override;

    void ShowPanel(const QString& name) override;
    void ChooseSection(const QString& section) override;
    void ChangeReminder() override;
    void DeleteReminder() override;
    void MoveReminderToNotes() override;

    // The reminder list panel once the main window has made it; null before.
    ReminderListPanel* ReminderPanel() const;

    void ShowPasswordPanel() override;
    void OpenEditor(EditorMode mode, int32_t id) override;
    int32_t InsertNote(const QString& title, const QString& content, DateTime changed, DateTime ends) override;
    bool RemoveNote(int32_t id) override;
    void ShowNoteInList(int32_t id) override;

private:
    ProgramContext m_context;
    ProgramWindows& m_windows;
    ProgramCalendarLinks m_calendarLinks;
    QPointer<MainWindow> m_window;
    QPointer<ReminderListPanel> m_reminderPanel;
    QPointer<NotesPanel> m_notesPanel;
    QPointer<ContactsPanel> m_contactsPanel;
};

} // namespace tavrin
