#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

// Lengths and cuts in the program's byte measure: the text's length in GB18030, where an
// ASCII character takes one byte, a Chinese character two and a rare character four.
// Cuts always fall between whole characters.

int ByteLength(QStringView text);
int CharByteLength(char32_t codePoint);

// The longest leading part of the text whose byte length is at most n.
QString CutToBytes(QStringView text, int n);
// The same cut of a text given as UTF-8 bytes, without decoding the part that is cut off.
QString CutUtf8ToBytes(const char* utf8, qsizetype size, int n);
// The same cut, under the name the drawn lists use for fitting cell texts.
QString FitTextToWidth(QStringView text, int n);

// The 1-based byte position of the first CR LF's CR in the text, or -1 when there is none.
int ByteIndexOfLineBreak(QStringView text);

// The text's GB18030 bytes (for digests and file formats that store GBK names), and back.
QByteArray ToGb18030(QStringView text);
QString FromGb18030(const QByteArray& bytes);

} // namespace tavrin
