#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The start at logon: an XDG autostart entry (~/.config/autostart/tavrin.desktop) whose
// command is this program's absolute path followed by "aa" and, for a home other than
// the default, "--home" and that home.
class AutostartEntry
{
public:
    enum class CheckResult { Off, On, Removed };

    AutostartEntry(QString entryPath, QString programPath, QStringList extraArguments);
    // The entry of the user's autostart folder ($XDG_CONFIG_HOME/autostart).
    static QString defaultEntryPath();

    // The Exec line this program writes.
    QString command() const;
    QString readCommand() const;

    [[nodiscard]] bool write() const;
    bool remove() const;
    // No entry: off. An entry that starts this program as written: on. Anything else
    // (the program was moved, or the entry was edited): the entry is removed, off.
    [[nodiscard]] CheckResult check() const;

    // Quotes one argument for an Exec line of a desktop entry.
    static QString quoteArgument(const QString& argument);

private:
    QString m_entryPath;
    QString m_programPath;
    QStringList m_extraArguments;
};

} // namespace tavrin
