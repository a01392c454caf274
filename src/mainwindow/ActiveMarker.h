#pragma once

#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

namespace tavrin {

// 选中动画: the small animated bar under the navigation button of the shown panel, nine
// frames of a light running along it, played in a loop with a pause on the last frame.
class ActiveMarker final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Width = 38;
    static constexpr int Height = 4;
    static constexpr int FrameCount = 9;
    static constexpr int FrameDelay = 100;
    static constexpr int LastFrameDelay = 500;

    explicit ActiveMarker(QWidget* parent);

    int Frame() const { return m_frame; }
    static QImage DrawFrame(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void advance();

    QList<QImage> m_frames;
    QTimer m_timer;
    int m_frame = 0;
};

} // namespace tavrin
