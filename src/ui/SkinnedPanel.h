#pragma once

#include "SkinEngine.h"

#include <QWidget>

namespace tavrin {

class DrawingBoard;
class PanelArea;
class SkinSession;

// A panel of the main window: a hidden child over the whole panel area, painted from the
// skin in child mode (the main window's boxes, the area's picture on its own drawing board
// 子窗口背景画板). It repaints whenever the main window has.
class SkinnedPanel : public QWidget
{
    Q_OBJECT

public:
    SkinnedPanel(SkinSession& session, PanelArea* area, const QString& name);
    ~SkinnedPanel() override;

    SkinEngine& Skin() { return m_skin; }
    DrawingBoard* Board() const { return m_board; }
    PanelArea* Area() const { return m_area; }

    void PaintSkin();

protected:
    // After every paint; a panel redraws what it draws itself.
    virtual void OnPainted() {}

private:
    SkinEngine m_skin;
    PanelArea* m_area;
    DrawingBoard* m_board;
};

} // namespace tavrin
