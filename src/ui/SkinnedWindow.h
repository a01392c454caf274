#pragma once

#include "SkinEngine.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace tavrin {

class AnimationBox;
class SkinSession;

// A borderless window painted from the skin: it carries the three skin boxes
// (背景动画框 over the whole window, 按钮动画框 and 子窗口背景动画框 hidden), its own
// SkinEngine, and drags by a left press on its top 50 pixels. It repaints itself when the
// user applies a new background or transparency.
class SkinnedWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DragBandHeight = 50;

    explicit SkinnedWindow(SkinSession& session, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint);
    ~SkinnedWindow() override;

    AnimationBox* BackgroundBox() const { return m_background; }
    AnimationBox* WorkBox() const { return m_work; }
    AnimationBox* ChildBackgroundBox() const { return m_childBackground; }
    SkinEngine::Boxes Boxes() { return {this, m_background, m_work, m_childBackground}; }
    SkinEngine& Skin() { return m_skin; }
    SkinSession& Session() { return m_session; }

    // Paints the whole window with the session's background and transparency. The panel
    // area defaults to (0, 50) over the width and the height less 74.
    void PaintSkin(const QRect& panelArea = {}, const SkinEngine::PaintOptions& options = {});
    // Where a close button of the given size sits: 3 pixels from the right, 3 from the top.
    QPoint CloseButtonPosition(const QSize& buttonSize) const;
    QRect DefaultPanelArea() const { return {0, 50, width(), height() - 74}; }

    // Starts a window drag as a press on a title bar would.
    void StartDrag(QPoint globalPosition);

protected:
    // Called after the session applied a new skin; repaints with the last panel area.
    virtual void OnSkinApplied();
    // Whether a left press at this box position drags the window.
    virtual bool IsDragPoint(QPoint boxPosition) const;

private:
    void onCanvasPressed(Qt::MouseButton button, QPoint position);
    void onCanvasMoved(QPoint position, Qt::MouseButtons buttons);

    SkinSession& m_session;
    SkinEngine m_skin;
    AnimationBox* m_background;
    AnimationBox* m_work;
    AnimationBox* m_childBackground;
    QRect m_panelArea;
    SkinEngine::PaintOptions m_options;
    bool m_painted = false;
    bool m_manualDrag = false;
    QPoint m_dragOffset;
};

} // namespace tavrin
