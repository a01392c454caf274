#include "TextWrap.h"

#include <QRegularExpression>
#include <QTextLayout>

namespace tavrin {

QStringList TextWrap::Lines(const QString& text, const QFont& font, int width)
{
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QStringList paragraphs = text.split(LineBreak);
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A blank at the break belongs to neither line.
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
    }
    return lines;
}

QString TextWrap::Wrapped(const QString& text, const QFont& font, int width)
{
    return Lines(text, font, width).join(QStringLiteral("\r\n"));
}

} // namespace tavrin
