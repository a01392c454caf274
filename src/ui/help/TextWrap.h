#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tavrin {

// Breaks a text into the lines an edit box of a given width would show: at word
// boundaries where there are any, between any two characters of Chinese text, and at every
// line break of the text itself.
class TextWrap
{
public:
    static QStringList Lines(const QString& text, const QFont& font, int width);
    // The lines joined with CR LF, as the canvas's text objects take them.
    static QString Wrapped(const QString& text, const QFont& font, int width);
};

} // namespace tavrin
