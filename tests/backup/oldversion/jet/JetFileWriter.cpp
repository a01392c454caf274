/*
 * Builds a Jet 4 database in memory as a list of 4096-byte pages and returns it as one byte array.
 * WriteJet4File runs a FileBuilder twice: the first pass only finds the page where each table's
 * definition lands, the second writes the catalog with those numbers and then the tables in the
 * same order. Within a pass, addTable encodes the rows, packs them into RowPages and then writes
 * the table's definition, while long memos and usage maps collect on pages shared by the tables.
 * finish must come last, since it stores those shared pages, fills page 0 and applies the page
 * encoding.
 */
#include "JetFileWriter.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace tavrin::test {
namespace {

constexpr int PageSize = 4096;
constexpr int DataHeaderSize = 14;     // type, flag, free space, owner, unknown, row count
// Counts encoded bytes, not characters: 62 Latin letters compress to 2 + 62 = 64 bytes and stay in
// the row, while 63 no longer do.
constexpr int MemoInlineLimit = 64;    // longer memos go to long-value pages
// A full piece needs 4000 bytes, 4 for the pointer to the next piece and 2 for its row entry.
// These 4006 bytes fit the 4082 that an empty page has after its header.
constexpr int LongValueChunk = 4000;   // bytes of a memo per long-value row of a chain
constexpr uint32_t TablesContainerId = 0x0F000001;

// The put functions overwrite bytes in place, low byte first, so the position must already lie
// inside the array. Higher bits are dropped: put16 of -3 stores FD FF.
void put8(QByteArray& b, int at, int v) { b[at] = static_cast<char>(v & 0xFF); }
void put16(QByteArray& b, int at, int v)
{
    put8(b, at, v);
    put8(b, at + 1, v >> 8);
}
void put32(QByteArray& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        put8(b, at + i, static_cast<int>(v >> (8 * i)));
    }
}
void append16(QByteArray& b, int v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void append32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// XORs the data in place with a key stream, so a second call with the same key restores it. The
// state is built anew in each call, which makes every page decodable alone. The key must not be
// empty, as its size is used as a divisor.
void rc4(const QByteArray& key, char* data, int length)
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) {
        s[i] = static_cast<uint8_t>(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<uint8_t>(key[i % key.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] = static_cast<char>(static_cast<uint8_t>(data[n]) ^ s[(s[i] + s[j]) & 0xFF]);
    }
}

// Low byte first: 0x6A09E667 becomes 67 E6 09 6A.
QByteArray keyBytes(uint32_t key)
{
    QByteArray bytes;
    append32(bytes, key);
    return bytes;
}

// UCS-2 little-endian, or the compressed form: FF FE, then one byte per character while the
// characters' high bytes are 0, a 0 byte switching to two bytes per character and back.
QByteArray encodeText(const QString& text, bool compress)
{
    QByteArray plain;
    for (QChar c : text) {
        append16(plain, c.unicode());
    }
    // A character whose low byte is 0 would read as the switch, so such texts stay whole.
    const bool hasZeroLowByte
        = std::any_of(text.begin(), text.end(), [](QChar c) { return (c.unicode() & 0xFF) == 0; });
    // 一 (U+4E00) is such a character: its low byte 00 would end the two-byte run in the middle of
    // the text.
    if (!compress || hasZeroLowByte) {
        return plain;
    }
    QByteArray packed("\xFF\xFE", 2);
    // A reader starts in one-byte mode after FF FE, so a text that begins with a wide character
    // gets a 0 byte first.
    bool oneByte = true;
    for (QChar c : text) {
        const bool fits = c.unicode() != 0 && c.unicode() < 0x100;
        if (fits != oneByte) {
            packed.append('\0');
            oneByte = fits;
        }
        if (oneByte) {
            packed.append(static_cast<char>(c.unicode()));
        } else {
            append16(packed, c.unicode());
        }
    }
    // Compression must gain something: "abcd张" takes 2 + 4 + 1 + 2 = 9 bytes against 10 and is
    // packed, while "ab" takes 4 either way and stays plain. An empty text stays empty instead of
    // becoming a bare FF FE.
    return packed.size() < plain.size() ? packed : plain;
}

// Boolean counts as fixed although it takes no bytes, so it gets no entry among a row's variable
// offsets.
bool isFixed(JetType type) { return type != JetType::Text && type != JetType::Memo; }

// Text and Memo answer 0 so that encodeRow can add up all columns without sorting them first.
int fixedLength(JetType type)
{
    switch (type) {
    case JetType::Boolean: return 0; // the value lives in the null mask
    case JetType::Byte: return 1;
    case JetType::Integer: return 2;
    case JetType::Long: return 4;
    case JetType::Double:
    case JetType::DateTime: return 8;
    case JetType::Text:
    case JetType::Memo: return 0;
    }
    return 0;
}

int typeCode(JetType type)
{
    switch (type) {
    case JetType::Boolean: return 0x01;
    case JetType::Byte: return 0x02;
    case JetType::Integer: return 0x03;
    case JetType::Long: return 0x04;
    case JetType::Double: return 0x07;
    case JetType::DateTime: return 0x08;
    case JetType::Text: return 0x0A;
    case JetType::Memo: return 0x0C;
    }
    return 0;
}

// A page being filled with rows from its end towards its header.
class RowPage
{
public:
    RowPage(uint32_t owner, bool longValues) : m_bytes(PageSize, '\0')
    {
        put8(m_bytes, 0, 0x01);
        put8(m_bytes, 1, 0x01);
        // A long-value page carries the letters LVAL in the four bytes where other pages name
        // their table's definition page.
        if (longValues) {
            m_bytes.replace(4, 4, "LVAL");
        } else {
            put32(m_bytes, 4, owner);
        }
        m_top = PageSize;
        update();
    }

    // The 2 extra bytes are the row's entry in the offset list behind the header. An empty page
    // has 4096 - 14 = 4082 bytes free, so the longest row is 4080 bytes.
    bool fits(int length) const { return freeSpace() >= length + 2; }

    // The caller must have checked fits, as nothing here stops a row from running into the offset
    // list. On an empty page a 100-byte row lands at 3996 and its offset goes to byte 14; the next
    // row's offset goes to byte 16. The answer is the row's index, which row pointers are made of.
    int add(const QByteArray& row)
    {
        m_top -= static_cast<int>(row.size());
        m_bytes.replace(m_top, row.size(), row);
        put16(m_bytes, DataHeaderSize + 2 * m_rows, m_top);
        ++m_rows;
        update();
        return m_rows - 1;
    }

    int rowCount() const { return m_rows; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    // The gap between the offset list growing upwards and the rows growing downwards.
    int freeSpace() const { return m_top - (DataHeaderSize + 2 * m_rows); }
    void update()
    {
        put16(m_bytes, 2, freeSpace());
        put16(m_bytes, 12, m_rows);
    }

    QByteArray m_bytes;
    // Offset of the lowest row byte so far; the next row ends just before it.
    int m_top = PageSize;
    int m_rows = 0;
};

class FileBuilder
{
public:
    // Pages 0 and 1 are taken here, so the first table added gets page 2 for its definition.
    // WriteJet4File relies on this for the catalog.
    explicit FileBuilder(const JetFileOptions& options) : m_options(options)
    {
        m_pages.append(QByteArray(PageSize, '\0')); // definition page
        m_pages.append(QByteArray());               // usage maps, filled at the end
    }

    // Returns the table definition page.
    uint32_t addTable(const JetTable& table, bool system)
    {
        // Taken before any row is encoded because each data page names this page as its owner. The
        // definition itself is written last, when the usage map pointers are known.
        const uint32_t tdefPage = newPage();
        QList<uint32_t> dataPages;
        RowPage* current = nullptr;
        QList<RowPage> pages;
        QList<uint32_t> pageNumbers;
        for (const JetRow& row : table.rows) {
            // Encoding can itself take new pages for long memos, so a table's data pages need not
            // be consecutive. Their numbers are therefore kept in pageNumbers.
            const QByteArray bytes = encodeRow(table, row);
            // Without this check a row that no empty page can hold would still be added to a fresh
            // page and overwrite its header.
            if (bytes.size() + 2 > PageSize - DataHeaderSize) {
                throw std::runtime_error("row too long for one page");
            }
            if (!current || !current->fits(static_cast<int>(bytes.size()))) {
                pages.append(RowPage(tdefPage, false));
                pageNumbers.append(newPage());
                // Set again after each append, since growing the list may move its elements and
                // leave the old pointer dangling.
                current = &pages.last();
            }
            current->add(bytes);
        }
        for (int i = 0; i < pages.size(); ++i) {
            m_pages[pageNumbers[i]] = pages[i].bytes();
        }
        // Both maps list the same data pages. A table without rows has no data pages and gets two
        // maps with no bit set.
        const int usedMap = addUsageMap(pageNumbers);
        const int freeMap = addUsageMap(pageNumbers);
        m_pages[tdefPage] = tableDefinition(table, system, usedMap, freeMap);
        return tdefPage;
    }

    QByteArray finish()
    {
        // The long-value page still being filled exists only in m_longValues; without this its
        // place in the file would be blank.
        flushLongValuePage();
        m_pages[1] = m_maps.bytes();
        writeDefinitionPage();
        QByteArray file;
        for (int p = 0; p < m_pages.size(); ++p) {
            QByteArray page = m_pages[p];
            // Page 0 is left out because it holds the key that a reader needs for the others. With
            // key 0x6A09E667, page 3 is encoded with 0x6A09E664. The work is done on a copy, so
            // m_pages stays plain.
            if (p > 0 && m_options.pageKey != 0) {
                rc4(keyBytes(m_options.pageKey ^ static_cast<uint32_t>(p)), page.data(), PageSize);
            }
            file.append(page);
        }
        return file;
    }

private:
    // The number is the page's index in m_pages and so its place in the file. The page is blank
    // until its owner stores the bytes there.
    uint32_t newPage()
    {
        m_pages.append(QByteArray(PageSize, '\0'));
        return static_cast<uint32_t>(m_pages.size() - 1);
    }

    // A type 0 map over pages 0 … 511 as a row of page 1; answers its row pointer.
    int addUsageMap(const QList<uint32_t>& pages)
    {
        // One type byte and a four-byte start page, both left 0, then 64 bytes with one bit per
        // page, which gives the limit of 512. Page 10 sets bit 2 of byte 6.
        QByteArray map(1 + 4 + 64, '\0');
        for (uint32_t page : pages) {
            if (page >= 512) {
                throw std::runtime_error("file too large for a type 0 usage map");
            }
            const int at = 5 + static_cast<int>(page / 8);
            map[at] = static_cast<char>(map[at] | (1 << (page % 8)));
        }
        // A map takes 69 bytes and a 2-byte entry, so page 1 holds 57 maps. At two per table that
        // allows 28 tables, the catalog included.
        if (!m_maps.fits(static_cast<int>(map.size()))) {
            throw std::runtime_error("too many tables");
        }
        // Row pointers hold the page number above the low byte and the row index in it: the third
        // map gets 0x102.
        return (1 << 8) | m_maps.add(map);
    }

    // Stores a long memo on long-value pages: one row when it fits, else a chain of rows,
    // each starting with the pointer to the next. Answers the 12-byte memo field.
    QByteArray memoField(const QByteArray& data)
    {
        QByteArray field;
        const auto length = static_cast<uint32_t>(data.size());
        if (data.size() <= MemoInlineLimit) {
            // The top bit of the length marks a memo whose data follows in the row itself;
            // 0x40000000 below marks one kept in a single long-value row. A chained memo has
            // neither bit.
            append32(field, length | 0x80000000u);
            append32(field, 0);
            append32(field, 0);
            return field + data;
        }
        if (data.size() <= LongValueChunk) {
            append32(field, length | 0x40000000u);
            append32(field, storeLongValue(data));
            append32(field, 0);
            return field;
        }
        // Chain: write from the last piece backwards so that each knows its successor.
        uint32_t next = 0;
        for (qsizetype end = data.size(); end > 0;) {
            // Finds the start of the last piece not yet written. For 18000 bytes it gives 16000,
            // then 12000, 8000, 4000 and 0: a piece of 2000 bytes and four full ones. Subtracting
            // 1 keeps an exact multiple of 4000 from yielding an empty piece.
            const qsizetype start = ((end - 1) / LongValueChunk) * LongValueChunk;
            QByteArray piece;
            // The piece written first is the memo's end and carries pointer 0, which closes the
            // chain.
            append32(piece, next);
            piece.append(data.mid(start, end - start));
            next = storeLongValue(piece);
            end = start;
        }
        // The length of the memo alone, without the 4-byte pointers in the pieces.
        append32(field, length);
        append32(field, next);
        append32(field, 0);
        return field;
    }

    uint32_t storeLongValue(const QByteArray& row)
    {
        // Long values of all tables share the open page until one no longer fits. The full page
        // must be stored before m_longValues is replaced, or its rows would be lost.
        if (!m_longValues || !m_longValues->fits(static_cast<int>(row.size()))) {
            flushLongValuePage();
            m_longValues = std::make_unique<RowPage>(0, true);
            m_longValuePage = newPage();
        }
        const int index = m_longValues->add(row);
        return (m_longValuePage << 8) | static_cast<uint32_t>(index);
    }

    // Copies the page but keeps it open, so calling this again is harmless, and with no long memo
    // so far it does nothing.
    void flushLongValuePage()
    {
        if (m_longValues) {
            m_pages[m_longValuePage] = m_longValues->bytes();
        }
    }

    QByteArray encodeRow(const JetTable& table, const JetRow& row)
    {
        // A row is the column count, the fixed area, the variable data, the end offset, the
        // variable offsets in reverse, their count and the null mask. For a Long 1 and a Text "ab"
        // that is 02 00, 01 00 00 00, 61 00 62 00, 0A 00, 06 00, 01 00, 03: 17 bytes.
        const auto columnCount = static_cast<int>(table.columns.size());
        int fixedSize = 0;
        for (const JetColumn& column : table.columns) {
            fixedSize += fixedLength(column.type);
        }
        QByteArray bytes;
        append16(bytes, columnCount);
        QByteArray fixed(fixedSize, '\0');
        QByteArray nullMask((columnCount + 7) / 8, '\0');
        QList<int> varOffsets;
        QByteArray varData;
        int fixedAt = 0;
        for (int c = 0; c < columnCount; ++c) {
            const JetColumn& column = table.columns[c];
            // A row shorter than the column list ends in NULLs, and cells beyond the last column
            // are ignored. A cell of the wrong type for its column makes std::get throw.
            const JetValue value = c < row.size() ? row[c] : JetValue{};
            const bool isNull = std::holds_alternative<std::monostate>(value);
            bool present = !isNull;
            if (column.type == JetType::Boolean) {
                // False and NULL both leave the bit clear, so a reader can't tell them apart.
                present = !isNull && std::get<bool>(value);
            }
            if (present) {
                // A set bit means that a value is present: column 9 uses bit 1 of byte 1.
                nullMask[c / 8] = static_cast<char>(nullMask[c / 8] | (1 << (c % 8)));
            }
            if (isFixed(column.type)) {
                if (!isNull) {
                    writeFixed(fixed, fixedAt, column.type, value);
                }
                // Advances for NULL as well, leaving zeros in the gap, because tableDefinition
                // gives each fixed column one offset for all rows.
                fixedAt += fixedLength(column.type);
                continue;
            }
            // Counted from the start of the row, hence the 2 for the column count. A NULL gets an
            // entry too, equal to where the next value starts, so that the entries still match the
            // columns' variable indexes.
            varOffsets.append(static_cast<int>(2 + fixedSize + varData.size()));
            if (isNull) {
                continue;
            }
            // Only memos of up to 1024 characters may be compressed.
            const QString& valueText = std::get<QString>(value);
            const bool compress
                = m_options.compressTexts && (column.type == JetType::Text || valueText.size() <= 1024);
            const QByteArray text = encodeText(valueText, compress);
            if (column.type == JetType::Text) {
                // The limit is in characters of the text itself, whatever length it has once
                // encoded.
                if (std::get<QString>(value).size() > column.maxChars) {
                    throw std::runtime_error("text longer than its column");
                }
                varData.append(text);
            } else {
                varData.append(memoField(text));
            }
        }
        bytes.append(fixed);
        bytes.append(varData);
        // The size is taken before these two bytes are added, so it points just past the last
        // variable value.
        append16(bytes, static_cast<int>(bytes.size())); // end of the variable data
        for (qsizetype i = varOffsets.size() - 1; i >= 0; --i) {
            append16(bytes, varOffsets[i]);
        }
        append16(bytes, static_cast<int>(varOffsets.size()));
        bytes.append(nullMask);
        return bytes;
    }

    // Whole numbers are cut to the column's width without a range check. Catalog flags of
    // 0x80000000 keep their bits this way although they exceed a signed 32-bit value.
    static void writeFixed(QByteArray& fixed, int at, JetType type, const JetValue& value)
    {
        switch (type) {
        case JetType::Boolean: break;
        case JetType::Byte: put8(fixed, at, static_cast<int>(std::get<int64_t>(value))); break;
        case JetType::Integer: put16(fixed, at, static_cast<int>(std::get<int64_t>(value))); break;
        case JetType::Long: put32(fixed, at, static_cast<uint32_t>(std::get<int64_t>(value))); break;
        case JetType::Double:
        case JetType::DateTime: {
            const double number
                = type == JetType::Double ? std::get<double>(value) : std::get<DateTime>(value).serial();
            qToLittleEndian(number, fixed.data() + at);
            break;
        }
        case JetType::Text:
        case JetType::Memo: break;
        }
    }

    static QByteArray tableDefinition(const JetTable& table, bool system, int usedMap, int freeMap)
    {
        // The fixed head of the definition. The 25-byte column descriptions follow it and then the
        // names, so offsets below 63 can be set before the page has its full size.
        QByteArray page(63, '\0');
        put8(page, 0, 0x02);
        put8(page, 1, 0x01);
        put32(page, 12, 0);
        put32(page, 16, static_cast<uint32_t>(table.rows.size()));
        put8(page, 40, system ? 0x53 : 0x4E);
        const auto columnCount = static_cast<int>(table.columns.size());
        const auto varCount = static_cast<int>(std::count_if(table.columns.begin(), table.columns.end(),
                                                             [](const JetColumn& c) { return !isFixed(c.type); }));
        put16(page, 41, columnCount);
        put16(page, 43, varCount);
        put16(page, 45, columnCount);
        put32(page, 47, 0); // no indexes
        put32(page, 51, 0);
        put32(page, 55, static_cast<uint32_t>(usedMap));
        put32(page, 59, static_cast<uint32_t>(freeMap));
        // These two counters must advance as encodeRow lays out its rows, or a reader would look
        // for values in the wrong place.
        int fixedAt = 0;
        int varIndex = 0;
        for (int c = 0; c < columnCount; ++c) {
            const JetColumn& column = table.columns[c];
            QByteArray def(25, '\0');
            put8(def, 0, typeCode(column.type));
            put16(def, 5, c);
            put16(def, 7, isFixed(column.type) ? 0 : varIndex);
            put16(def, 9, c);
            if (column.type == JetType::Text || column.type == JetType::Memo) {
                put16(def, 11, 0x0409); // general sort order
            }
            put8(def, 15, isFixed(column.type) ? 0x03 : 0x02);
            put8(def, 16, (column.type == JetType::Text || column.type == JetType::Memo) ? 0x01 : 0x00);
            // Relative to the fixed area, not to the row. A Boolean takes no room, so in Long,
            // Boolean, Integer, Byte the offsets are 0, 4, 4 and 6.
            put16(def, 21, isFixed(column.type) ? fixedAt : 0);
            // In bytes, two per character: a Text of 50 gets 100. A Boolean is given length 1
            // although it occupies nothing in the row.
            const int length = column.type == JetType::Text ? column.maxChars * 2
                : column.type == JetType::Memo             ? 0
                                                           : std::max(fixedLength(column.type), 1);
            put16(def, 23, length);
            if (isFixed(column.type)) {
                fixedAt += fixedLength(column.type);
            } else {
                ++varIndex;
            }
            page.append(def);
        }
        // Names come after all the descriptions, in the same order, each led by its length in
        // bytes.
        for (const JetColumn& column : table.columns) {
            append16(page, static_cast<int>(column.name.size() * 2));
            for (QChar ch : column.name) {
                append16(page, ch.unicode());
            }
        }
        append16(page, 0xFFFF); // end of the per-column usage list
        // Must come before the resize below, which would silently cut a longer definition.
        if (page.size() > PageSize) {
            throw std::runtime_error("table definition longer than one page");
        }
        // The length and the free space depend on the finished content, so they are filled in only
        // now.
        put32(page, 8, static_cast<uint32_t>(page.size()));
        put16(page, 2, PageSize - static_cast<int>(page.size()) - 8);
        page.resize(PageSize, '\0');
        return page;
    }

    void writeDefinitionPage()
    {
        QByteArray& page = m_pages[0];
        put32(page, 0, 0x00000100);
        // The length is given because the signature includes its closing 0 byte.
        page.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
        put32(page, 0x14, 1); // Jet 4
        // Covers bytes 0x18 to 0x97 of the page. Positions are written as page offset minus 0x18
        // to keep the file's own numbers readable.
        QByteArray header(128, '\0');
        put16(header, 0x3C - 0x18, 1252);                   // code page
        put32(header, 0x3E - 0x18, m_options.pageKey);      // database key
        put32(header, 0x6E - 0x18, 0x0409);                 // sort order
        // This part is encoded with a fixed key even when pageKey is 0, so a reader can get at the
        // page key without knowing it beforehand.
        rc4(keyBytes(0x6B39DAC7), header.data(), static_cast<int>(header.size()));
        page.replace(0x18, header.size(), header);
    }

    JetFileOptions m_options;
    QList<QByteArray> m_pages;
    // Becomes page 1 in finish; until then maps are added here and only their pointers are handed
    // out.
    RowPage m_maps{0, false};
    std::unique_ptr<RowPage> m_longValues;
    // Has a meaning only while m_longValues is set.
    uint32_t m_longValuePage = 0;
};

JetTable catalogTable(const QList<std::pair<QString, uint32_t>>& userTables)
{
    JetTable catalog{QStringLiteral("MSysObjects"),
                     {{QStringLiteral("Id"), JetType::Long},
                      {QStringLiteral("ParentId"), JetType::Long},
                      {QStringLiteral("Name"), JetType::Text, 128},
                      {QStringLiteral("Type"), JetType::Integer},
                      {QStringLiteral("DateCreate"), JetType::DateTime},
                      {QStringLiteral("DateUpdate"), JetType::DateTime},
                      {QStringLiteral("Flags"), JetType::Long},
                      {QStringLiteral("LvProp"), JetType::Memo}},
                     {}};
    const DateTime created = DateTime::fromParts(2008, 1, 1);
    // The catalog lists itself first, with Id 2 because its own definition is on page 2.
    catalog.rows.append({int64_t{2}, int64_t{TablesContainerId}, QStringLiteral("MSysObjects"), int64_t{1}, created,
                         created, int64_t{0x80000000u}, {}});
    // Id is the page of the table's definition. It is always four bytes wide, so a row has the
    // same size with 0 as with the real number, which the dry run depends on.
    for (const auto& [name, page] : userTables) {
        catalog.rows.append(
            {int64_t{page}, int64_t{TablesContainerId}, name, int64_t{1}, created, created, int64_t{0}, {}});
    }
    return catalog;
}

} // namespace

QByteArray WriteJet4File(const QList<JetTable>& tables, const JetFileOptions& options)
{
    // The catalog comes first (its definition is always page 2) but lists the pages of the
    // tables after it. A dry run with the same catalog rows, page numbers still 0, takes the
    // same pages, so it tells where each table will lie.
    QList<std::pair<QString, uint32_t>> placed;
    for (const JetTable& table : tables) {
        placed.append({table.name, 0});
    }
    // Needs the same options as the real pass: compression changes row sizes and with them the
    // page numbers. It is never finished, since pages get their numbers as soon as they are taken.
    FileBuilder dryRun(options);
    dryRun.addTable(catalogTable(placed), true);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        placed[i].second = dryRun.addTable(tables[i], false);
    }
    FileBuilder file(options);
    file.addTable(catalogTable(placed), true);
    for (const JetTable& table : tables) {
        file.addTable(table, false);
    }
    return file.finish();
}

} // namespace tavrin::test
