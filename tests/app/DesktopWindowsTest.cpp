// The window owner: each window made the first time it is asked for and then reused, the
// splash handing over to the main window, and the exit destroying what is open.
#include "DefaultSkinSession.h"
#include "WindowRig.h"

#include "app/DesktopWindows.h"
#include "mainwindow/MainWindow.h"
#include "app/SplashWindow.h"
#include "base/Clock.h"
#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/engine/firing/SystemActions.h"
#include "reminders/windows/CountdownWindow.h"
#include "reminders/windows/ReminderPopup.h"
#include "store/DbLink.h"
#include "ui/AnimationBox.h"
#include "ui/TransparentLabel.h"
#include "ui/clock/DigitalClock.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/MinimisedNotice.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

class DesktopWindowsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> m_skin;
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 0, 0)};
    StandInPlatform m_platform;
    SystemActions m_actions{m_platform.power, m_platform.session, m_platform.monitor};
    ShutdownCountdown m_countdown{m_actions};
    SilentActions m_silentActions{m_platform.music, m_platform.launcher};
    ReminderManager m_reminders{m_clock};
    DbLink m_contacts;
    DbLink m_notes;
    std::unique_ptr<uitest::WindowRig> m_rig;
    // Declared after the rig, whose services it uses, so it is destroyed first.
    std::unique_ptr<DesktopWindows> m_windows;

    // The callback at the end, with which the program would be ended, does nothing here.
    ProgramContext context()
    {
        return ProgramContext{m_rig->services, m_reminders, m_contacts, m_notes, m_countdown, m_silentActions, [] {}};
    }

