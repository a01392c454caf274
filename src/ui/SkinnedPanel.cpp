/*
 * Fills a panel area with a child widget that repaints itself from the skin whenever the area
 * reports its own repaint, so the host's painting comes first.
 */
#include "SkinnedPanel.h"

#include "DrawingBoard.h"
#include "PanelArea.h"
#include "SkinSession.h"

namespace tavrin {

SkinnedPanel::SkinnedPanel(SkinSession& session, PanelArea* area, const QString& name)
    : QWidget(area)
    , m_skin(session)
    , m_area(area)
    , m_board(new DrawingBoard(this))
{
    setObjectName(name);
    m_board->setObjectName(QStringLiteral("子窗口背景画板"));
    if (m_area) {
        setGeometry(0, 0, m_area->width(), m_area->height());
        connect(m_area, &PanelArea::repainted, this, &SkinnedPanel::PaintSkin);
    }
    hide();
}

SkinnedPanel::~SkinnedPanel() = default;

void SkinnedPanel::PaintSkin()
{
    if (!m_area)
        return;
    SkinEngine::PaintOptions options;
    options.childMode = true;
    options.childBoard = m_board;
    options.panelBackground = m_area->PanelBackground();
    SkinEngine::Boxes boxes = m_area->HostBoxes();
    // The boxes are a local copy, so pointing the window at this panel leaves the host's own set
    // unchanged.
    boxes.window = this;
    m_skin.PaintWindow(boxes, m_area->AreaInHost(), m_skin.Session().Background(), m_skin.Session().Transparency(),
                       options);
    // Runs after the skin is painted, and is not reached without an area.
    OnPainted();
}

} // namespace tavrin
