#pragma once

#include "ui/AnimationBox.h"
#include "ui/PanelArea.h"
#include "ui/SkinnedWindow.h"

namespace tavrin::uitest {

// The main window as far as its panels see it: painted from the skin, with the panel area
// below the navigation row carrying the area's picture.
struct PanelHost
{
    explicit PanelHost(SkinSession& session)
        : window(session)
    {
        window.resize(1100, 728);
        const QRect place(2, 116, 1096, 588);
        window.PaintSkin(place);
        area = new PanelArea(window.Boxes(), &window);
        area->setGeometry(place);
        area->SetPanelBackground(window.BackgroundBox()->RenderRect(place, window.devicePixelRatioF()));
    }

    SkinnedWindow window;
    PanelArea* area = nullptr;
};

} // namespace tavrin::uitest
