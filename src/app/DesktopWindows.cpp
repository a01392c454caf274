/*
 * Makes, shows and destroys the program's windows on request. Attach must come first: before it,
 * and again after DestroyAll, requests to open a window do nothing. Several windows live in
 * QPointer slots filled by ensure, so a closed window empties its slot and the next request makes
 * a new one. The main window comes with a MainWindowLinks object, which passes its commands back
 * here and knows the reminder list panel. Changes made in the reminder editor reach that panel
 * through signals connected here.
 */
#include "DesktopWindows.h"

#include "CountdownOnDemand.h"
#include "MainWindowLinks.h"
#include "SplashWindow.h"

#include "mainwindow/MainWindow.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "calendar/windows/DatePicker.h"
#include "reminders/windows/CountdownWindow.h"
#include "reminders/windows/ReminderPopup.h"
#include "reminders/windows/ReminderEditor.h"
#include "ui/clock/DigitalClock.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/MinimisedNotice.h"
#include "ui/help/ProgramMessages.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavrin {

// The panel is looked up at each call, not stored, because it appears only after the main window
// has made it and goes away with that window.
DesktopWindows::DesktopWindows()
    : m_listPanel([this]() -> ReminderListPanel* { return m_mainLinks ? m_mainLinks->ReminderPanel() : nullptr; })
{
}

DesktopWindows::~DesktopWindows()
{
    // Does nothing if the exit has already run DestroyAll. Run from here, the members are still
    // alive for callbacks that the dying windows trigger.
    DestroyAll();
}

void DesktopWindows::Attach(const ProgramContext& context)
{
    // The context is kept as a copy, and the pop-up maker below reads that copy when it runs, not
    // the caller's argument.
    m_context.emplace(context);
    m_countdown = std::make_unique<CountdownOnDemand>(context.services.skin, context.countdown);
    m_popup.SetMaker([this](PopupQueue& queue) {
        return std::make_unique<ReminderPopup>(m_context->services, m_context->reminders, m_context->silentActions,
                                               ListPanel(), queue);
    });
}

