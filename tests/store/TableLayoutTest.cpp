/*
 * Creates the program's data files in a scratch folder and checks what their tables accept, refuse
 * and give back. The fixture opens each file on first use, and roundTrip inserts one value into
 * one column and reads the same row again. Most tests walk through the layouts by column type, so
 * a column added to a layout is covered without a change here. The tests on searching and sorting
 * share a derived fixture that fills the reminders table first. Rows pile up within a test, while
 * each test starts with a new folder.
 */
#include "StoreTestFolder.h"
#include "store/DataFile.h"
#include "store/DbLink.h"
#include "store/TableLayout.h"

#include <gtest/gtest.h>

#include <QFile>

#include <map>

namespace tavrin {
namespace {

using test::StoreTestFolder;

// Builds the text from code points, so that characters beyond the 16-bit range can be given as one
// number each.
QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    return QString::fromUcs4(std::data(codePoints), static_cast<qsizetype>(codePoints.size()));
}

// The first n characters (not UTF-16 units) of a text.
QString firstCharacters(const QString& text, int n)
{
    // Going through UCS-4 makes a surrogate pair count as one character, so a cut never falls
    // inside it. A text shorter than n comes back whole.
    const QList<uint> codePoints = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             std::min<qsizetype>(n, codePoints.size()));
}

// QString's own fill constructor repeats a single UTF-16 unit, which cannot hold a code point such
// as 0x20000.
QString repeatCharacter(char32_t codePoint, int n)
{
    QString text;
    for (int i = 0; i < n; ++i) {
        text += QString::fromUcs4(&codePoint, 1);
    }
    return text;
}

// A layout together with the file to look for its table in, since the layout alone does not tell
// roundTrip which connection to use.
struct TableFile
{
    const TableLayout& layout;
    DataFile file;
};

class TableLayoutTest : public ::testing::Test
{
protected:
    DbLink& open(DataFile file)
    {
        // The enum's value is the index, so the values of DataFile used here must lie between 0
        // and 2.
        DbLink& link = links[static_cast<size_t>(file)];
        // The first call for a file creates it and later calls return the same link. Its one
        // recordset is shared, so each openQuery replaces the result an earlier caller was
        // reading.
        if (!link.connection.isOpen()) {
            const QString path = folder.createFile(file, DataFileName(file));
            EXPECT_EQ(link.connection.open(path, StoreTestFolder::key()), 1);
            EXPECT_EQ(link.recordset.attach(link.connection), 1);
            // Thousands of one-row inserts: no need to wait for the disk in a scratch folder.
            EXPECT_EQ(link.connection.execute(QStringLiteral("PRAGMA synchronous = OFF")), 1);
        }
        return link;
    }

    // Inserts one value into one column and reads it back; nothing when the insert fails.
    std::optional<DbValue> roundTrip(const TableFile& table, const char* column, const DbValue& value)
    {
        DbLink& link = open(table.file);
        const QString name = QString::fromLatin1(table.layout.name);
        const QString col = QString::fromLatin1(column);
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // while the value is bound and reaches the column with its type. The columns left out must
        // allow that.
        if (!link.connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(name, col), {value})) {
            return std::nullopt;
        }
        // Taken before anything else is inserted on this connection. Reading back by id keeps rows
        // from earlier round trips out of the result.
        const int64_t id = link.connection.lastInsertId();
        EXPECT_EQ(link.recordset.openQuery(QStringLiteral("SELECT * FROM %1 WHERE id=?").arg(name), {id}), 1);
        EXPECT_EQ(link.recordset.rowCount(), 1);
        return link.recordset.field(col);
    }

    int rowCount(const TableFile& table)
    {
        DbLink& link = open(table.file);
        EXPECT_EQ(link.recordset.openQuery(
                      QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table.layout.name))),
                  1);
        return link.recordset.field(0).toInt32();
    }

    // The main table of each file, plus the user table, which is tried in the reminders file
    // alone.
    static std::vector<TableFile> tables()
    {
        const DataFileTables files = StoreTestFolder::fileTables();
        return {{files.reminders, DataFile::Reminders},
                {UserTableLayout(), DataFile::Reminders},
                {files.contacts, DataFile::Contacts},
                {files.notes, DataFile::Notes}};
    }

    // Declared before the links, so it is destroyed after them: the connections close before the
    // folder and its files are removed.
    StoreTestFolder folder;
    std::array<DbLink, 3> links;
};

