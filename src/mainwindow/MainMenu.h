#pragma once

#include <QMenu>

#include <array>

class QAction;

namespace tavrin {

// 菜单2, popped up by the main window's menu button: today's window, the list font size
// and list style (each a group of which exactly one item is ticked), the digital clock
// (ticked while it is open), about and "退出登录".
class MainMenu final : public QMenu
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> FontSizes{9, 10, 11};

    explicit MainMenu(QWidget* parent);

    // Ticks the item of the size; none when the size has no item.
    void ShowFontSize(int size);
    // 1 multi-line, 0 single-line.
    void ShowStyle(int style);
    void ShowClockOpen(bool open);

    // The item with that text anywhere in the menu and its submenus; nullptr when none.
    QAction* Item(const QString& text) const;

signals:
    void todayWindowRequested();
    void fontSizeChosen(int size);
    void styleChosen(int style);
    void clockToggled();
    void aboutRequested();
    void logOutRequested();

private:
    std::array<QAction*, 3> m_fontSizes{};
    QAction* m_multiLine = nullptr;
    QAction* m_singleLine = nullptr;
    QAction* m_clock = nullptr;
};

} // namespace tavrin
