/*
 * Manages the desktop entry that starts the program at logon. command() builds the Exec value,
 * write() stores it, and check() compares it with the value readCommand() finds in the file. Both
 * sides stay in their escaped form, so the comparison needs no parser, but any change to the
 * quoting makes existing entries count as different. check() is not a pure query: it removes an
 * entry that does not match.
 */
#include "AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace tavrin {

namespace {

const QString ExecKey = QStringLiteral("Exec=");

// A desktop entry string value escapes backslashes, line breaks and tabs once more.
QString escapeValue(const QString& value)
{
    // One pass over the input, so a backslash added here is not escaped again.
    QString out;
    for (const QChar c : value) {
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

AutostartEntry::AutostartEntry(QString entryPath, QString programPath, QStringList extraArguments)
    : m_entryPath(std::move(entryPath))
    , m_programPath(std::move(programPath))
    , m_extraArguments(std::move(extraArguments))
{
}

QString AutostartEntry::defaultEntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules have a relative path ignored, so it falls back to .config in the home
    // directory just like an unset or empty variable.
    if (config.isEmpty() || QDir::isRelativePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart/tavrin.desktop");
}

QString AutostartEntry::quoteArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    // Field codes start with %, so a literal one is always doubled.
    QString escaped = argument;
    escaped.replace(u'%', QStringLiteral("%%"));
    // An empty argument needs quotes too, or it would vanish from the command line.
    const bool needsQuotes = argument.isEmpty()
        || std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes) {
        return escaped;
    }
    // Inside quotes these four characters still need a backslash: a $b becomes "a \$b".
    // escapeValue later doubles that backslash for the file.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : std::as_const(escaped)) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    return quoted + u'"';
}

QString AutostartEntry::command() const
{
    // The word aa stands directly after the program path, ahead of the extra arguments.
    QStringList words{quoteArgument(m_programPath), QStringLiteral("aa")};
    for (const QString& argument : m_extraArguments) {
        words << quoteArgument(argument);
    }
    return escapeValue(words.join(u' '));
}

QString AutostartEntry::readCommand() const
{
    QFile file(m_entryPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'[')) {
            // Each group header switches this on or off, so Exec lines of other groups are passed
            // over; the first one in the main group wins.
            inMainGroup = line.trimmed() == QStringLiteral("[Desktop Entry]");
        } else if (inMainGroup && line.startsWith(ExecKey)) {
            return line.mid(ExecKey.size());
        }
    }
    // A missing file or key gives an empty text, which cannot equal command(), as that contains at
    // least aa.
    return {};
}

bool AutostartEntry::write() const
{
    // The autostart folder may not exist yet; mkpath also succeeds when it does.
    if (!QDir().mkpath(QFileInfo(m_entryPath).absolutePath())) {
        return false;
    }
    // QSaveFile replaces the entry only on commit, so a failed write leaves the old one intact.
    // commit() also reports earlier write errors, which is why write() below goes unchecked.
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QString content = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Tavrin\n"
                                           "Comment=Start Tavrin reminders at logon\n"
                                           "Icon=tavrin\n"
                                           "Terminal=false\n"
                                           "X-GNOME-Autostart-enabled=true\n")
        + ExecKey + command() + u'\n';
    file.write(content.toUtf8());
    return file.commit();
}

bool AutostartEntry::remove() const
{
    // An entry that is already absent counts as removed, so repeated calls succeed.
    return !QFile::exists(m_entryPath) || QFile::remove(m_entryPath);
}

AutostartEntry::CheckResult AutostartEntry::check() const
{
    if (!QFile::exists(m_entryPath)) {
        return CheckResult::Off;
    }
    // Differs, for instance, once the program has moved to another path or the extra arguments
    // have changed. The entry is then not rewritten; turning autostart on again takes a call to
    // write().
    if (readCommand() == command()) {
        return CheckResult::On;
    }
    remove();
    return CheckResult::Removed;
}

} // namespace tavrin
