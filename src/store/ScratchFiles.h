#pragma once

#include <QString>

namespace tavrin {

// The temporary files a data file is built, compacted or restored in: beside it, so the final
// rename stays on one file system, named "<file>.new-XXXXXX", "<file>.compact-XXXXXX" or
// "<file>.restore-XXXXXX".
enum class ScratchPurpose { Build, Compact, Restore };

// The QTemporaryFile template for a scratch file of path.
QString ScratchFileTemplate(const QString& path, ScratchPurpose purpose);

// Removes what a killed run left of those files in folder, with the database engine's
// journals of them: only names of exactly that form made from a ".dat" file, and only plain
// files of this user, never a link. Call only while no other copy of the program runs, as
// one may be building or compacting. Returns how many were removed.
int RemoveLeftoverScratchFiles(const QString& folder);

} // namespace tavrin
