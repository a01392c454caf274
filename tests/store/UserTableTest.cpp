/*
 * Checks that the digest and the six permission flags in table yhsj survive a write and a read,
 * and that the database key comes from the settings file or a built-in default. Writes go through
 * link.connection and reads through link.recordset, so the connection must be open before the
 * recordset is attached. The first test wears its database down step by step, first without the
 * row and then without the table, so its steps can't change places.
 */
#include "StoreTestFolder.h"
#include "settings/SettingsFile.h"
#include "store/DatabaseKey.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

TEST(UserTable, DigestAndPermissionsRoundTrip)
{
    StoreTestFolder folder;
    DbLink link;
    ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Contacts), StoreTestFolder::key()), 1);
    ASSERT_EQ(link.recordset.attach(link.connection), 1);

    const PermissionFlags flags{1, 0, 1, 0, 2, 1};
    ASSERT_EQ(UserTable::WritePermissions(link.connection, flags), 1);
    EXPECT_EQ(UserTable::ReadPermissions(link.recordset), flags);
    // One flag changes alone.
    ASSERT_EQ(UserTable::WritePermission(link.connection, 4, 1), 1);
    EXPECT_EQ(UserTable::ReadPermissions(link.recordset), (PermissionFlags{1, 0, 1, 0, 1, 1}));
    // Flags are numbered 0 to 5, so 6 is the first index past the end. The full write that follows
    // puts flag 4 back from 1 to 2.
    EXPECT_EQ(UserTable::WritePermission(link.connection, 6, 1), 0);
    ASSERT_EQ(UserTable::WritePermissions(link.connection, flags), 1);

    const QString digest = QStringLiteral("0123456789abcdef0123456789abcdef");
    ASSERT_EQ(UserTable::WriteDigest(link.connection, digest), 1);
    EXPECT_EQ(UserTable::ReadStoredDigest(link.recordset), digest);
    // The column holds 32 characters: a longer text fails and the old digest stays.
    EXPECT_EQ(UserTable::WriteDigest(link.connection, digest + QStringLiteral("'")), 0);
    EXPECT_EQ(UserTable::ReadStoredDigest(link.recordset), digest);

    // Without the admin row the update changes nothing, which counts as a failure.
    ASSERT_EQ(link.connection.execute(QStringLiteral("DELETE FROM yhsj")), 1);
    EXPECT_EQ(UserTable::WriteDigest(link.connection, digest), 0);
    EXPECT_EQ(UserTable::WritePermission(link.connection, 0, 1), 0);

    ASSERT_EQ(link.connection.execute(QStringLiteral("DROP TABLE yhsj")), 1);
    // With the table gone the digest reads as empty text and the permissions as an empty optional,
    // which keeps a failed read apart from six flags that are all 0.
    EXPECT_EQ(UserTable::ReadStoredDigest(link.recordset), QString());
    EXPECT_FALSE(UserTable::ReadPermissions(link.recordset).has_value());
    EXPECT_EQ(UserTable::WriteDigest(link.connection, digest), 0);
}

TEST(DatabaseKey, ComesFromTheSettingWithTheProgramKeyAsDefault)
{
    StoreTestFolder folder;
    SettingsFile settings(folder.path(QStringLiteral("config.ini")));
    EXPECT_EQ(ReadDatabaseKey(settings), QStringLiteral(u"※→←↑qbnrwy3↓§№"));
    EXPECT_FALSE(QFile::exists(settings.path())) << "reading the key writes nothing";

    settings.WriteSetting(QStringLiteral("sjk"), QStringLiteral("mm"), QStringLiteral(u"另一把钥匙"));
    EXPECT_EQ(ReadDatabaseKey(settings), QStringLiteral(u"另一把钥匙"));
}

} // namespace
} // namespace tavrin