private slots:
    void initTestCase()
    {
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    void init()
    {
        // The rig comes first because context() reads its services. Replacing the earlier test's
        // rig is possible here since cleanup has already destroyed the windows that used it.
        m_rig = std::make_unique<uitest::WindowRig>(*m_skin, m_clock);
        m_windows = std::make_unique<DesktopWindows>();
        m_windows->Attach(context());
    }

    void cleanup()
    {
        // The view belongs to the window owner, so it is detached before the owner goes; otherwise
        // the countdown would keep a dangling pointer.
        m_countdown.setView(nullptr);
        m_windows.reset();
    }

    void theSplashShowsTheMainWindowAtItsFifthTick()
    {
        const auto mainShown = [this] { return m_windows->Main() && m_windows->Main()->isVisible(); };
        m_windows->OpenSplash();
        SplashWindow* splash = m_windows->Splash();
        QVERIFY(m_windows->IsSplashMode());
        QVERIFY(splash && splash->isVisible() && splash->IsTimerRunning());
        QCOMPARE(splash->VersionLabel()->text(), QStringLiteral("8.6"));
        // Clicks are ignored while it is a splash.
        splash->BackgroundBox()->canvasReleased(Qt::LeftButton, QPoint(200, 100));
        QVERIFY(splash->isVisible());
        // One tick short of SplashTicks there must be no main window at all, not merely a hidden
        // one. The next tick makes it, shows it and ends the splash mode.
        for (int tick = 1; tick < SplashWindow::SplashTicks; ++tick)
            splash->Tick();
        QVERIFY(!m_windows->Main());
        splash->Tick();
        QVERIFY(mainShown());
        QVERIFY(!m_windows->IsSplashMode());
        // The splash goes away through the event loop, so the check waits instead of looking at
        // once.
        QTRY_VERIFY(!m_windows->Splash());
    }

    void aboutDuringTheSplashStopsItsCountAndClosesOnALeftClick()
    {
        m_windows->OpenSplash();
        // Asking for the about window while the splash is up ends the splash mode, so the start
        // must not go on from here by itself.
        m_windows->OpenAbout();
        SplashWindow* about = m_windows->Splash();
        QVERIFY(!m_windows->IsSplashMode());
        QVERIFY(!about->IsTimerRunning());
        // More ticks than the splash needs, called directly, must no longer bring up the main
        // window.
        for (int tick = 0; tick < 6; ++tick)
            about->Tick();
        QVERIFY(!m_windows->Main());
        // Only the left button closes the about window.
        about->BackgroundBox()->canvasReleased(Qt::RightButton, QPoint(200, 100));
        QVERIFY(about->isVisible());
        about->BackgroundBox()->canvasReleased(Qt::LeftButton, QPoint(200, 100));
        QTRY_VERIFY(!m_windows->Splash());
    }

    void eachWindowIsMadeOnceAndMadeAgainAfterItCloses()
    {
        m_windows->OpenDigitalClock();
        m_windows->OpenHelp();
        m_windows->OpenMinimisedNotice();
        // A QPointer turns null when its window is deleted, which lets the test see the deletion
        // below.
        QPointer<DigitalClock> clock = m_windows->ClockWindow();
        QVERIFY(clock && clock->isVisible() && m_windows->IsDigitalClockOpen());
        QVERIFY(m_windows->Help() && m_windows->Help()->isVisible());
        QVERIFY(m_windows->Notice() && m_windows->Notice()->isVisible());
        // Opening the clock is remembered in the settings at once.
        QCOMPARE(m_rig->setting("szck", "szckxs"), QStringLiteral("1"));

        m_windows->OpenDigitalClock();
        QCOMPARE(m_windows->ClockWindow(), clock.data());

        QSignalSpy closed(m_windows.get(), &DesktopWindows::clockClosed);
        m_windows->CloseDigitalClock();
        // The signal has arrived by the time the call returns, while the window itself is deleted
        // later.
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!clock);
        QVERIFY(!m_windows->IsDigitalClockOpen());
        m_windows->OpenDigitalClock();
        QVERIFY(m_windows->ClockWindow() && m_windows->ClockWindow() != nullptr);
    }

    void thePopupIsMadeAtTheFirstArrivalAndLastsTheRun()
    {
        // An owner that was never attached has nothing to build a window with: opening the popup
        // just empties its queue, so reminders do not pile up.
        DesktopWindows unattached;
        unattached.Popup().popupQueue().append(ReminderRecord{});
        unattached.Popup().open();
        QVERIFY(unattached.Popup().popupQueue().isEmpty());
        QVERIFY(!unattached.PopupWindow());

        PopupHandOver& popup = m_windows->Popup();
        QVERIFY(!m_windows->PopupWindow());
        popup.popupQueue().append(ReminderRecord{});
        popup.open();
        ReminderPopup* window = m_windows->PopupWindow();
        QVERIFY(window);
        QVERIFY(popup.isOpen());
        // A second arrival goes to the same open window, and showing the newest moves it to the
        // last entry, hence 2/2.
        popup.popupQueue().append(ReminderRecord{});
        popup.ShowNewestReminder();
        QCOMPARE(window->CountShown(), QStringLiteral("2/2"));

        // Closing empties the queue but keeps the window object, so the next arrival shows 1/1 in
        // the same window.
        window->close();
        QVERIFY(!popup.isOpen());
        QVERIFY(popup.popupQueue().isEmpty());
        popup.popupQueue().append(ReminderRecord{});
        popup.open();
        QCOMPARE(m_windows->PopupWindow(), window);
        QCOMPARE(window->CountShown(), QStringLiteral("1/1"));

        m_windows->DestroyAll();
        QVERIFY(!m_windows->PopupWindow());
        // The hand-over object outlives the windows and may still be called after the exit, but it
        // must not make a new popup.
        popup.popupQueue().append(ReminderRecord{});
        popup.open();
        QVERIFY(!m_windows->PopupWindow());
    }

    void theCountdownWindowIsMadeWhenTheFirstCountdownStarts()
    {
        // Giving the countdown its view makes no window yet; the first start does.
        m_countdown.setView(&m_windows->ShutdownCountdownView());
        QVERIFY(!m_windows->CountdownShown());
        QVERIFY(m_countdown.start(CountdownAction::ShutDown, 30, false));
        QVERIFY(m_windows->CountdownShown() && m_windows->CountdownShown()->isVisible());
        // Closing the window cancels the countdown.
        m_windows->CountdownShown()->close();
        QVERIFY(!m_countdown.isCounting());
    }

    void theExitDestroysWhatIsOpenAndNothingOpensAfterIt()
    {
        m_windows->OpenDigitalClock();
        m_windows->OpenHelp();
        m_windows->OpenAbout();
        m_windows->DestroyAll();
        QVERIFY(!m_windows->ClockWindow());
        QVERIFY(!m_windows->Help());
        QVERIFY(!m_windows->Splash());
        // Destroyed, not closed: the clock opens again at the next start.
        QCOMPARE(m_rig->setting("szck", "szckxs"), QStringLiteral("1"));

        // After DestroyAll the open calls do nothing, so a late request cannot bring a window back
        // during the exit.
        m_windows->OpenDigitalClock();
        m_windows->OpenHelp();
        QVERIFY(!m_windows->ClockWindow());
        QVERIFY(!m_windows->Help());
    }
};

QTEST_MAIN(DesktopWindowsTest)
#include "DesktopWindowsTest.moc"
