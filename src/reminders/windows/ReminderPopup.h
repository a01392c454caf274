#pragma once

#include "PopupReminders.h"

// SkinnedWindow.h needs AnimationBox complete.
#include "ui/AnimationBox.h"
#include "ui/SkinnedWindow.h"
#include "ui/WindowServices.h"

#include <QTimer>

class QFrame;
class QLineEdit;
class QMenu;
class QAction;

namespace tavrin {

class PictureButton;
class PopupPasswordPanel;
class PopupQueue;
class ReminderListPanelHook;
class ReminderManager;
class SilentActions;
class TransparentLabel;

// The window in which fired reminders reach the user (480 × 350): one queued reminder at a
// time with its title line by line and its content a page at a time, the time it was set
// for, its mode and whether this is the advance notice. On arrival it plays the reminder's
// music and opens its program and web page. The user snoozes, pauses or resumes it, pages
// through the queue, or closes the window, which empties the queue. The window is made
// once and hidden when closed; it shows on top without taking the keyboard focus.
class ReminderPopup final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 480;
    static constexpr int Height = 350;

    ReminderPopup(const WindowServices& services, ReminderManager& reminders, SilentActions& actions,
        ReminderListPanelHook& listPanel, PopupQueue& queue, QWidget* parent = nullptr);
    ~ReminderPopup() override;

    // Opens on the queue's newest reminder (the queue holds at least one).
    void Open();
    bool isOpen() const { return isVisible(); }
    // Shows the newest queued reminder and runs its arrival actions.
    void ShowNewestReminder();
    // Shows the queued reminder at the position (moved into the queue), no arrival actions.
    void ShowReminderAt(int position);

    // The user's commands, as the buttons and menus run them.
    void Previous();
    void Next();
    void MoveTitleLine(int step);
    void MovePage(int step);
    void Acknowledge(); // 确定
    void SetStatus(int32_t mode); // 临时暂停 2, 永久暂停 1, 恢复 0
    void ToggleOnTop();
    void ToggleKeepPosition();
    // One second of the auto-close countdown (时钟2).
    void CountdownTick();
    // The snooze minutes as typed or chosen.
    void SetSnoozeText(const QString& text);
    void ShowSnoozeEdit();

    const PopupReminders& Reminders() const { return m_model; }
    QString SnoozeText() const;
    QString TitleLineShown() const;
    QString PageShown() const;
    QString CountShown() const;
    QString StyleShown() const;
    bool IsCovered() const;
    PopupPasswordPanel* PasswordPanel() const { return m_passwordPanel; }
    bool IsOnTop() const;
    QMenu* PauseMenu() const { return m_pauseMenu; }
    QMenu* WindowMenu() const { return m_windowMenu; }
    bool AreTitleArrowsShown() const;
    bool ArePageArrowsShown() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsDragPoint(QPoint boxPosition) const override;
    void OnSkinApplied() override;

private:
    void build();
    void showCurrent();
    void showTitleAndPage();
    void showStyle();
    void runArrivalActions(const ReminderRecord& reminder);
    void restartCountdown();
    void updateTitle();
    void placeWindow();
    void setOnTop(bool on);
    void hideSnoozeEdit();
    void showMessage(const QString& text);
    void afterMessage();
    void updateCover();
    bool isCoverNeeded() const;
    QFont listFont() const;
    PopupReminders::Writer writer();

    WindowServices m_services;
    ReminderManager& m_reminders;
    SilentActions& m_actions;
    ReminderListPanelHook& m_listPanel;
    PopupQueue& m_queue;
    PopupReminders m_model;

    TransparentLabel* m_title = nullptr; // 标题标签
    PictureButton* m_closeButton = nullptr; // 关闭按钮
    PictureButton* m_minimiseButton = nullptr; // 最小化按钮
    PictureButton* m_menuButton = nullptr; // 菜单按钮
    PictureButton* m_okButton = nullptr; // 确定按钮
    PictureButton* m_previousButton = nullptr; // 上一页按钮
    PictureButton* m_nextButton = nullptr; // 下一页按钮
    PictureButton* m_pauseButton = nullptr; // 暂停提醒按钮
    QFrame* m_titleFrame = nullptr; // 提醒标题框
    QFrame* m_contentFrame = nullptr; // 提醒内容框
    TransparentLabel* m_titleText = nullptr; // 提醒标题
    TransparentLabel* m_contentText = nullptr; // 提醒内容
    PictureButton* m_titleUp = nullptr; // 提醒标题上滑按钮
    PictureButton* m_titleDown = nullptr; // 提醒标题下滑按钮
    PictureButton* m_pageUp = nullptr; // 文本上滑按钮
    PictureButton* m_pageDown = nullptr; // 文本下滑按钮
    TransparentLabel* m_countLabel = nullptr; // 记录数标签
    TransparentLabel* m_countText = nullptr; // 记录数内容
    TransparentLabel* m_style = nullptr; // 提醒样式标签
    TransparentLabel* m_clockLabel = nullptr; // 时间标签
    TransparentLabel* m_timeLabel = nullptr; // 提醒时间标签
    TransparentLabel* m_modeLabel = nullptr; // 提醒方式标签
    QFrame* m_snoozeFrame = nullptr; // 再次提醒框
    TransparentLabel* m_snoozeText = nullptr; // 再次提醒内容
    PictureButton* m_dropButton = nullptr; // 下拉按钮
    QLineEdit* m_snoozeEdit = nullptr; // 再次提醒内容框 in 外形框1
    QMenu* m_snoozeList = nullptr; // 再次提醒内容组合框's list
    PopupPasswordPanel* m_passwordPanel = nullptr;
    QMenu* m_windowMenu = nullptr; // 菜单
    QMenu* m_pauseMenu = nullptr; // 菜单1
    QAction* m_onTopAction = nullptr;
    QAction* m_keepPositionAction = nullptr;
    QTimer m_clock; // 时钟1
    QTimer m_autoClose; // 时钟2

    // A message shown from a handler runs its own event loop: while it is open the
    // countdown waits and arrivals are held back, so nothing moves under the handler.
    int m_messageDepth = 0;
    bool m_arrivalHeld = false;
    bool m_placed = false;
};

} // namespace tavrin