// The CREATE TABLE statements of every table, as the files the program made so far hold them
// (CreatedSchema.sql), by table name.
std::map<QString, QString> createdSchema()
{
    QFile file(QStringLiteral(TAVRIN_CREATED_SCHEMA));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QString> statements;
    // No newline translation takes place on reading, so the split below relies on plain line feeds
    // after the semicolons.
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& statement : text.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
        // The third word is the name: "CREATE TABLE txsj (" gives "txsj". A space must stand
        // before the bracket, or the bracket would become part of the key.
        statements[statement.section(QLatin1Char(' '), 2, 2)] = statement;
    }
    return statements;
}

// Compares the schema at two points: the statement the layout produces, and the text SQLite holds
// in the finished file. Both must equal the recorded statement to the letter, spaces included.
TEST_F(TableLayoutTest, NewFilesGetTheSchemaExistingFilesHold)
{
    const std::map<QString, QString> expected = createdSchema();
    // Three main tables and yhsj. Two statements with one name would share an entry and make the
    // count fall short.
    ASSERT_EQ(expected.size(), 4u);
    for (const DataFile file : {DataFile::Reminders, DataFile::Contacts, DataFile::Notes}) {
        const TableLayout& mainTable = StoreTestFolder::fileTables().of(file);
        EXPECT_EQ(mainTable.createStatement(), expected.at(QString::fromLatin1(mainTable.name)));

        DbRecordset& rows = open(file).recordset;
        ASSERT_EQ(rows.openQuery(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                                "AND name <> 'sqlite_sequence' ORDER BY name")),
                  1);
        QStringList tables;
        for (; !rows.atEnd(); rows.moveNext()) {
            const QString name = rows.readText(u"name");
            tables << name;
            // Stops before at() is called with an unknown name, which would throw.
            ASSERT_TRUE(expected.contains(name)) << name.toStdString();
            EXPECT_EQ(rows.readText(u"sql"), expected.at(name)) << name.toStdString();
        }
        QStringList wanted{QString::fromLatin1(mainTable.name), QStringLiteral("yhsj")};
        // Brings the expected names into the order the query returns them in, since the main table
        // may sort before or after yhsj.
        wanted.sort();
        EXPECT_EQ(tables, wanted);
    }
}

TEST_F(TableLayoutTest, EveryTextColumnKeepsAwkwardTextsUnchanged)
{
    // Both lie beyond the 16-bit range: two units each in UTF-16 and four bytes in UTF-8.
    const QString fourByte = fromCodePoints({0x20000, 0x1D11E}); // 𠀀 and a musical symbol
    const QString awkward[] = {
        QStringLiteral("it's"),
        QStringLiteral("100%"),
        QStringLiteral("a_b"),
        QStringLiteral("one\r\ntwo"),
        fourByte,
        QStringLiteral(u"提醒's 100%_\r\n") + fourByte + QStringLiteral(u"\"§№"),
    };
    for (const TableFile& table : tables()) {
        for (const ColumnLayout& column : table.layout.columns) {
            if (column.type != ColumnType::Text && column.type != ColumnType::Memo) {
                continue;
            }
            // Memo columns have no width to keep to; the large number leaves the samples uncut.
            const int width = column.type == ColumnType::Text ? column.width : 100000;
            for (const QString& text : awkward) {
                // A narrow column would refuse the longer samples, so they are cut to fit: at
                // width 2, "100%" is tried as "10".
                const QString fitted = firstCharacters(text, width);
                const auto stored = roundTrip(table, column.name, fitted);
                ASSERT_TRUE(stored.has_value()) << table.layout.name << "." << column.name;
                EXPECT_EQ(stored->toText(), fitted) << table.layout.name << "." << column.name;
            }
        }
    }
}

