#pragma once

#include "app/ProgramDataTables.h"
#include "store/BuiltInDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tavrin::test {

// A scratch folder for data files, with the key the tests encrypt them with.
class StoreTestFolder
{
public:
    static QString key() { return QStringLiteral(u"※→←↑qbnrwy3↓§№"); }

    // The program's own tables, so the files made here are the ones it makes.
    static DataFileTables fileTables() { return ProgramDataTables(); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString createFile(DataFile file, const QString& name = QStringLiteral("data.dat"))
    {
        const QString filePath = path(name);
        EXPECT_EQ(CreateDataFile(filePath, key(), fileTables().of(file)), 1);
        return filePath;
    }

    QString writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    static QByteArray readBytes(const QString& filePath)
    {
        QFile in(filePath);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace tavrin::test
