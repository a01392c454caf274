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
    record.id = static_cast<int32_t>(link.connection.lastInsertId());
    const QString byId = QStringLiteral("select * from jsbsj where id=?");
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    test::ExpectRoundTripRow(link.recordset, NoteTable::Columns, record.id, inserted);
    EXPECT_EQ(NoteTable::ReadRows(link.recordset), NoteList{record});

    test::ChangeEveryField(record, NoteTable::Columns);
    ASSERT_EQ(link.connection.execute(NoteTable::UpdateStatement(),
                                      NoteTable::UpdateParams(record, DateTime::fromParts(2024, 3, 2, 9, 30, 0))),
              1);
    ASSERT_EQ(link.connection.changedRows(), 1);
    ASSERT_EQ(link.recordset.openQuery(byId, {record.id}), 1);
    EXPECT_EQ(link.recordset.readText(u"gxdate"), QStringLiteral("2024-03-02")); // the day alone
    EXPECT_EQ(NoteTable::ReadRows(link.recordset), NoteList{record});
}

} // namespace
} // namespace tavrin
