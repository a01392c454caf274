#include "BuiltInDatabase.h"

#include "DbConnection.h"
#include "ScratchFiles.h"
#include "TableLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tavrin {

namespace {

bool buildInto(const QString& path, const QString& key, const TableLayout& mainTable)
{
    DbConnection db;
    if (!db.openNew(path, key)) {
        return false;
    }
    const bool built = db.execute(QStringLiteral("BEGIN"))
        && db.execute(mainTable.createStatement())
        && db.execute(UserTableLayout().createStatement())
        && db.execute(QStringLiteral("INSERT INTO yhsj (yh, mm, wt, da, cktxqx, tjtxqx, xgtxqx, sctxqx, txlqx, "
                                     "jsbqx) VALUES ('admin', ?, '', '', 0, 0, 0, 0, 0, 0)"),
                      {QString::fromLatin1(InitialPasswordDigest)})
        && db.execute(QStringLiteral("COMMIT"));
    db.close();
    return built;
}

} // namespace

int CreateDataFile(const QString& path, const QString& key, const TableLayout& mainTable)
{
    if (QFileInfo::exists(path)) {
        return 0;
    }
    // Build beside the target and move it into place, so a failure halfway leaves no
    // cut-off file that a later start would take for a damaged database.
    QTemporaryFile scratch(ScratchFileTemplate(path, ScratchPurpose::Build));
    if (!scratch.open()) {
        return 0;
    }
    const QString scratchPath = scratch.fileName();
    scratch.close();

    if (!buildInto(scratchPath, key, mainTable)) {
        return 0;
    }
    // QFile::rename refuses to replace an existing file, which is what is wanted here.
    if (!QFile::rename(scratchPath, path)) {
        return 0;
    }
    scratch.setAutoRemove(false);
    return 1;
}

} // namespace tavrin
