#pragma once

#include "skinfile/SkinStore.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QMessageBox;

namespace tavrin {

class SettingsFile;

// Reading the skin at start-up, before any window exists.
class SkinStartup
{
public:
    static constexpr const char16_t* FailureMessage = u"读取皮肤文件失败!";

    // The skin file's key, built from the stored key text.
    static QByteArray Key(const SettingsFile& settings);
    // Reads the skin file; nullopt when it cannot be read. Touches no window, so it may run on
    // any thread.
    static std::optional<SkinStore> Read(const QString& path, const QByteArray& key);
    // Shows the failure message in a plain message box (no skin exists yet to paint the
    // program's own); the program then ends.
    static void ReportFailure();
    // The box ReportFailure shows: Chinese throughout, its one button "确定".
    static std::unique_ptr<QMessageBox> FailureBox();
};

} // namespace tavrin
