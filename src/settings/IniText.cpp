/*
 * Splits an INI file into lines that each keep their own end bytes, so that joining them gives the
 * same text again. The constructor turns UTF-16 input into UTF-8 and remembers the encoding and
 * the byte order mark, which toBytes() puts back. value() and setValue() both locate their line
 * through find(), so a write lands on the line a read would use. EncodeValue() and DecodeValue()
 * have to change together, since one reads what the other writes.
 */
#include "IniText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tavrin {

namespace {

bool isBlank(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// zeroAt 1 tests for little endian and 0 for big endian: "[a" is 5B 00 61 00 in the first order
// and 00 5B 00 61 in the second. The size test comes first so that the four indexed bytes exist.
bool looksLikeUtf16(const QByteArray& bytes, int zeroAt)
{
    // Text starting with two ASCII characters, each with a zero byte on the same side.
    return bytes.size() >= 4 && bytes.size() % 2 == 0 && bytes[zeroAt] == '\0' && bytes[zeroAt + 2] == '\0'
        && bytes[1 - zeroAt] != '\0' && bytes[3 - zeroAt] != '\0';
}

// Blanks before the bracket and whatever follows the first ']' are ignored, so "  [ Main ] x"
// gives "Main". Without a closing bracket the line is no header, and the section above it goes on.
std::optional<QByteArray> sectionName(const QByteArray& text)
{
    qsizetype open = 0;
    while (open < text.size() && isBlank(static_cast<unsigned char>(text[open]))) {
        ++open;
    }
    if (open >= text.size() || text[open] != '[') {
        return std::nullopt;
    }
    const qsizetype close = text.indexOf(']', open);
    if (close < 0) {
        return std::nullopt;
    }
    return text.mid(open + 1, close - open - 1).trimmed();
}

// The key of a "key=value" line, or nothing for any other line.
std::optional<QByteArray> keyName(const QByteArray& text)
{
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0) {
        return std::nullopt;
    }
    QByteArray name = text.left(equals).trimmed();
    if (name.isEmpty() || name.startsWith(';') || name.startsWith('#')) {
        return std::nullopt;
    }
    return name;
}

// Invalid UTF-8 is replaced only in this temporary string; the bytes of the line stay untouched.
bool sameName(const QByteArray& fileName, const QString& name)
{
    return QString::fromUtf8(fileName).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

IniText::IniText(const QByteArray& fileBytes)
{
    QByteArray body = fileBytes;
    if (body.startsWith("\xEF\xBB\xBF")) {
        m_prefix = body.left(3);
        body.remove(0, 3);
    } else if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF") || looksLikeUtf16(body, 1)
               || looksLikeUtf16(body, 0)) {
        const bool hasMark = body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF");
        const bool little = hasMark ? body.startsWith("\xFF\xFE") : looksLikeUtf16(body, 1);
        m_encoding = little ? Encoding::Utf16Le : Encoding::Utf16Be;
        if (hasMark) {
            m_prefix = body.left(2);
            body.remove(0, 2);
        }
        QStringDecoder decode(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decode(body);
        body = text.toUtf8();
    }

    qsizetype start = 0;
    const qsizetype size = body.size();
    const char* bytes = body.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\0') {
            continue;
        }
        Line line{body.mid(start, i - start), {}};
        if (c == '\n') {
            if (line.text.endsWith('\r')) {
                line.text.chop(1);
                line.end = QByteArrayLiteral("\r\n");
            } else {
                line.end = QByteArrayLiteral("\n");
            }
        } else {
            // A zero block, the remnant of a crash or a full disk, ends the line before it.
            qsizetype j = i;
            while (j < size && bytes[j] == '\0') {
                ++j;
            }
            // The whole run becomes one end, and i stops on its last byte for the loop to step
            // over: in "a=1", three NULs, "b=2", i is 3, j reaches 6 and the next line starts at
            // 6.
            line.end = body.mid(i, j - i);
            i = j - 1;
        }
        m_lines.push_back(std::move(line));
        start = i + 1;
    }
    // Only the last line can have an empty end. A text that finishes with a line break gets no
    // extra empty line.
    if (start < size) {
        m_lines.push_back(Line{body.mid(start), {}});
    }
}

