#pragma once

#include "ui/AnimationBox.h"
#include "ui/DrawnElementSet.h"
#include "ui/SkinnedWindow.h"
#include "ui/WindowServices.h"

#include <QByteArray>
#include <QList>
#include <QTimer>

#include <array>

class QAction;
class QMenu;

namespace tavrin {

class Clock;

// The desktop digital clock (119 × 51): HH:MM:SS in the skin's digit pictures on its own
// canvas (动画框1), with a menu for its opacity, always-on-top and closing. It remembers its
// place, opacity and always-on-top in config.ini, and whether it was open at the last exit.
// A desktop accessory: no taskbar entry, and opening it leaves the keyboard focus alone.
class DigitalClock final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 119;
    static constexpr int Height = 51;
    static constexpr int DigitTop = 16;
    static constexpr int OpaqueAlpha = 255;
    static constexpr int LowestAlpha = 25;

    // Runs the creation steps: pictures, elements, painting, placement, opacity, on-top,
    // szckxs = 1 and the first time shown. The caller shows the window.
    explicit DigitalClock(const WindowServices& services, QWidget* parent = nullptr);
    ~DigitalClock() override;

    // szckck/tmd as an alpha: 255 when empty or outside 25 … 255.
    static int AlphaFromSetting(const QString& text);
    // The menu's "10" … "100": 25 per step, 255 for "100".
    static int AlphaForPercent(int percent);
    // The digit picture for a digit: index d for 1 … 9 and 10 for 0, as named in the skin.
    static QString DigitItem(int digit);

    void ShowTime();
    // The menu's actions.
    void SetAlphaPercent(int percent);
    void SetKeepOnTop(bool onTop);
    void CloseFromMenu();

    bool KeepsOnTop() const;
    QMenu* Menu() const { return m_menu; }
    QAction* KeepOnTopAction() const { return m_keepOnTop; }
    AnimationBox* FaceBox() const { return m_face; }
    const DrawnElementSet& Elements() const { return m_elements; }
    // Element ids of the hour, minute and second digits, tens first.
    const std::array<int, 6>& DigitElements() const { return m_digits; }

signals:
    // The clock has closed, by its menu or otherwise.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void OnSkinApplied() override;

private:
    void buildMenu();
    void loadPictures();
    void addElements();
    void place(int taskbarHeight);
    void armTimer();
    void onFacePressed(Qt::MouseButton button, QPoint position);
    void onFaceMoved(QPoint position, Qt::MouseButtons buttons);

    LiveSettings& m_settings;
    const Clock& m_clock;
    AnimationBox* m_face; // 动画框1
    DrawnElementSet m_elements;
    QList<QByteArray> m_pictures; // index 1 … 11; 0 unused
    std::array<int, 6> m_digits{};
    int m_topBorder = 0;
    QMenu* m_menu;
    QAction* m_keepOnTop = nullptr;
    QTimer m_timer;
    bool m_placed = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace tavrin
