#include "NoteListText.h"

#include "base/ByteText.h"
#include "base/FirstLine.h"

namespace tavrin {

QString FitNoteText(QStringView text, int bytes)
{
    const QString first = FirstLine(text);
    // The break itself takes a byte within the limit.
    if (first.size() < text.size() && ByteLength(first) + 1 < bytes)
        return first;
    if (ByteLength(text) > bytes)
        return CutToBytes(text, bytes) + QStringLiteral("...");
    return text.toString();
}

} // namespace tavrin
