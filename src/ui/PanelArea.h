#pragma once

#include "SkinBoxes.h"

#include <QImage>
#include <QWidget>

namespace tavrin {

// The main window's panel area: every panel lives in it as a child over its whole size.
// It carries what the panels paint themselves with in child mode: the main window's skin
// boxes and the picture of the area as the main window last painted it.
class PanelArea final : public QWidget
{
    Q_OBJECT

public:
    PanelArea(const SkinBoxes& hostBoxes, QWidget* parent);

    const SkinBoxes& HostBoxes() const { return m_hostBoxes; }
    const QImage& PanelBackground() const { return m_panelBackground; }
    // Where the area lies in the main window.
    QRect AreaInHost() const { return geometry(); }

    // The main window has been painted: panels repaint over the new picture.
    void SetPanelBackground(const QImage& picture);

    // The area a panel was made in; nullptr when the parent is none.
    static PanelArea* Of(QWidget* panelParent);

signals:
    void repainted();

private:
    SkinBoxes m_hostBoxes;
    QImage m_panelBackground;
};

} // namespace tavrin