// Callers that connect signals must note whether the slot is empty before calling this, since it
// is filled afterwards. Connecting on each call would make one signal run its handler several
// times.
template <typename Window, typename... Args>
Window* DesktopWindows::ensure(QPointer<Window>& slot, Args&&... args)
{
    if (!slot) {
        slot = new Window(std::forward<Args>(args)...);
        // Closing then deletes the window and the QPointer turns null, which is what lets the next
        // call make a fresh one.
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    return slot;
}

void DesktopWindows::CreateMainWindow()
{
    if (!canOpen() || m_main)
        return;
    // The links come first because the main window takes them and their panel list in its
    // constructor. Until SetWindow runs, the links' ShowPanel and ChooseSection have no window and
    // do nothing.
    m_mainLinks = std::make_unique<MainWindowLinks>(*m_context, *this);
    m_main = new MainWindow(m_context->services, *m_mainLinks, m_mainLinks->Panels());
    m_mainLinks->SetWindow(m_main);
}

bool DesktopWindows::IsMainWindowVisible() const
{
    return m_main && m_main->isVisible();
}

// Null before Attach as well as after DestroyAll, so callers test the result.
MainWindow* DesktopWindows::ensureMain()
{
    CreateMainWindow();
    return m_main;
}

void DesktopWindows::ShowMainWindow()
{
    // Needed besides the null test: m_main is still set while the main window's own destructor
    // runs, and a call arriving then must not present it.
    if (m_destroyed)
        return;
    if (MainWindow* main = ensureMain())
        main->Present();
}

void DesktopWindows::ShowMainWindowCentred()
{
    if (m_destroyed || !ensureMain())
        return;
    m_main->PlaceCentred();
    m_main->Present();
}

// Makes the main window if there is none, so the command can run without it ever having been
// shown. False means there was no window to give the command to; true does not tell how the
// command ended.
bool DesktopWindows::RunCloseCommand()
{
    if (m_destroyed || !ensureMain())
        return false;
    m_main->RunCloseCommand();
    return true;
}

void DesktopWindows::AddReminder()
{
    if (m_destroyed || !ensureMain())
        return;
    m_main->Present();
    m_main->AddReminderFromTray();
}

void DesktopWindows::OpenTodayWindow()
{
    if (!canOpen())
        return;
    const bool made = !m_today;
    TodayWindow* today = ensure(m_today, m_context->services, m_context->reminders);
    if (made) {
        connect(today, &TodayWindow::contentRequested, this, &DesktopWindows::ShowReminderContent);
        // The position is passed on unmapped, so the signal has to give global coordinates; the
        // editor's calendar request below is mapped first.
        connect(today, &TodayWindow::datePickerRequested, this, [this, today](QPoint at, DateTime shown) {
            openDatePicker(today, at, shown, [today](DateTime picked) { today->ShowDate(picked); });
        });
    }
    today->show();
    today->raise();
}

void DesktopWindows::ReloadLists(DataFile file)
{
    if (m_destroyed)
        return;
    if (m_mainLinks)
        m_mainLinks->ReloadList(file);
    // Today's window is built from the reminders, so changes to the other data files leave it
    // alone.
    if (file == DataFile::Reminders && m_today)
        m_today->Refresh();
}

void DesktopWindows::openDatePicker(QWidget* owner, QPoint globalAt, DateTime shown,
                                    std::function<void(DateTime)> picked)
{
    if (!canOpen())
        return;
    DatePicker::DropDown(m_context->services.clock, owner, globalAt, shown, std::move(picked));
}

void DesktopWindows::ShowReminderContent(int32_t id, bool onlyIfOpen)
{
    // With onlyIfOpen, a request changes the reminder in a window that is already there but never
    // brings one up.
    if (!canOpen() || (onlyIfOpen && !m_content))
        return;
    const bool made = !m_content;
    ReminderContentWindow* content = ensure(m_content, m_context->services.skin, m_context->reminders);
    if (made) {
        // Centred only when made, so a window still open keeps its place. On an available area of
        // 1920 x 1040 at the origin the centre is (959, 519); a 400 x 300 window has its own
        // centre at (199, 149) and moves to (760, 370).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            content->move(screen->availableGeometry().center() - content->rect().center());
        // Tells today's window that the content window is gone. In DestroyAll today's window is
        // deleted before this one, hence the test inside.
        connect(content, &QObject::destroyed, this, [this] {
            if (m_today)
                m_today->SetContentWindowOpen(false);
        });
    }
    if (m_today)
        m_today->SetContentWindowOpen(true);
    content->Show(id);
    content->show();
    content->raise();
}

bool DesktopWindows::canOpen() const
{
    // Both halves matter: the context stays set after DestroyAll, so it alone would let windows be
    // made during the exit.
    return m_context && !m_destroyed;
}

// The splash and the about box share this one window. The end of the splash leads to the main
// window through the connection made here, once for each window made.
SplashWindow* DesktopWindows::splash()
{
    const bool made = !m_splash;
    SplashWindow* splash = ensure(m_splash, m_context->services.skin);
    if (made)
        connect(splash, &SplashWindow::splashEnded, this, &DesktopWindows::ShowMainWindow);
    return splash;
}

void DesktopWindows::OpenSplash()
{
    if (canOpen())
        splash()->OpenSplash();
}

bool DesktopWindows::IsSplashMode() const
{
    return m_splash && m_splash->IsSplashMode();
}

void DesktopWindows::OpenAbout()
{
    if (canOpen())
        splash()->OpenAbout();
}

void DesktopWindows::OpenHelp()
{
    if (!canOpen())
        return;
    HelpWindow* help = ensure(m_help, m_context->services.skin);
    help->show();
    help->raise();
    help->activateWindow();
}

void DesktopWindows::OpenMinimisedNotice()
{
    if (!canOpen())
        return;
    MinimisedNotice* notice = ensure(m_notice, m_context->services);
    notice->show();
    notice->raise();
}

void DesktopWindows::OpenDigitalClock()
{
    if (!canOpen())
        return;
    const bool made = !m_clock;
    DigitalClock* clock = ensure(m_clock, m_context->services);
    if (made)
        connect(clock, &DigitalClock::closed, this, &DesktopWindows::clockClosed);
    clock->show();
    clock->raise();
}

// Goes through close() so that the window's own closing runs, unlike DestroyAll, which deletes it.
void DesktopWindows::CloseDigitalClock()
{
    if (m_clock)
        m_clock->close();
}

bool DesktopWindows::IsDigitalClockOpen() const
{
    // A closed window is deleted only later, from the event loop, so until then the slot is still
    // set and visibility has to decide.
    return m_clock && m_clock->isVisible();
}

void DesktopWindows::OpenReminderEditor(int32_t id, bool copy)
{
    if (!canOpen())
        return;
    if (!m_editor) {
        // Made once and hidden when closed, so that the next opening finds what it left;
        // while it shows, the main window waits for it.
        m_editor = new ReminderEditor(m_context->services, m_context->reminders, ensureMain());
        // Makes the editor a window of its own even with a parent; the modality on the next line
        // has an effect only on windows.
        m_editor->setWindowFlag(Qt::Window);
        m_editor->setWindowModality(Qt::WindowModal);
        connect(m_editor, &ReminderEditor::reminderChanged, this, [this](const ReminderRecord& reminder) {
            ListPanel().replaceListedReminder(reminder);
            ListPanel().redrawCurrentPage();
        });
        // The position comes in the editor's own coordinates and is mapped to the screen. The
        // start flag goes back with the picked day, so the editor knows which request the day
        // answers.
        connect(m_editor, &ReminderEditor::calendarRequested, this, [this](bool start, DateTime shown, QPoint at) {
            ReminderEditor* editor = m_editor;
            openDatePicker(editor, editor->mapToGlobal(at), shown,
                           [editor, start](DateTime picked) { editor->PickCalendarDate(picked, start); });
        });
        connect(m_editor, &ReminderEditor::reminderAdded, this, [this](const ReminderRecord& reminder) {
            ListPanel().appendListedReminder(reminder);
            ListPanel().redrawCurrentPage();
        });
    }
    // An editor already on screen is only brought forward: the new id and copy flag are ignored,
    // and what is being edited stays.
    if (m_editor->isVisible()) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    // A reminder that cannot be opened leaves the editor hidden.
    if (!m_editor->OpenReminder(id, copy))
        return;
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
}

ReminderEditor* DesktopWindows::Editor() const
{
    return m_editor;
}

// Valid from Attach until DestroyAll, which resets the object behind the reference.
CountdownView& DesktopWindows::ShutdownCountdownView()
{
    // Only asked for once attached: the countdown starts with the ticks.
    return *m_countdown;
}

CountdownWindow* DesktopWindows::CountdownShown() const
{
    return m_countdown ? m_countdown->Window() : nullptr;
}

void DesktopWindows::DestroyAll()
{
    if (m_destroyed)
        return;
    // Set before the first delete, so that calls coming back from a dying window open nothing and
    // a nested DestroyAll returns at once.
    m_destroyed = true;
    delete m_main;
    // The pop-up, today's window and the reminder editor come next once they exist; then
    // the message windows, the contact and note editors.
    m_popup.Destroy();
    // Windows that have already deleted themselves left a null QPointer, and deleting null does
    // nothing; this holds for the slots below too.
    delete m_today;
    if (m_context)
        m_context->services.messages.CloseAll();
    delete m_editor;
    delete m_splash;
    delete m_help;
    delete m_notice;
    // Destroyed, not closed: szckxs stays "1" and the clock opens again at the next start.
    delete m_clock;
    delete m_content;
    // Its destructor still calls setView on the shutdown countdown given in Attach, so that object
    // must outlive this call.
    m_countdown.reset();
}

} // namespace tavrin
