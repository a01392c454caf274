#pragma once

#include <QStringView>

namespace tavrin {

// The text before its first line break: CR LF (older data), LF (typed here) or a lone CR.
QStringView FirstLine(QStringView text);

} // namespace tavrin
