#pragma once

#include "PanelEntry.h"

#include "ui/SkinnedWindow.h"
#include "ui/WindowServices.h"

#include <QMap>
#include <QPointer>

#include <vector>

namespace tavrin {

class ActiveMarker;
class MainMenu;
class MainWindowActions;
class PanelArea;
class PictureButton;
class TransparentLabel;

// The program's visible window (1100 × 728): the title-bar buttons, the navigation row, the
// panel area with one panel shown at a time, the status and version labels, the menu tip
// and the menu 菜单2. It chooses sections with their password rules and hides itself when
// minimised; it is made once and lives until the program ends.
class MainWindow final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 1100;
    static constexpr int Height = 728;
    static constexpr int PanelTop = 116;
    static constexpr const char16_t* Title = u"Tavrin";
    static constexpr const char16_t* LoggedInTitle = u"Tavrin (已登录)";
    static constexpr const char16_t* PasswordPanelName = u"密码验证";
    static constexpr const char16_t* CalendarPanelName = u"月历窗口";
    static constexpr const char16_t* CloseSection = u"关闭";
    static constexpr const char16_t* CloseQuestion = u"是否真的要关闭退出？";

    // Makes the window hidden, with every panel of the list as a hidden child of the panel
    // area, and shows the reminder list as a click on its button would.
    MainWindow(const WindowServices& services, MainWindowActions& actions, std::vector<PanelEntry> panels);
    ~MainWindow() override;

    // The panel area (1096 × 588 at (2, 116)).
    static QRect PanelGeometry() { return { 2, PanelTop, Width - 4, Height - 140 }; }
    // Top left on a screen: centred, never above the top of the available area.
    static QPoint PlaceOnScreen(const QRect& screen, const QRect& available, int taskbarHeight);

    // Hides every panel, then shows the named one with its status text and marker.
    void ShowPanel(const QString& name);
    // A click on the button of the section (navigation row or skin button).
    void ChooseSection(const QString& section);
    // The calendar button: the current section stays.
    void ShowCalendar();
    // The close button: the question when logged in, else the password panel.
    void RunCloseCommand();
    void Minimise();
    // The tray's "添加定时提醒": the reminders button's password rules for the list and for
    // adding; one right password shows the list and then adds.
    void AddReminderFromTray();
    // 菜单2's "退出登录".
    void LogOut();
    // The menu button: takes the tip away, then pops up the menu at the point.
    void OpenMenu(QPoint globalPosition);
    void PlaceCentred();
    // Visible, normal and in front.
    void Present();

    bool IsPanelShown(const QString& name) const;
    // The named panel, made now when it was not yet; null for a name without a panel.
    QWidget* Panel(const QString& name);
    // The name of the panel shown; empty when none.
    QString ShownPanel() const;
    QString StatusText() const;
    QString TitleText() const;
    PanelArea* Area() const { return m_area; }
    MainMenu* Menu() const { return m_menu; }
    PictureButton* Button(const QString& name) const;
    PictureButton* MenuTip() const { return m_tip; }
    ActiveMarker* Marker() const { return m_marker; }

protected:
    void OnSkinApplied() override;
    void showEvent(QShowEvent* event) override;
    bool IsDragPoint(QPoint boxPosition) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureButton* addButton(const QString& name, const QString& tag, const QRect& place);
    void paint();
    QWidget* makePanel(const PanelEntry& entry);
    void showTitle();
    void hideMenuTip();
    void showMenuTicks();

    WindowServices m_services;
    MainWindowActions& m_actions;
    std::vector<PanelEntry> m_entries;
    // The panels made so far: each is made when first shown or asked for.
    QMap<QString, QPointer<QWidget>> m_panels;
    QMap<QString, PictureButton*> m_buttons;
    // The face is painted at the first showing: a window that stays hidden decodes no picture.
    bool m_facePainted = false;
    // The panel chosen before the first showing, made at it.
    QString m_panelAtShowing;
    PanelArea* m_area;
    TransparentLabel* m_title;
    TransparentLabel* m_status;
    TransparentLabel* m_version;
    PictureButton* m_tip;
    ActiveMarker* m_marker;
    MainMenu* m_menu;
};

} // namespace tavrin
