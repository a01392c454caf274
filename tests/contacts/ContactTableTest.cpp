/*
 * Exercises the contacts table against a real data file, opened through a link that pairs a
 * connection with a recordset. The first test runs the insert and update statements directly, to
 * prove that every column survives the trip; the others use the table's own functions on a fixture
 * with a new file for each test. Insert answers the new id or 0, while Update and Delete answer 1
 * on success. Names and search texts include quotes and SQL fragments, which must be treated as
 * plain characters.
 */
#include "ColumnRoundTrip.h"
#include "StoreTestFolder.h"

#include "contacts/ContactTable.h"
#include "contacts/ContactTableColumns.h"
#include "store/DbLink.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

// Every field of txlsj with its round-trip value (see ColumnRoundTrip.h).
ContactRecord EveryField()
{
    // Each text holds its own column's name, so two columns swapped in a statement or a read would
    // show up as a mismatch.
    ContactRecord r;
    r.xm = QStringLiteral("xm");
    r.fz = QStringLiteral("fz");
    r.xb = QStringLiteral("xb");
    r.sr = test::RoundTripDay(5);
    r.QQ = QStringLiteral("QQ");
    r.MSN = QStringLiteral("MSN");
    r.sj = QStringLiteral("sj");
    r.dh = QStringLiteral("dh");
    r.cz = QStringLiteral("cz");
    r.yb = QStringLiteral("yb");
    r.khyh = QStringLiteral("khyh");
    r.yhzh = QStringLiteral("yhzh");
    r.khm = QStringLiteral("khm");
    r.yx = QStringLiteral("yx");
    r.dz = QStringLiteral("dz");
    r.gsmc = QStringLiteral("gsmc");
    r.gsdh = QStringLiteral("gsdh");
    r.gscz = QStringLiteral("gscz");
    r.bm = QStringLiteral("bm");
    r.zw = QStringLiteral("zw");
    r.gsdz = QStringLiteral("gsdz");
    r.bz = QStringLiteral("bz");
    r.xmdm = QStringLiteral("xmdm");
    return r;
}

TEST(ContactTable, InsertUpdateAndReadCarryEveryColumn)
{
    StoreTestFolder folder;
    // Declared after the folder, so it is destroyed first and does not outlive the place its file
    // lives in.
    DbLink link;
    ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Contacts), StoreTestFolder::key()), 1);
    ASSERT_EQ(link.recordset.attach(link.connection), 1);

    const DateTime inserted = DateTime::fromParts(2024, 3, 1, 8, 0, 0);
    ContactRecord record = EveryField();
    ASSERT_EQ(link.connection.execute(ContactTable::InsertStatement(), ContactTable::InsertParams(record, inserted)),
              1);
    // The database assigns the id, so it is copied back before the record is compared with the row
    // read.
    record.id = static_cast<int32_t>(link.connection.lastInsertId());
    const QString byId = QStringLiteral("select * from txlsj where id=?");
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    test::ExpectRoundTripRow(link.recordset, ContactTable::Columns, record.id, inserted);
    EXPECT_EQ(ContactTable::ReadRows(link.recordset), ContactList{record});

    const DateTime updated = DateTime::fromParts(2024, 3, 2, 9, 30, 0);
    // Every field gets a new value, so a column left out of the update statement would keep its
    // old one and fail the comparison below.
    test::ChangeEveryField(record, ContactTable::Columns);
    ASSERT_EQ(link.connection.execute(ContactTable::UpdateStatement(), ContactTable::UpdateParams(record, updated)),
              1);
    ASSERT_EQ(link.connection.changedRows(), 1);
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    // The write time is passed beside the record, and an update replaces the time stored by the
    // insert.
    EXPECT_EQ(link.recordset.readText(u"gxdate"), QStringLiteral("2024-03-02 09:30:00"));
    EXPECT_EQ(ContactTable::ReadRows(link.recordset), ContactList{record});
}

// A contacts file with the link open on it.
class ContactsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here makes GoogleTest skip the test body, so no test runs on a link
        // that is not open.
        ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Contacts), StoreTestFolder::key()), 1);
        ASSERT_EQ(link.recordset.attach(link.connection), 1);
    }

    int32_t add(const QString& name, const QString& group = QStringLiteral("朋友"))
    {
        ContactRecord record;
        record.xm = name;
        record.fz = group;
        record.sr = DateTime::fromParts(1990, 1, 1);
        const int32_t id = ContactTable::Insert(link, record, Now);
        // An ASSERT needs a function returning void, so this only records the failure and still
        // hands back the id.
        EXPECT_GT(id, 0) << name.toStdString();
        return id;
    }

    // Keeps the order of the list, which the sorting test depends on.
    QStringList names(const ContactList& contacts) const
    {
        QStringList out;
        for (const ContactRecord& c : contacts)
            out.append(c.xm);
        return out;
    }

    // A fixed write time keeps the rows independent of the day the tests run.
    static inline const DateTime Now = DateTime::fromParts(2024, 3, 1, 8, 0, 0);
    StoreTestFolder folder;
    DbLink link;
};

TEST_F(ContactsFile, InsertAnswersTheNewIdAndStoresTheTextsAsTyped)
{
    const int32_t first = add(QStringLiteral("O'Brien"));
    // If the text were pasted into the statement, this group would close the value and comment out
    // the rest.
    const int32_t second = add(QStringLiteral("张三2"), QStringLiteral("同事');--"));
    EXPECT_GT(second, first);

    const std::optional<ContactRecord> read = ContactTable::ReadById(link, second);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, second);
    EXPECT_EQ(read->xm, QStringLiteral("张三2"));
    EXPECT_EQ(read->fz, QStringLiteral("同事');--"));
    // Each Chinese character gives the first letter of its pinyin and the digit is kept: 张, 三 and
    // 2 make zs2.
    EXPECT_EQ(read->xmdm, QStringLiteral("zs2")); // the code comes from the name on every write
    EXPECT_EQ(ContactTable::ReadById(link, first)->xm, QStringLiteral("O'Brien"));
    EXPECT_FALSE(ContactTable::ReadById(link, second + 100));
}

