#pragma once

#include <QImage>

namespace tavrin {

// The eight pictures of a reminder's state code (0 … 7), drawn once, 48 × 48 at double
// density; any other code gets picture 0.
const QImage& ReminderStatePicture(int stateCode);

} // namespace tavrin
