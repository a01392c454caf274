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

std::unique_ptr<QMessageBox> SkinStartup::FailureBox()
{
    // The toolkit's standard buttons would speak English: no translations are loaded.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("提示："),
                                             QString::fromUtf16(FailureMessage), QMessageBox::NoButton);
    box->setDefaultButton(box->addButton(QStringLiteral("确定"), QMessageBox::AcceptRole));
    return box;
}

void SkinStartup::ReportFailure()
{
    FailureBox()->exec();
}

} // namespace tavrin
