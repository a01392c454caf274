/*
 * Runs the notes table against a real database file in a test folder. The first test uses the raw
 * statements and their parameters to prove that each column survives an insert, an update and a
 * read. The others go through the functions that take the link, which carries an open connection
 * and a recordset attached to it, and cover changes to missing rows, ordering, searching and
 * types. A fresh file per test keeps row counts and ids independent.
 */
#include "ColumnRoundTrip.h"
#include "StoreTestFolder.h"

#include "notes/NoteTable.h"
#include "notes/NoteTableColumns.h"
#include "store/DbLink.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

TEST(NoteTable, InsertUpdateAndReadCarryEveryColumn)
{
    StoreTestFolder folder;
    DbLink link;
    ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Notes), StoreTestFolder::key()), 1);
    ASSERT_EQ(link.recordset.attach(link.connection), 1);

    // Every field with its round-trip value (see ColumnRoundTrip.h).
    NoteRecord record{.bt = QStringLiteral("bt"),
                      .nr = QStringLiteral("nr"),
                      .lx = QStringLiteral("lx"),
                      .jsdate = test::RoundTripDay(5)};
    const DateTime inserted = DateTime::fromParts(2024, 3, 1, 8, 0, 0);
    ASSERT_EQ(link.connection.execute(NoteTable::InsertStatement(), NoteTable::InsertParams(record, inserted)), 1);
    // The record takes the new row's id, so the whole-record comparisons below cover the id as
    // well.
    record.id = static_cast<int32_t>(link.connection.lastInsertId());
    const QString byId = QStringLiteral("select * from jsbsj where id=?");
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    test::ExpectRoundTripRow(link.recordset, NoteTable::Columns, record.id, inserted);
    EXPECT_EQ(NoteTable::ReadRows(link.recordset), NoteList{record});

    // With each field changed, a column left out of the update would keep its old value and fail
    // the comparison below.
    test::ChangeEveryField(record, NoteTable::Columns);
    ASSERT_EQ(link.connection.execute(NoteTable::UpdateStatement(),
                                      NoteTable::UpdateParams(record, DateTime::fromParts(2024, 3, 2, 9, 30, 0))),
              1);
    // Exactly one changed row shows that the update was limited to this id.
    ASSERT_EQ(link.connection.changedRows(), 1);
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    EXPECT_EQ(link.recordset.readText(u"gxdate"), QStringLiteral("2024-03-02")); // the day alone
    EXPECT_EQ(NoteTable::ReadRows(link.recordset), NoteList{record});
}

// A notes file with the link open on it.
class NotesFile : public ::testing::Test
{
protected:
    // The connection must be open before the recordset is attached to it. A failed assertion here
    // keeps the test body from running.
    void SetUp() override
    {
        ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Notes), StoreTestFolder::key()), 1);
        ASSERT_EQ(link.recordset.attach(link.connection), 1);
    }

    // Inserts a note dated on the given day of March 2024 and answers its id. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    int32_t add(const QString& title, const QString& content, const QString& type, int day = 1)
    {
        const NoteRecord record{.bt = title, .nr = content, .lx = type, .jsdate = DateTime::fromParts(2024, 3, day)};
        const int32_t id = NoteTable::Insert(link, record, Now);
        EXPECT_GT(id, 0) << title.toStdString();
        return id;
    }

    static QStringList titles(const NoteList& notes)
    {
        QStringList out;
        for (const NoteRecord& n : notes)
            out.append(n.bt);
        return out;
    }

    static inline const DateTime Now = DateTime::fromParts(2024, 3, 1, 8, 0, 0);
    StoreTestFolder folder;
    // Declared after folder, so the link is destroyed before the folder that holds its database
    // file.
    DbLink link;
};

