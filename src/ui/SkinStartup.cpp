/*
 * Builds the skin key, reads the skin file with it, and provides the message box for a failed
 * read.
 */
#include "SkinStartup.h"

#include "skinfile/SkinFile.h"
#include "skinfile/SkinKey.h"

#include <QMessageBox>

namespace tavrin {

QByteArray SkinStartup::Key(const SettingsFile& settings)
{
    return SkinKey::Build(SkinKey::TextFromSettings(settings));
}

std::optional<SkinStore> SkinStartup::Read(const QString& path, const QByteArray& key)
{
    return SkinFile::Read(path, key, QString::fromLatin1(SkinFile::ProductText));
}

std::unique_ptr<QMessageBox> SkinStartup::FailureBox()
{
    // The toolkit's standard buttons would speak English: no translations are loaded.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("提示："),
                                             QString::fromUtf16(FailureMessage), QMessageBox::NoButton);
    // The box owns the added button, and making it the default lets Enter dismiss the message.
    box->setDefaultButton(box->addButton(QStringLiteral("确定"), QMessageBox::AcceptRole));
    return box;
}

void SkinStartup::ReportFailure()
{
    // The temporary box lives until exec() returns, when the user has closed it.
    FailureBox()->exec();
}

} // namespace tavrin
