#include "SkinStartup.h"

#include "skinfile/SkinFile.h"
#include "skinfile/SkinKey.h"

#include <QMessageBox>

namespace tavrin {

std::optional<SkinStore> SkinStartup::ReadOrReport(const QString& path, const SettingsFile& settings)
{
    std::optional<SkinStore> store = SkinFile::Read(path, SkinKey::Build(SkinKey::TextFromSettings(settings)),
                                                    QString::fromLatin1(SkinFile::ProductText));
    if (!store)
        ReportFailure();
    return store;
}

void SkinStartup::ReportFailure()
{
    QMessageBox::critical(nullptr, QStringLiteral("Tavrin"), QString::fromUtf16(FailureMessage));
}

} // namespace tavrin
