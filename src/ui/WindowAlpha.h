#pragma once

class QWidget;

namespace tavrin {

// Gives a top-level window a constant opacity: alpha 0 (invisible) … 255 (opaque); values
// outside are held to that range. The desktop's compositor draws it; without one the
// window stays opaque.
void SetWindowAlpha(QWidget* window, int alpha);
int WindowAlpha(const QWidget* window);

} // namespace tavrin