TEST_F(TableLayoutTest, TextWidthsCountCharactersAndRejectLongerTexts)
{
    for (const TableFile& table : tables()) {
        for (const ColumnLayout& column : table.layout.columns) {
            if (column.type != ColumnType::Text) {
                continue;
            }
            // At width 20 this makes 20 characters but 40 UTF-16 units, so a limit that counted
            // units would refuse it.
            const QString full = repeatCharacter(0x20000, column.width); // two UTF-16 units each
            const auto stored = roundTrip(table, column.name, full);
            ASSERT_TRUE(stored.has_value()) << table.layout.name << "." << column.name;
            EXPECT_EQ(stored->toText(), full);

            // Counted after the insert that fits, so the refused one below, a single character too
            // long, must leave the number as it is.
            const int before = rowCount(table);
            EXPECT_FALSE(roundTrip(table, column.name, full + QStringLiteral("x")).has_value())
                << table.layout.name << "." << column.name;
            EXPECT_EQ(rowCount(table), before) << "a rejected insert adds no row";
        }
    }
}

TEST_F(TableLayoutTest, ATwentyOneCharacterNameMakesTheInsertFail)
{
    const TableFile contacts{StoreTestFolder::fileTables().contacts, DataFile::Contacts};
    // Each of these characters takes one UTF-16 unit but three bytes in UTF-8, so the 20 accepted
    // here are 60 bytes: the limit is not in bytes.
    EXPECT_TRUE(roundTrip(contacts, "xm", QString(20, QChar(u'张'))).has_value());
    EXPECT_FALSE(roundTrip(contacts, "xm", QString(21, QChar(u'张'))).has_value());
    EXPECT_FALSE(roundTrip(contacts, "xb", QStringLiteral(u"男男男")).has_value());
}

TEST_F(TableLayoutTest, WholeNumberColumnsHold32BitNumbersOnly)
{
    struct Case
    {
        DbValue value;
        // Empty when the insert must fail.
        std::optional<int32_t> stored;
    };
    // The smallest number is written as a subtraction because 2147483648 does not fit an int, and
    // negating it would give a wider type. An empty DbValue is accepted and reads back as 0.
    const Case cases[] = {
        {2147483647, 2147483647},
        {-2147483647 - 1, -2147483647 - 1},
        {0, 0},
        {int64_t{2147483648}, std::nullopt},
        {QStringLiteral("12"), std::nullopt}, // a number in text form is refused, not converted
        {QStringLiteral("twelve"), std::nullopt},
        {1.5, std::nullopt},
        {DbValue(), 0},
    };
    for (const TableFile& table : tables()) {
        for (const ColumnLayout& column : table.layout.columns) {
            if (column.type != ColumnType::Integer) {
                continue;
            }
            for (const Case& c : cases) {
                const auto stored = roundTrip(table, column.name, c.value);
                // Both sides must agree on whether the insert went through, so c.stored surely has
                // a value when it is read below.
                ASSERT_EQ(stored.has_value(), c.stored.has_value())
                    << table.layout.name << "." << column.name << " " << c.value.toText().toStdString();
                if (stored) {
                    EXPECT_EQ(stored->toInt32(), *c.stored);
                }
            }
        }
    }
}

TEST_F(TableLayoutTest, MomentsAreStoredInTheirTextFormAndReadBack)
{
    // Single-digit parts, so that the stored text shows the zero padding. Padding is also what
    // lets texts of one form sort in time order.
    const DateTime moment = DateTime::fromParts(2024, 3, 5, 7, 8, 9);
    for (const TableFile& table : tables()) {
        for (const ColumnLayout& column : table.layout.columns) {
            if (column.type != ColumnType::DateTime) {
                continue;
            }
            const auto full = roundTrip(table, column.name, DbValue(moment));
            ASSERT_TRUE(full.has_value()) << table.layout.name << "." << column.name;
            EXPECT_EQ(full->toText(), QStringLiteral("2024-03-05 07:08:09"));
            EXPECT_EQ(full->toDateTime(), moment);

            // A value made with date() drops the time from the text and reads back as the day
            // alone.
            const auto day = roundTrip(table, column.name, DbValue::date(moment));
            ASSERT_TRUE(day.has_value());
            EXPECT_EQ(day->toText(), QStringLiteral("2024-03-05"));
            EXPECT_EQ(day->toDateTime(), moment.datePart());

            // In turn: parts without padding, another order of parts, a word, and a T where the
            // column expects a space.
            for (const char* bad : {"2024-3-5", "05.03.2024", "tomorrow", "2024-03-05T07:08:09"}) {
                EXPECT_FALSE(roundTrip(table, column.name, bad).has_value())
                    << table.layout.name << "." << column.name << " " << bad;
            }
        }
    }
}

