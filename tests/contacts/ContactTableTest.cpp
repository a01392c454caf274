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
    DbLink link;
    ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Contacts), StoreTestFolder::key()), 1);
    ASSERT_EQ(link.recordset.attach(link.connection), 1);

    const DateTime inserted = DateTime::fromParts(2024, 3, 1, 8, 0, 0);
    ContactRecord record = EveryField();
    ASSERT_EQ(link.connection.execute(ContactTable::InsertStatement(), ContactTable::InsertParams(record, inserted)),
              1);
    record.id = static_cast<int32_t>(link.connection.lastInsertId());
    const QString byId = QStringLiteral("select * from txlsj where id=?");
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    test::ExpectRoundTripRow(link.recordset, ContactTable::Columns, record.id, inserted);
    EXPECT_EQ(ContactTable::ReadRows(link.recordset), ContactList{record});

    const DateTime updated = DateTime::fromParts(2024, 3, 2, 9, 30, 0);
    test::ChangeEveryField(record, ContactTable::Columns);
    ASSERT_EQ(link.connection.execute(ContactTable::UpdateStatement(), ContactTable::UpdateParams(record, updated)),
              1);
    ASSERT_EQ(link.connection.changedRows(), 1);
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    EXPECT_EQ(link.recordset.readText(u"gxdate"), QStringLiteral("2024-03-02 09:30:00"));
    EXPECT_EQ(ContactTable::ReadRows(link.recordset), ContactList{record});
}

} // namespace
} // namespace tavrin
