#pragma once

#include "ui/AnimationBox.h"
#include "ui/DrawnElementSet.h"
#include "ui/SkinnedWindow.h"

#include <QTimer>

namespace tavrin {

class TransparentLabel;

// The splash and about window (400 × 200) with the version "8.6". As the splash of a manual
// start it counts five ticks of its timer (时钟1) and then hands over to the main window;
// clicks are ignored meanwhile. Opened from "关于" it has no timer and closes on a click.
class SplashWindow final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 400;
    static constexpr int Height = 200;
    static constexpr int SplashTicks = 5;

    explicit SplashWindow(SkinSession& session, QWidget* parent = nullptr);

    // Splash mode: the timer runs at 1000 ms.
    void OpenSplash();
    // About mode: clears splash mode and stops the timer.
    void OpenAbout();
    // One tick of 时钟1.
    void Tick();

    bool IsSplashMode() const { return m_splashMode; }
    int Ticks() const { return m_ticks; }
    bool IsTimerRunning() const { return m_timer.isActive(); }
    TransparentLabel* VersionLabel() const { return m_version; }

signals:
    // The fifth tick of the splash: time to show the main window.
    void splashEnded();

protected:
    bool IsDragPoint(QPoint boxPosition) const override;
    void OnSkinApplied() override;

private:
    void paint();
    void addFace();
    void centre();
    void onReleased(Qt::MouseButton button);

    DrawnElementSet m_face;
    TransparentLabel* m_version; // 版本标签
    QTimer m_timer;              // 时钟1
    int m_clickHint = 0;
    int m_ticks = 0;
    bool m_splashMode = false;
};

} // namespace tavrin