TEST_F(NotesFile, InsertAnswersTheNewIdAndAGoneRowCannotBeChanged)
{
    // The quotes and the SQL in the text must come back as plain data, which holds as long as
    // values are bound as parameters and not pasted into the statement.
    const int32_t id
        = add(QStringLiteral("It's"), QStringLiteral("内容'); drop table jsbsj; --"), QStringLiteral("普通记事"));
    std::optional<NoteRecord> read = NoteTable::ReadById(link, id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, id);
    EXPECT_EQ(read->bt, QStringLiteral("It's"));
    EXPECT_EQ(read->nr, QStringLiteral("内容'); drop table jsbsj; --"));

    read->bt = QStringLiteral("改'过");
    EXPECT_EQ(NoteTable::Update(link, *read, Now), 1);
    EXPECT_EQ(NoteTable::ReadById(link, id)->bt, QStringLiteral("改'过"));

    EXPECT_EQ(NoteTable::Delete(link, id), 1);
    EXPECT_FALSE(NoteTable::ReadById(link, id));
    // The two differ on a row that is gone: Update answers 0, so the caller learns that nothing
    // was saved, while Delete answers 1 because the row is absent either way.
    EXPECT_EQ(NoteTable::Update(link, *read, Now), 0);
    EXPECT_EQ(NoteTable::Delete(link, id), 1);
    EXPECT_TRUE(NoteTable::Load(link).isEmpty());

    // lx holds 50 characters.
    EXPECT_EQ(
        NoteTable::Insert(
            link, {.bt = QStringLiteral("t"), .nr = QStringLiteral("n"), .lx = QString(51, u'类'), .jsdate = {}}, Now),
        0);
}

TEST_F(NotesFile, LoadsInDateOrderAndSearchesTheChosenField)
{
    add(QStringLiteral("周会"), QStringLiteral("议程：预算"), QStringLiteral("工作"), 9);
    add(QStringLiteral("买菜"), QStringLiteral("鸡蛋 100%新鲜"), QStringLiteral("生活"), 2);
    add(QStringLiteral("O'Neil 电话"), QStringLiteral("回电"), QStringLiteral("工作"), 5);
    add(QStringLiteral("读书"), QStringLiteral("第1000页"), QStringLiteral("生活_周末"), 2);
    // Days 2, 2, 5 and 9 although added as 9, 2, 5, 2; the two notes of day 2 appear in the order
    // they were added.
    EXPECT_EQ(titles(NoteTable::Load(link)),
              (QStringList{QStringLiteral("买菜"), QStringLiteral("读书"), QStringLiteral("O'Neil 电话"),
                           QStringLiteral("周会")}));

    using F = NoteTable::SearchField;
    // The search text works as a LIKE pattern found anywhere in the field, and its wildcards are
    // not escaped. So 生活_ needs one more character after 生活 and misses the type that ends there.
    // The last row finds nothing because 周会 occurs only in a title.
    const struct
    {
        F field;
        const char16_t* text;
        QStringList found;
    } cases[] = {
        {F::Title, u"周", {QStringLiteral("周会")}},
        {F::Content, u"预算", {QStringLiteral("周会")}}, // found by its content alone
        {F::Type, u"工作", {QStringLiteral("O'Neil 电话"), QStringLiteral("周会")}},
        {F::Title, u"'N", {QStringLiteral("O'Neil 电话")}},
        {F::Content, u"0%", {QStringLiteral("买菜"), QStringLiteral("读书")}}, // % matches any run
        {F::Type, u"生活_", {QStringLiteral("读书")}},
        {F::Type, u"生_", {QStringLiteral("买菜"), QStringLiteral("读书")}}, // _ matches one character
        {F::Content, u"周会", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(titles(NoteTable::Load(link, c.field, QString::fromUtf16(c.text))), c.found)
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(NotesFile, SearchLabelsNameTheirFields)
{
    using F = NoteTable::SearchField;
    EXPECT_EQ(NoteTable::SearchFieldOfLabel(u"标题："), F::Title);
    EXPECT_EQ(NoteTable::SearchFieldOfLabel(u"内容："), F::Content);
    EXPECT_EQ(NoteTable::SearchFieldOfLabel(u"类型："), F::Type);
    // The label must match in full, including the full-width colon: a missing colon or an ASCII
    // one gives no field.
    for (const char16_t* other : {u"", u"标题", u"姓名：", u"类型:"})
        EXPECT_FALSE(NoteTable::SearchFieldOfLabel(other)) << QString::fromUtf16(other).toStdString();
}

TEST_F(NotesFile, TypesAreDistinct)
{
    EXPECT_TRUE(NoteTable::Types(link).isEmpty());
    add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("工作"));
    add(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("普通记事"));
    add(QStringLiteral("c"), QStringLiteral("c"), QStringLiteral("工作"));
    QStringList types = NoteTable::Types(link);
    // Sorted here so that the test does not depend on the order in which the types are returned.
    types.sort();
    EXPECT_EQ(types, (QStringList{QStringLiteral("工作"), QStringLiteral("普通记事")}));
}

} // namespace
} // namespace tavrin
