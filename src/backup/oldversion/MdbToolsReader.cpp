#include "MdbToolsReader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <algorithm>

namespace tavrin {
namespace {

// mdb-json writes moments in this form; the mapping reads them back with DateTime::parse.
const QString MomentFormat = QStringLiteral("%Y-%m-%d %H:%M:%S");

QString absolute(const QString& filePath) { return QFileInfo(filePath).absoluteFilePath(); }

// Only what the helpers need: UTF-8 texts out, and the C conventions for numbers whatever
// the caller's locale is.
QProcessEnvironment helperEnvironment()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("MDBICONV"), QStringLiteral("UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

QStringList MdbToolsReader::DefaultToolFolders()
{
    return {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")};
}

MdbToolsReader::MdbToolsReader(QStringList toolFolders, MdbToolsLimits limits)
    : m_toolFolders(std::move(toolFolders))
    , m_limits(limits)
{
}

bool MdbToolsReader::Recognises(const QString& filePath)
{
    // Jet files are whole pages (2 KiB in Jet 3, 4 KiB later); anything else was cut off.
    const QFileInfo file(filePath);
    if (!file.isFile() || file.size() == 0 || file.size() % 2048 != 0) {
        return false;
    }
    const std::optional<QByteArray> version = run(QStringLiteral("mdb-ver"), {absolute(filePath)});
    return version && (version->startsWith("JET") || version->startsWith("ACE"));
}

std::optional<QStringList> MdbToolsReader::TableNames(const QString& filePath)
{
    if (!Recognises(filePath)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> names
        = run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), absolute(filePath)});
    if (!names) {
        return std::nullopt;
    }
    QStringList list;
    for (const QByteArray& line : names->split('\n')) {
        if (!line.isEmpty()) {
            list.append(QString::fromUtf8(line));
        }
    }
    return list;
}

std::optional<OldRows> MdbToolsReader::ReadTable(const QString& filePath, const QString& table)
{
    if (table.isEmpty() || !Recognises(filePath)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> output
        = run(QStringLiteral("mdb-json"),
              {QStringLiteral("-D"), MomentFormat, QStringLiteral("-T"), MomentFormat, absolute(filePath), table});
    if (!output) {
        return std::nullopt;
    }
    // One JSON object per row and line; NULL columns are left out.
    OldRows rows;
    for (const QByteArray& line : output->split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        QJsonParseError error{};
        const QJsonDocument row = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !row.isObject()) {
            return std::nullopt;
        }
        rows.append(row.object().toVariantMap());
    }
    return rows;
}

std::optional<QByteArray> MdbToolsReader::run(const QString& tool, const QStringList& arguments) const
{
    const QString program = QStandardPaths::findExecutable(tool, m_toolFolders);
    if (program.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(helperEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(QDir::rootPath());
    const QDeadlineTimer deadline(m_limits.timeoutMs);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    // Short waits, so that a helper writing only complaints is noticed as soon as its output
    // passes the cap.
    constexpr qint64 SliceMs = 100;
    QByteArray output;
    QByteArray complaints;
    bool withinLimits = true;
    while (true) {
        const qint64 wait = std::clamp<qint64>(deadline.remainingTime(), 0, SliceMs);
        const bool more = process.waitForReadyRead(static_cast<int>(wait));
        output += process.readAllStandardOutput();
        complaints += process.readAllStandardError();
        if (output.size() + complaints.size() > m_limits.outputCap || (!more && deadline.hasExpired())) {
            withinLimits = false;
            break;
        }
        if (!more && process.state() == QProcess::NotRunning) {
            break;
        }
        if (!more) {
            // Quiet, or its output closed early: wait for its end rather than spin.
            process.waitForFinished(static_cast<int>(wait));
        }
    }
    if (!withinLimits) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    process.waitForFinished(-1);
    output += process.readAllStandardOutput();
    complaints += process.readAllStandardError();
    // mdbtools reports pages it cannot read (a cut-off or damaged file) on its error output
    // and may still end with status 0 having written only some rows.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !complaints.isEmpty()
        || output.size() > m_limits.outputCap) {
        return std::nullopt;
    }
    return output;
}

} // namespace tavrin
