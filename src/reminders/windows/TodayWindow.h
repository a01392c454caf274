#pragma once

#include "reminders/engine/ReminderRecord.h"
#include "reminders/engine/ShownDay.h"
#include "ui/SkinnedWindow.h"
#include "ui/WindowServices.h"
#include "ui/list/DrawnList.h"
#include "ui/list/DrawnListRows.h"

#include <QStringList>
#include <QTimer>

#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;

namespace tavrin {

class AnimationBox;
class DrawnListDriver;
class PictureButton;
class ReminderManager;
class TransparentLabel;

// "今天提醒": the reminders of one day (today unless the user steps away) at the lower right
// of the screen, as a list or as a one-line strip in which they scroll past. A desktop
// accessory: no taskbar entry, never takes the focus.
class TodayWindow final : public SkinnedWindow, private DrawnListRows
{
    Q_OBJECT

public:
    static constexpr int Width = 480;
    static constexpr int ListHeight = 360;
    static constexpr int StripHeight = 32;
    // The top moves by this much between the styles, so the lower edge stays nearly put.
    static constexpr int StyleShift = 313;
    static constexpr int ScrollIntervalMs = 60;
    static constexpr int ScrollPauseTicks = 40;
    static constexpr int RefreshIntervalMs = 1000;

    TodayWindow(const WindowServices& services, ReminderManager& reminders);
    ~TodayWindow() override;

    // Loads the shown day again and draws from the first row.
    void Refresh();
    void ShowDate(DateTime date);
    void StepDays(int days);
    void ShowRelativeToToday(int days);

    void SetListStyle();
    void SetStripStyle();
    bool IsStripStyle() const { return m_strip; }
    void SetOpacityPercent(int percent);
    void ToggleOnTop();
    void ToggleRememberPosition();
    void ToggleHideWhenEmpty();
    void ConfirmPassword();

    // The timers' work, one tick at a time.
    void RefreshTick();
    void ScrollTick();

    DateTime ShownDate() const { return m_day.Date(); }
    const ReminderList& DayReminders() const { return m_reminders; }
    QString TitleText() const;
    QString DateText() const;
    // The two strip texts as shown (without the ids).
    QStringList StripTexts() const;
    bool IsCovered() const;
    DrawnList& List() { return m_list; }
    AnimationBox* ListBox() const { return m_listBox; }
    QMenu* Menu() const { return m_menu; }
    QLineEdit* PasswordBox() const { return m_password; }

signals:
    // A double click on a row (onlyIfOpen false), or a click while the content window is open.
    void contentRequested(int32_t id, bool onlyIfOpen);
    // "月历" or the date label: the date picker, starting at the shown date, below that point.
    void datePickerRequested(QPoint globalAt, tavrin::DateTime shown);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void OnSkinApplied() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RecordCount() const override { return static_cast<int>(m_reminders.size()); }
    void FillRow(DrawnList& list, int row, int record) override;

    void paint();
    void buildList();
    void loadDay();
    void placeAtLowerRight();
    QPoint lowerRight(QSize size) const;
    QPoint withinScreen(QPoint topLeft, QSize size) const;
    void buildStripEntries();
    void setStripText(int which, int y, int entry);
    void updateCover();
    void applyOnTop(bool onTop);
    void readSettings();
    TransparentLabel* addLink(const QString& text, int x);

    WindowServices m_services;
    ReminderManager& m_manager;
    ShownDay m_day;
    ReminderList m_reminders;
    int m_first = 1;
    bool m_strip = false;

    TransparentLabel* m_title;
    TransparentLabel* m_dateLabel;
    TransparentLabel* m_calendarLink = nullptr;
    QList<QPair<TransparentLabel*, std::function<void()>>> m_links;
    AnimationBox* m_listBox;
    DrawnList m_list;
    std::unique_ptr<DrawnListDriver> m_driver;
    bool m_contentOpen = false;

    AnimationBox* m_stripBox;
    QStringList m_stripEntries;
    int m_stripTexts[2] = { 0, 0 };
    int m_stripEntryOf[2] = { 0, 0 };
    int m_pause = 0;
    QTimer m_scroll;
    QTimer m_refresh;

    QWidget* m_cover;
    QLineEdit* m_password;
    QCheckBox* m_onlyOnce;
    // The password was given here without the only-once option.
    bool m_coverLifted = false;

    QMenu* m_menu;
    QAction* m_listAction;
    QAction* m_stripAction;
    QAction* m_onTopAction;
    QAction* m_rememberAction;
    QAction* m_hideWhenEmptyAction;
    int m_changesTicket = 0;

public:
    // The owner tells the window whether the content window is open (single clicks feed it).
    void SetContentWindowOpen(bool open) { m_contentOpen = open; }
};

} // namespace tavrin
