#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tavrin {

// The text of an INI file as lines of bytes. Reading finds a key without changing anything;
// setting a value changes or adds only that key's line, so every line this class does not
// understand (damage, comments, foreign bytes) is written back as it was.
class IniText
{
public:
    IniText() = default;
    // Takes the whole file whatever it holds: a UTF-16 file is read through its text, NUL
    // bytes end a line like a line break, and nothing is ever dropped.
    explicit IniText(const QByteArray& fileBytes);

    // The value of the first such key in a section of that name (names ignore ASCII case).
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // The file's bytes, in the encoding it was read in.
    QByteArray toBytes() const;

    // One line of the file: a value without line breaks or surrounding blanks, and not itself
    // in double quotes, is written as it is; any other value is quoted with backslash escapes.
    static QByteArray EncodeValue(const QString& value);
    static QString DecodeValue(QByteArray raw);

private:
    enum class Encoding { Utf8, Utf16Le, Utf16Be };

    struct Line
    {
        QByteArray text;
        QByteArray end; // the bytes that ended it: LF, CR LF, a run of NULs, or none at the end
    };

    // Where a parsed line stands; -1 when there is no such line.
    struct KeyLine
    {
        int index = -1;
        int lastOfSection = -1;
    };
    KeyLine find(const QString& section, const QString& key) const;
    void insertLine(int after, const QByteArray& text);
    QByteArray lineEnd() const;

    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_prefix; // a byte order mark, kept as found
    std::vector<Line> m_lines;
};

} // namespace tavrin
