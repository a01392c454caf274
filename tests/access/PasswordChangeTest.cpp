/*
 * Checks the password change from the form to the data files. FormProblem is tested on text alone,
 * WriteToAll both with real encrypted files in a temporary folder and with plain functions that
 * only report success or failure. The fixture keeps files, links and writers in one shared order,
 * so index 0 is the reminder file, 1 the contacts and 2 the notes throughout.
 */
#include "access/CheckPassword.h"
#include "access/PasswordChange.h"
#include "access/PasswordDigest.h"
#include "contacts/ContactTableColumns.h"
#include "notes/NoteTableColumns.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <array>

namespace tavrin {
namespace {

// The boxes are checked from the old password to the confirmation and the first problem is the one
// reported, so three empty boxes give the text about the old password. The comparison is exact: a
// different case or a trailing space counts as a mismatch. An empty problem text means the form
// may go on.
TEST(PasswordChange, ReportsTheFirstEmptyOrMismatchedBox)
{
    struct Case
    {
        const char* oldPassword;
        const char* newPassword;
        const char* confirmation;
        const char* problem;
    } cases[] = {
        {"", "", "", "请输入原密码！"},
        {"", "n", "n", "请输入原密码！"},
        {"o", "", "n", "请输入新密码！"},
        {"o", "n", "", "请输入确认新密码！"},
        {"o", "new", "New", "二次输入的新密码不一样！"},
        {"o", "new ", "new", "二次输入的新密码不一样！"},
        {"o", "new", "new", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PasswordChange::FormProblem(QString::fromUtf8(c.oldPassword), QString::fromUtf8(c.newPassword),
                                              QString::fromUtf8(c.confirmation)),
                  QString::fromUtf8(c.problem))
            << c.oldPassword << "/" << c.newPassword << "/" << c.confirmation;
    }
}

// The three data files as a first start makes them, each with its admin row.
class ThreeFiles : public ::testing::Test
{
protected:
    // A fatal failure inside makeFiles makes GoogleTest skip the test body, so the tests may rely
    // on open links.
    void SetUp() override { makeFiles(QStringLiteral("first")); }

    // Fresh files in a folder of their own.
    void makeFiles(const QString& folder)
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(folder));
        // A test may call makeFiles again after SetUp, so links still open on the earlier folder
        // are closed before they are opened on new paths.
        for (DbLink& link : m_links)
            link.close();
        // This order has to match writers(), because the failure messages depend on which position
        // fails.
        const std::array<std::pair<const char*, const TableLayout*>, 3> files{{
            {"tx6.dat", &ReminderTable::Layout},
            {"txl6.dat", &ContactTable::Layout},
            {"jsb6.dat", &NoteTable::Layout},
        }};
        for (size_t i = 0; i < files.size(); ++i) {
            const QString path = m_dir.filePath(folder + QLatin1Char('/') + QString::fromLatin1(files[i].first));
            ASSERT_EQ(CreateDataFile(path, Key, *files[i].second), 1);
            ASSERT_EQ(m_links[i].connection.open(path, Key), 1);
            ASSERT_EQ(m_links[i].recordset.attach(m_links[i].connection), 1);
        }
    }

    PasswordChange::Writers writers()
    {
        // The index is captured by value, so the returned writers stay usable after this function
        // ends; they do hold the fixture through this.
        const auto writer = [this](size_t i) {
            return [this, i](const QString& digest) { return UserTable::WriteDigest(m_links[i].connection, digest); };
        };
        return {writer(0), writer(1), writer(2)};
    }

    QString storedDigest(size_t i) { return UserTable::ReadStoredDigest(m_links[i].recordset); }

    static inline const QString Key = QStringLiteral("k");
    QTemporaryDir m_dir;
    // Declared after m_dir, so the links are destroyed before the temporary folder is removed.
    std::array<DbLink, 3> m_links;
};

TEST_F(ThreeFiles, WritesTheNewDigestToEveryFile)
{
    const QString password = QStringLiteral("新的密码2024");
    EXPECT_EQ(PasswordChange::WriteToAll(password, writers()), QStringLiteral("修改密码成功！"));
    for (size_t i = 0; i < m_links.size(); ++i)
        EXPECT_EQ(storedDigest(i), PasswordDigest(password)) << "file " << i;
    EXPECT_TRUE(CheckPassword(m_links[0].recordset, password));
    // The initial password must stop working once the new digest is stored.
    EXPECT_FALSE(CheckPassword(m_links[0].recordset, u"580417"));
}

// A file without its admin row changes nothing: that is a failure, and the files after it
// are left alone while the ones before keep the new digest.
TEST_F(ThreeFiles, AFileWithoutItsUserRowStopsTheChangeThere)
{
    const struct Case
    {
        size_t broken;
        const char* message;
    } cases[] = {{0, "修改密码失败！"}, {1, "修改密码失败01！"}, {2, "修改密码失败02！"}};
    // With file 1 broken, for example, file 0 holds the new digest, file 2 still has the initial
    // one, and the message carries 01.
    for (const Case& c : cases) {
        // Fresh files for each case, as the row deleted below and the digests written would
        // otherwise carry over.
        makeFiles(QStringLiteral("broken%1").arg(c.broken));
        ASSERT_EQ(m_links[c.broken].connection.execute(QStringLiteral("DELETE FROM yhsj")), 1);
        const QString password = QStringLiteral("p%1").arg(c.broken);
        EXPECT_EQ(PasswordChange::WriteToAll(password, writers()), QString::fromUtf8(c.message));
        for (size_t i = 0; i < m_links.size(); ++i) {
            if (i == c.broken)
                continue;
            EXPECT_EQ(storedDigest(i), i < c.broken ? PasswordDigest(password) : QString::fromLatin1(InitialPasswordDigest))
                << "broken " << c.broken << ", file " << i;
        }
    }
}

TEST(PasswordChange, NoMessageHoldsTheTypedPassword)
{
    const QString password = QStringLiteral("Geheim-580417-x");
    const PasswordChange::DigestWriter ok = [](const QString&) { return 1; };
    const PasswordChange::DigestWriter failing = [](const QString&) { return 0; };
    // One run that succeeds, one failure at each position, and one set whose third writer is
    // empty.
    const PasswordChange::Writers outcomes[] = {
        {ok, ok, ok}, {failing, ok, ok}, {ok, failing, ok}, {ok, ok, failing}, {ok, ok, {}}};
    for (const PasswordChange::Writers& writers : outcomes) {
        const QString message = PasswordChange::WriteToAll(password, writers);
        EXPECT_FALSE(message.contains(password)) << message.toStdString();
        // Looking for the first word too catches a message that holds just a part of the password.
        EXPECT_FALSE(message.contains(QStringLiteral("Geheim"))) << message.toStdString();
    }
    EXPECT_EQ(PasswordChange::WriteToAll(password, outcomes[0]), QStringLiteral("修改密码成功！"));
}

} // namespace
} // namespace tavrin