TEST_F(ContactsFile, AnInsertTheTableRefusesAnswersNoId)
{
    // xm holds 20 characters.
    ContactRecord tooLong;
    tooLong.xm = QString(21, u'名');
    // 21 characters are one too many. The text is refused and not cut to fit, and no row is left
    // behind.
    EXPECT_EQ(ContactTable::Insert(link, tooLong, Now), 0);
    EXPECT_TRUE(ContactTable::Load(link).isEmpty());
}

TEST_F(ContactsFile, UpdatingARowThatIsGoneChangesNothingAndSaysSo)
{
    const int32_t id = add(QStringLiteral("李四"));
    // The copy carries the row's id, which is how the update finds it again.
    ContactRecord changed = *ContactTable::ReadById(link, id);
    changed.xm = QStringLiteral("李四'");
    changed.sj = QStringLiteral("13800000000");
    EXPECT_EQ(ContactTable::Update(link, changed, Now), 1);
    EXPECT_EQ(ContactTable::ReadById(link, id)->sj, QStringLiteral("13800000000"));
    // The quote added to the name leaves no trace in the code.
    EXPECT_EQ(ContactTable::ReadById(link, id)->xmdm, QStringLiteral("ls"));

    ASSERT_EQ(ContactTable::Delete(link, id), 1);
    // An update never inserts: with its row deleted it answers 0 and the table stays empty.
    EXPECT_EQ(ContactTable::Update(link, changed, Now), 0);
    EXPECT_TRUE(ContactTable::Load(link).isEmpty());
}

TEST_F(ContactsFile, DeleteRemovesOnlyItsRowAndAGoneRowIsNoFailure)
{
    const int32_t keep = add(QStringLiteral("王五"));
    const int32_t gone = add(QStringLiteral("赵六"));
    EXPECT_EQ(ContactTable::Delete(link, gone), 1);
    EXPECT_EQ(names(ContactTable::Load(link)), QStringList{QStringLiteral("王五")});
    // Deleting the same row again still answers 1, unlike an update of a missing row.
    EXPECT_EQ(ContactTable::Delete(link, gone), 1);
    EXPECT_TRUE(ContactTable::ReadById(link, keep));
}

TEST_F(ContactsFile, NamesComeInPinyinOrder)
{
    // Inserted out of order; by code point 张 and 李 would come before 阿.
    for (const char16_t* name : {u"张三", u"赵六", u"阿明", u"王五", u"李四"})
        add(QString::fromUtf16(name));
    // 张 (zhang) comes before 赵 (zhao) by full pinyin. Initials alone would reverse them, since zl
    // sorts before zs.
    EXPECT_EQ(names(ContactTable::Load(link)),
              (QStringList{QStringLiteral("阿明"), QStringLiteral("李四"), QStringLiteral("王五"),
                           QStringLiteral("张三"), QStringLiteral("赵六")}));
}

TEST_F(ContactsFile, SearchesTheNameWithLikeSoWildcardsStillWork)
{
    for (const char16_t* name : {u"张三", u"张小明", u"O'Brien", u"100%纯", u"1000纯", u"a_b", u"axb", u"李四"})
        add(QString::fromUtf16(name));
    // The text may match anywhere inside a name, as 'B does in O'Brien. The stored names are near
    // twins, such as a_b and axb, so a wildcard taken literally would lose one of the two.
    const struct
    {
        const char16_t* text;
        QStringList found;
    } cases[] = {
        {u"张", {QStringLiteral("张三"), QStringLiteral("张小明")}},
        {u"'B", {QStringLiteral("O'Brien")}}, // a quote is only a character
        {u"'); delete from txlsj; --", {}},
        {u"0%纯", {QStringLiteral("1000纯"), QStringLiteral("100%纯")}}, // % matches any run
        {u"a_b", {QStringLiteral("a_b"), QStringLiteral("axb")}}, // _ matches one character
        {u"王", {}},
    };
    for (const auto& c : cases) {
        QStringList found = names(ContactTable::Load(link, QString::fromUtf16(c.text)));
        QStringList expected = c.found;
        // Both lists are sorted because this test is about which names match, not their order.
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected) << QString::fromUtf16(c.text).toStdString();
    }
    // All eight rows are still there, so the search text holding a delete statement was only
    // searched for.
    EXPECT_EQ(ContactTable::Load(link).size(), 8);
}

TEST_F(ContactsFile, GroupsAreDistinctAndSameNamesAreFound)
{
    EXPECT_TRUE(ContactTable::Groups(link).isEmpty());
    add(QStringLiteral("张三"), QStringLiteral("同事"));
    add(QStringLiteral("李四"), QStringLiteral("朋友"));
    add(QStringLiteral("王五"), QStringLiteral("同事"));
    QStringList groups = ContactTable::Groups(link);
    groups.sort();
    // 同事 was used by two contacts but appears once.
    EXPECT_EQ(groups, (QStringList{QStringLiteral("同事"), QStringLiteral("朋友")}));

    EXPECT_TRUE(ContactTable::HasName(link, QStringLiteral("李四")));
    EXPECT_FALSE(ContactTable::HasName(link, QStringLiteral("李"))); // whole names only
    // Under LIKE this text would match 李四, so the check for an existing name must compare for
    // equality.
    EXPECT_FALSE(ContactTable::HasName(link, QStringLiteral("李%")));
}

} // namespace
} // namespace tavrin
