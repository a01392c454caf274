#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

// A note's title or type as a list row shows it in at most `bytes` bytes: its first line
// alone when that ends within the limit, else the text cut to the limit and ended with "...".
QString FitNoteText(QStringView text, int bytes);

} // namespace tavrin
