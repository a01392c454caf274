/*
 * Gives each test an empty temporary folder and a SettingsFile on the config.ini in it, plus raw
 * access to the same bytes.
 */
#pragma once

#include "settings/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A config.ini in a fresh folder.
class SettingsFixture : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("config.ini")); }

    QByteArray fileContent() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void writeFile(const QByteArray& content)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // Stays above settings, whose initializer calls path() and so needs the folder first.
    QTemporaryDir dir;
    tavrin::SettingsFile settings{path()};
};
