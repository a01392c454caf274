/*
 * Keeps a window painted from the session's skin and lets the user drag it by its face. PaintSkin
 * remembers the area and options it was given, so that OnSkinApplied can repeat the same painting
 * when the session announces a new skin. A left press on the background box goes through
 * IsDragPoint to StartDrag, which hands the move to the window system or, failing that, leaves it
 * to onCanvasMoved.
 */
#include "SkinnedWindow.h"

#include "AnimationBox.h"
#include "SkinSession.h"

#include <QWindow>

namespace tavrin {

SkinnedWindow::SkinnedWindow(SkinSession& session, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_session(session)
    , m_skin(session)
    , m_background(new AnimationBox(this))
    , m_work(new AnimationBox(this))
    , m_childBackground(new AnimationBox(this))
{
    setProperty("tavrinSkinRoot", true);
    m_background->setObjectName(QStringLiteral("背景动画框"));
    m_work->setObjectName(QStringLiteral("按钮动画框"));
    m_childBackground->setObjectName(QStringLiteral("子窗口背景动画框"));
    m_work->setGeometry(-20, -20, 10, 10);
    m_work->hide();
    m_childBackground->hide();
    m_background->lower();

    connect(m_background, &AnimationBox::canvasPressed, this, &SkinnedWindow::onCanvasPressed);
    connect(m_background, &AnimationBox::canvasMoved, this, &SkinnedWindow::onCanvasMoved);
    connect(m_background, &AnimationBox::canvasReleased, this, [this] { m_manualDrag = false; });
    connect(&m_session, &SkinSession::applied, this, &SkinnedWindow::OnSkinApplied);
}

SkinnedWindow::~SkinnedWindow()
{
    m_skin.ReleasePainter();
}

void SkinnedWindow::PaintSkin(const QRect& panelArea, const SkinEngine::PaintOptions& options)
{
    // A null area is resolved here, so the repaint after a skin change reuses this rectangle even
    // if the window's size has changed since.
    m_panelArea = panelArea.isNull() ? DefaultPanelArea() : panelArea;
    m_options = options;
    m_painted = true;
    m_skin.PaintWindow(Boxes(), m_panelArea, m_session.Background(), m_session.Transparency(), m_options);
}

QPoint SkinnedWindow::CloseButtonPosition(const QSize& buttonSize) const
{
    return {width() - buttonSize.width() - 3, 3};
}

void SkinnedWindow::OnSkinApplied()
{
    if (m_painted)
        PaintSkin(m_panelArea, m_options);
}

bool SkinnedWindow::IsDragPoint(QPoint boxPosition) const
{
    if (boxPosition.y() >= DragBandHeight)
        return false;
    // Frame lines, the icon and the content rectangle belong to the window's face; any
    // other object under the pointer is a control of its own.
    const int id = m_background->ObjectAt(boxPosition);
    return id == 0 || m_skin.FrameElements().Element(id) != nullptr;
}

void SkinnedWindow::StartDrag(QPoint globalPosition)
{
    // startSystemMove returns false where the platform can't move the window itself. Only then is
    // the pointer's distance from the frame's corner kept for a manual drag.
    if (QWindow* handle = window()->windowHandle(); handle && handle->startSystemMove())
        return;
    m_manualDrag = true;
    m_dragOffset = globalPosition - window()->frameGeometry().topLeft();
}

void SkinnedWindow::onCanvasPressed(Qt::MouseButton button, QPoint position)
{
    if (button == Qt::LeftButton && IsDragPoint(position))
        StartDrag(m_background->mapToGlobal(position));
}

void SkinnedWindow::onCanvasMoved(QPoint position, Qt::MouseButtons buttons)
{
    if (!m_manualDrag)
        return;
    // A release that never reached the box would leave the drag running, so a move without the
    // left button ends it.
    if (!(buttons & Qt::LeftButton)) {
        m_manualDrag = false;
        return;
    }
    window()->move(m_background->mapToGlobal(position) - m_dragOffset);
}

} // namespace tavrin
