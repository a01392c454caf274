/*
 * Fills a temporary folder with scratch files, journals and near-miss names, runs
 * RemoveLeftoverScratchFiles on it once, and compares what is left with two lists. One list
 * gathers the names that must go, the other those that must stay. The count the call returns is
 * checked too, so a file removed beyond the first list shows even if no list names it.
 */
#include "store/ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace tavrin;

// Only the program's own scratch files and their journals go; every other name stays.
TEST(ScratchFiles, LeftoversOfItsOwnGoAndNothingElse)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const auto make = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("x");
    };
    QStringList leftovers;
    for (const ScratchPurpose purpose : {ScratchPurpose::Build, ScratchPurpose::Compact, ScratchPurpose::Restore}) {
        QTemporaryFile scratch(ScratchFileTemplate(folder.filePath(QStringLiteral("tx6.dat")), purpose));
        ASSERT_TRUE(scratch.open());
        // Without this the destructor would delete the file at the end of the pass, leaving
        // nothing for the cleanup to find.
        scratch.setAutoRemove(false);
        const QString name = QFileInfo(scratch.fileName()).fileName();
        make(name + QStringLiteral("-journal"));
        leftovers << name << name + QStringLiteral("-journal");
    }
    make(QStringLiteral("jsb6.dat.new-Ab3xYz-wal"));
    leftovers << QStringLiteral("jsb6.dat.new-Ab3xYz-wal");

    // Near misses: five or seven characters after "new-" instead of six, an ending after the six,
    // another base name, "old" for "new".
    const QStringList kept = {
        QStringLiteral("tx6.dat"),
        QStringLiteral("tx6.dat-journal"),
        QStringLiteral("tx6.dat.new-abc12"),
        QStringLiteral("tx6.dat.new-abc1234"),
        QStringLiteral("tx6.dat.new-abc123.bak"),
        QStringLiteral("notes.txt.new-abc123"),
        QStringLiteral("tx6.dat.old-abc123"),
    };
    for (const QString& name : kept) {
        make(name);
    }
    make(QStringLiteral("outside"));
    // The link has a scratch file's form of name, yet both it and its target must survive.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("outside")),
                            folder.filePath(QStringLiteral("txl6.dat.new-LINK00"))));

    EXPECT_EQ(RemoveLeftoverScratchFiles(dir.path()), leftovers.size());
    for (const QString& name : leftovers) {
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    for (const QString& name : kept) {
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("txl6.dat.new-LINK00"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("outside"))));
}
