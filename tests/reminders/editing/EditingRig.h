#pragma once

#include "reminders/editing/ReminderEditing.h"

#include "base/Clock.h"
#include "base/FormatDateTime.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/BuiltInDatabase.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

namespace tavrin {

inline void PrintTo(const DateTime& value, std::ostream* os)
{
    *os << FormatDateTime(value, 0).toStdString();
}

inline void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

inline DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return DateTime::fromParts(y, mo, d, h, mi, s);
}

inline QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// An editor over a reminder file and a config.ini of its own, with the clock in the test's
// hand and the messages it shows collected.
class EditingRig : public ::testing::Test
{
protected:
    static inline const QString Key = QStringLiteral("editor-test-key");

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("tx6.dat"));
        ASSERT_EQ(CreateDataFile(path, Key, ReminderTable::Layout), 1);
        ASSERT_EQ(manager.OpenStore(path, Key), 1);
    }

    // A fresh editor for a new reminder at the given moment.
    ReminderEditing& open(DateTime now, int32_t id = 0, bool copy = false)
    {
        clock.set(now);
        opened = editing.Open(id, copy);
        messages.clear();
        return editing;
    }

    // The stored row as the engine reads it back.
    ReminderRecord row(int32_t id) { return manager.CopyReminder(id); }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last(); }

    QTemporaryDir dir;
    ManualClock clock{ At(2024, 3, 14, 10, 20, 30) };
    ReminderManager manager{ clock };
    SettingsFile file{ dir.filePath(QStringLiteral("config.ini")) };
    LiveSettings settings{ file };
    QStringList messages;
    ReminderEditing editing{ manager, settings, clock, [this](const QString& text) { messages.append(text); } };
    EditorForm& form = editing.form();
    bool opened = false;
};

} // namespace tavrin
