#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// What the logon-start entry adds after "aa": the home, when it is not the one a start
// without options would use.
class LogonStart
{
public:
    // $XDG_DATA_HOME/tavrin, or ~/.local/share/tavrin: the home of a start at logon, where
    // no --home is given and $TAVRIN_HOME is not known.
    static QString DefaultHome();
    static QStringList ExtraArguments(const QString& home, const QString& defaultHome);
};

} // namespace tavrin
