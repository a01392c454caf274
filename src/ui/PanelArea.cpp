/*
 * Stores the newest picture of the area before emitting repainted, so a directly connected panel
 * already reads the new one from PanelBackground.
 */
#include "PanelArea.h"

namespace tavrin {

PanelArea::PanelArea(const SkinBoxes& hostBoxes, QWidget* parent)
    : QWidget(parent)
    , m_hostBoxes(hostBoxes)
{
    setObjectName(QStringLiteral("面板区"));
}

void PanelArea::SetPanelBackground(const QImage& picture)
{
    m_panelBackground = picture;
    emit repainted();
}

PanelArea* PanelArea::Of(QWidget* panelParent)
{
    return qobject_cast<PanelArea*>(panelParent);
}

} // namespace tavrin
