#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// Where the program looks for Skin/tx8.qskn: the program home first (a skin of the user's
// own), then beside the program, then the installed data folder, then the build tree.
class SkinLocation
{
public:
    static QStringList Candidates(const QString& programHome, const QString& programDir);
    // The first candidate that exists, or the first candidate when none does.
    static QString Find(const QString& programHome, const QString& programDir);
};

} // namespace tavrin
