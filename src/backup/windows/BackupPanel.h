#pragma once

#include "BackupPanelLinks.h"

#include "ui/SkinnedPanel.h"
#include "ui/WindowServices.h"

#include <array>

class QFileDialog;

namespace tavrin {

class PictureButton;
class TransparentLabel;

// The main window's "备份数据": a row for each data file (reminders, contacts, notes) with
// back up, restore and compact. The panel asks the questions, offers the file dialogs and
// the backup password window, and shows what the work answers.
class BackupPanel final : public SkinnedPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"备份数据";
    static constexpr std::array<DataFile, 3> Files{DataFile::Reminders, DataFile::Contacts, DataFile::Notes};

    BackupPanel(const WindowServices& services, BackupPanelLinks& links, PanelArea* area);

    void BackUp(DataFile file);
    void Restore(DataFile file);
    void Compact(DataFile file);

    PictureButton* BackUpButton(DataFile file) const { return row(file).backUp; }
    PictureButton* RestoreButton(DataFile file) const { return row(file).restore; }
    PictureButton* CompactButton(DataFile file) const { return row(file).compact; }
    TransparentLabel* ProgressLabel(DataFile file) const { return row(file).progress; }

    // The dialogs the panel offers, as they are set up before they show.
    static QFileDialog* MakeSaveDialog(DataFile file, const QString& fileName, QWidget* parent);
    static QFileDialog* MakeOpenDialog(DataFile file, QWidget* parent);

private:
    struct Row
    {
        PictureButton* backUp = nullptr;
        PictureButton* restore = nullptr;
        PictureButton* compact = nullptr;
        TransparentLabel* progress = nullptr;
    };

    const Row& row(DataFile file) const { return m_rows[static_cast<size_t>(file)]; }
    bool askBackupPassword(const QString& backupPath);
    void showMessages(const QStringList& messages);
    QString runDialog(QFileDialog* dialog);

    const WindowServices m_services;
    BackupPanelLinks& m_links;
    std::array<Row, 3> m_rows;
    // The folder the last dialog ended in, offered by the next.
    QString m_lastFolder;
};

} // namespace tavrin
