#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

// The text up to its first line break: a CR LF, a lone LF or a lone CR, whichever comes
// first. Texts typed on this system break with LF, texts from older files with CR LF.
QString FirstLine(QStringView text);

} // namespace tavrin
