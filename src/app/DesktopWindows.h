#pragma once

#include "PopupOnDemand.h"
#include "ProgramContext.h"
#include "ProgramWindows.h"
#include "SplashWindow.h"

#include "ListPanelLink.h"
#include "NoProgramWindows.h"

#include "mainwindow/MainWindow.h"
#include "reminders/windows/ReminderContentWindow.h"
#include "reminders/windows/TodayWindow.h"
#include "ui/clock/DigitalClock.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/MinimisedNotice.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace tavrin {

class CountdownOnDemand;
class CountdownWindow;
class MainWindowLinks;
class ReminderEditor;
class ReminderPopup;

// The owner of every window: each is made the first time it is needed, handed the services
// it works with, and destroyed in the exit order. Windows that are not built yet (the
// contact and note lists) answer as absent.
class DesktopWindows final : public QObject, public ProgramWindows
{
    Q_OBJECT

public:
    DesktopWindows();
    ~DesktopWindows() override;

    void Attach(const ProgramContext& context) override;

    void CreateMainWindow() override;
    bool IsMainWindowVisible() const override;
    void ShowMainWindow() override;
    void ShowMainWindowCentred() override;
    bool RunCloseCommand() override;

    void OpenSplash() override;
    bool IsSplashMode() const override;
    void OpenAbout() override;
    void OpenHelp() override;
    void OpenMinimisedNotice() override;
    void OpenDigitalClock() override;
    void CloseDigitalClock() override;
    bool IsDigitalClockOpen() const override;

    void OpenTodayWindow() override;
    // The reminder in "提醒内容", opening it when onlyIfOpen is false.
    void ShowReminderContent(int32_t id, bool onlyIfOpen);
    void AddReminder() override;
    void OpenReminderEditor(int32_t id, bool copy) override;
    void ReloadLists(DataFile file) override;

    PopupHandOver& Popup() override { return m_popup; }
    ReminderListPanelHook& ListPanel() override { return m_listPanel; }
    CountdownView& ShutdownCountdownView() override;

    void DestroyAll() override;

    // The windows as they are now; null when not open.
    MainWindow* Main() const { return m_main; }
    SplashWindow* Splash() const { return m_splash; }
    DigitalClock* ClockWindow() const { return m_clock; }
    HelpWindow* Help() const { return m_help; }
    MinimisedNotice* Notice() const { return m_notice; }
    // The reminder editor, once it was opened.
    ReminderEditor* Editor() const;
    TodayWindow* Today() const { return m_today; }
    ReminderContentWindow* Content() const { return m_content; }
    // The countdown window, once a countdown has started.
    CountdownWindow* CountdownShown() const;
    // The reminder pop-up, once a reminder has arrived.
    ReminderPopup* PopupWindow() const { return m_popup.Window(); }

signals:
    // The digital clock has closed, by its menu or otherwise.
    void clockClosed();

private:
    // Makes the window in the slot the first time, closed windows deleting themselves.
    template <typename Window, typename... Args> Window* ensure(QPointer<Window>& slot, Args&&... args);
    bool canOpen() const;
    // The main window, made now if it is not there yet; null once the windows are gone.
    MainWindow* ensureMain();
    // The drop-down calendar under a point of its owner; a picked day goes to picked.
    void openDatePicker(QWidget* owner, QPoint globalAt, DateTime shown, std::function<void(DateTime)> picked);
    SplashWindow* splash();

    std::optional<ProgramContext> m_context;
    bool m_destroyed = false;
    // Stands in for what is not built.
    NoProgramWindows m_absent;
    PopupOnDemand m_popup;
    std::unique_ptr<CountdownOnDemand> m_countdown;
    std::unique_ptr<MainWindowLinks> m_mainLinks;
    ListPanelLink m_listPanel;
    QPointer<MainWindow> m_main;
    QPointer<SplashWindow> m_splash;
    QPointer<DigitalClock> m_clock;
    QPointer<HelpWindow> m_help;
    QPointer<MinimisedNotice> m_notice;
    QPointer<ReminderEditor> m_editor;
    QPointer<TodayWindow> m_today;
    QPointer<ReminderContentWindow> m_content;
};

} // namespace tavrin