// Adds five reminders dated 1 to 5 January 2024 to the first file before each test. Ordering by
// ksdate therefore returns them as listed here, which the expected lists rely on.
class ReminderSearchTest : public TableLayoutTest
{
protected:
    void SetUp() override
    {
        DbLink& link = open(DataFile::Reminders);
        int day = 1;
        for (const char* title : {"100% sure", "a_b", "axb", "it's", "Plain"}) {
            ASSERT_EQ(link.connection.execute(QStringLiteral("INSERT INTO txsj (ksdate, txbt) VALUES (?, ?)"),
                                              {DbValue(DateTime::fromParts(2024, 1, day++)), title}),
                      1);
        }
    }

    QStringList search(const QString& word)
    {
        DbRecordset& rows = open(DataFile::Reminders).recordset;
        // Binding the word lets an apostrophe through without ending the SQL text, but it does not
        // escape % and _, which LIKE still reads as wildcards.
        EXPECT_EQ(rows.openQuery(QStringLiteral("SELECT * FROM txsj WHERE txbt LIKE '%' || ? || '%' "
                                                "ORDER BY ksdate"),
                                 {word}),
                  1);
        QStringList titles;
        for (; !rows.atEnd(); rows.moveNext()) {
            titles << rows.readText(u"txbt");
        }
        return titles;
    }
};

TEST_F(ReminderSearchTest, SearchWordsKeepTheirWildcards)
{
    EXPECT_EQ(search(QStringLiteral("%")), QStringList({"100% sure", "a_b", "axb", "it's", "Plain"}));
    // The underscore stands for any one character, so "axb" is found as well.
    EXPECT_EQ(search(QStringLiteral("a_b")), QStringList({"a_b", "axb"}));
    // The pattern becomes "%0%s%": a zero with an s somewhere after it, as in "100% sure".
    EXPECT_EQ(search(QStringLiteral("0%s")), QStringList({"100% sure"}));
    EXPECT_EQ(search(QStringLiteral("it's")), QStringList({"it's"}));
    // SQLite's LIKE ignores case for ASCII letters, so "plain" finds "Plain".
    EXPECT_EQ(search(QStringLiteral("plain")), QStringList({"Plain"}));
    EXPECT_EQ(search(QStringLiteral("")), QStringList({"100% sure", "a_b", "axb", "it's", "Plain"}));
    EXPECT_EQ(search(QStringLiteral("zzz")), QStringList());
}

TEST_F(ReminderSearchTest, MomentsSortAndCompareInTimeOrder)
{
    DbLink& link = open(DataFile::Reminders);
    // Inserted last but dated earliest, so the expected order can come only from the stored
    // moments, not from the order of insertion.
    ASSERT_EQ(link.connection.execute(QStringLiteral("INSERT INTO txsj (ksdate, txbt) VALUES (?, 'late')"),
                                      {DbValue(DateTime::fromParts(2023, 12, 31, 23, 59, 59))}),
              1);
    // The bound is the very moment of the "a_b" row, so the strict comparison leaves that row out
    // and "100% sure" of 1 January is the last to pass.
    ASSERT_EQ(link.recordset.openQuery(QStringLiteral("SELECT txbt FROM txsj WHERE ksdate < ? ORDER BY ksdate"),
                                       {DbValue(DateTime::fromParts(2024, 1, 2))}),
              1);
    QStringList titles;
    for (; !link.recordset.atEnd(); link.recordset.moveNext()) {
        titles << link.recordset.readText(u"txbt");
    }
    EXPECT_EQ(titles, QStringList({"late", "100% sure"}));
}

} // namespace
} // namespace tavrin
