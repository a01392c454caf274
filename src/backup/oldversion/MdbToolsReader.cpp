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
    if (!QFileInfo(filePath).isFile()) {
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
    const std::optional<QByteArray> names = run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), absolute(filePath)});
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
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setWorkingDirectory(QDir::rootPath());
    const QDeadlineTimer deadline(m_limits.timeoutMs);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime()))) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    QByteArray output;
    bool withinLimits = true;
    while (withinLimits) {
        const bool more = process.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        output += process.readAllStandardOutput();
        if (output.size() > m_limits.outputCap) {
            withinLimits = false;
        } else if (!more && process.state() == QProcess::NotRunning) {
            break;
        } else if (!more && deadline.hasExpired()) {
            withinLimits = false;
        }
    }
    if (!withinLimits) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    process.waitForFinished(-1);
    output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || output.size() > m_limits.outputCap) {
        return std::nullopt;
    }
    return output;
}

} // namespace tavrin
