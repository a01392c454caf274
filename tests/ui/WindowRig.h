#pragma once

#include "settings/LiveSettings.h"
#include "settings/SettingsFile.h"
#include "state/ProgramState.h"
#include "ui/WindowServices.h"
#include "ui/help/ProgramMessages.h"

#include <QTemporaryDir>

namespace tavrin::uitest {

// The services a window is handed, over a config.ini of its own in a fresh folder.
struct WindowRig
{
    WindowRig(SkinSession& skin, const Clock& clock, int taskbarHeight = 30)
        : file(dir.filePath(QStringLiteral("config.ini")))
        , settings(file)
        , state(settings)
        , messages(skin)
        , services{skin, messages, settings, clock, state}
    {
        state.SetTaskbarHeight(taskbarHeight);
    }

    QString setting(const char* section, const char* key) const
    {
        return file.ReadSetting(QLatin1String(section), QLatin1String(key));
    }

    QTemporaryDir dir;
    SettingsFile file;
    LiveSettings settings;
    ProgramState state;
    ProgramMessages messages;
    WindowServices services;
};

} // namespace tavrin::uitest
