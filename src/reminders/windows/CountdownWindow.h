#pragma once

#include "reminders/engine/firing/CountdownView.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
// SkinnedWindow.h needs AnimationBox complete.
#include "ui/AnimationBox.h"
#include "ui/SkinnedWindow.h"

#include <QTimer>

namespace tavrin {

class PictureButton;
class TransparentLabel;

// The countdown before a shutdown, restart or log-off (450 × 280): what will happen, the
// seconds left, and a cancel button. Its own one-second timer (时钟1) shows the seconds
// the countdown has left and closes the window once the countdown is over. Closing it,
// by either button or any other way, cancels a countdown that has not finished.
class CountdownWindow final : public SkinnedWindow, public CountdownView
{
    Q_OBJECT

public:
    static constexpr int Width = 450;
    static constexpr int Height = 280;

    CountdownWindow(SkinSession& session, ShutdownCountdown& countdown, QWidget* parent = nullptr);
    ~CountdownWindow() override;

    // Shows the countdown as it starts.
    void open() override;

    // One tick of 时钟1.
    void tick();

    // "离关机时间还有：", "离注销时间还有：" or "离重启时间还有：".
    static QString ActionText(CountdownAction action);

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool IsDragPoint(QPoint boxPosition) const override;

private:
    void windowGone();

    ShutdownCountdown& m_countdown;
    TransparentLabel* m_title;        // 标题标签
    TransparentLabel* m_actionLabel;  // 标签2
    TransparentLabel* m_secondsLabel; // 标签1
    TransparentLabel* m_unitLabel;    // 透明标签3
    PictureButton* m_cancelButton;    // 图形按钮1
    PictureButton* m_closeButton;     // 关闭按钮
    QTimer m_clock;                   // 时钟1
};

} // namespace tavrin