IniText::KeyLine IniText::find(const QString& section, const QString& key) const
{
    KeyLine found;
    bool inSection = false;
    bool inFirstSection = false;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        const QByteArray& text = m_lines[i].text;
        if (const std::optional<QByteArray> name = sectionName(text)) {
            inSection = sameName(*name, section);
            // Keys in a repeated section are still found, but lastOfSection stays within the first
            // section of that name, so new keys are added there. It begins at the header, which
            // covers a section without keys.
            inFirstSection = inSection && found.lastOfSection < 0;
            if (inFirstSection) {
                found.lastOfSection = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (const std::optional<QByteArray> name = keyName(text)) {
            // Only key lines move the mark, so a new key goes in above the blank lines and
            // comments that trail the section.
            if (inFirstSection) {
                found.lastOfSection = i;
            }
            if (found.index < 0 && sameName(*name, key)) {
                found.index = i;
            }
        }
    }
    return found;
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const
{
    const KeyLine found = find(section, key);
    if (found.index < 0) {
        return std::nullopt;
    }
    const QByteArray& text = m_lines[found.index].text;
    return DecodeValue(text.mid(text.indexOf('=') + 1));
}

void IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    const KeyLine found = find(section, key);
    if (found.index >= 0) {
        QByteArray& text = m_lines[found.index].text;
        // The key keeps its spelling and the blanks before '=': "Width = 5" set to 7 becomes
        // "Width =7".
        text = text.left(text.indexOf('=') + 1) + EncodeValue(value);
        return;
    }
    const QByteArray line = key.toUtf8() + '=' + EncodeValue(value);
    if (found.lastOfSection >= 0) {
        insertLine(found.lastOfSection, line);
        return;
    }
    int last = static_cast<int>(m_lines.size()) - 1;
    if (last >= 0) {
        insertLine(last++, QByteArray()); // a blank line between sections
    }
    insertLine(last++, '[' + section.toUtf8() + ']');
    insertLine(last, line);
}

void IniText::insertLine(int after, const QByteArray& text)
{
    const QByteArray end = lineEnd();
    // Otherwise the new text would run on from a final line that had no line break.
    if (after >= 0 && m_lines[after].end.isEmpty()) {
        m_lines[after].end = end;
    }
    m_lines.insert(m_lines.begin() + (after + 1), Line{text, end});
}

QByteArray IniText::lineEnd() const
{
    for (const Line& line : m_lines) {
        if (line.end == "\r\n" || line.end == "\n") {
            return line.end;
        }
    }
    return QByteArrayLiteral("\n");
}

QByteArray IniText::toBytes() const
{
    QByteArray body;
    qsizetype size = 0;
    for (const Line& line : m_lines) {
        size += line.text.size() + line.end.size();
    }
    body.reserve(size);
    for (const Line& line : m_lines) {
        body += line.text;
        body += line.end;
    }
    // These bytes go out without being decoded, so even invalid UTF-8 survives.
    if (m_encoding == Encoding::Utf8) {
        return m_prefix + body;
    }
    QStringEncoder encode(m_encoding == Encoding::Utf16Le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    const QByteArray encoded = encode(QString::fromUtf8(body));
    return m_prefix + encoded;
}

QByteArray IniText::EncodeValue(const QString& value)
{
    // DecodeValue() trims the edges and strips one outer pair of quotes, so such values need a
    // further pair around them. A plain C:\new is stored unquoted, where its backslash is not read
    // as an escape.
    const bool quoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    const bool blankEdge = !value.isEmpty() && (isBlank(value.front().unicode()) || isBlank(value.back().unicode()));
    bool control = false;
    for (const QChar c : value) {
        control = control || (c.unicode() < 0x20 && c != u'\t');
    }
    const QByteArray bytes = value.toUtf8();
    if (!quoted && !blankEdge && !control) {
        return bytes;
    }
    QByteArray out = "\"";
    for (const char c : bytes) {
        // With a signed char, the bytes of non-ASCII characters would be negative and pass the
        // test for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out + '"';
}

QString IniText::DecodeValue(QByteArray raw)
{
    raw = raw.trimmed();
    if (raw.size() < 2 || !raw.startsWith('"') || !raw.endsWith('"')) {
        return QString::fromUtf8(raw);
    }
    QByteArray out;
    const qsizetype end = raw.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const char c = raw[i];
        // A backslash right before the closing quote has nothing to escape and stands for itself.
        if (c != '\\' || i + 1 >= end) {
            out += c;
            continue;
        }
        const char next = raw[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == 'r') {
            out += '\r';
        } else if (next == 't') {
            out += '\t';
        } else if (next == '\\' || next == '"') {
            out += next;
        } else if (next == 'x' && i + 2 < end) {
            // Codes are collected as bytes and decoded as UTF-8 only at the end, so \xC3\xA9 gives
            // the single character é.
            bool ok = false;
            const int code = raw.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += static_cast<char>(code);
                i += 2;
            } else {
                out += "\\x";
            }
        } else {
            // Not an escape this program writes: kept as it stands.
            out += '\\';
            out += next;
        }
    }
    return QString::fromUtf8(out);
}

} // namespace tavrin
