#pragma once

#include "skinfile/SkinStore.h"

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

    // Reads the skin file with the key built from the stored key text; on failure shows
    // the failure message in a plain message box (no skin exists yet to paint the
    // program's own) and gives nullopt, after which the program ends.
    static std::optional<SkinStore> ReadOrReport(const QString& path, const SettingsFile& settings);
    static void ReportFailure();
    // The box ReportFailure shows: Chinese throughout, its one button "确定".
    static std::unique_ptr<QMessageBox> FailureBox();
};

} // namespace tavrin
