/*
 * Lays out one row of buttons per data file and runs the conversation around each action: confirm,
 * pick a file, call the links object, show the messages it returns. The table of places drives the
 * layout, and the static dialog makers prepare the file dialogs that runDialog then executes and
 * deletes. Restoring has the longest path, branching on the kind of the chosen file and on whether
 * its password must be asked for. Each step can end the action, and an empty path from runDialog
 * means stop without touching the panel again.
 */
#include "BackupPanel.h"

#include "BackupPasswordWindow.h"

#include "backup/BackupKind.h"
#include "backup/BackupMessages.h"
#include "base/Clock.h"
#include "ui/PictureButton.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace tavrin {

namespace {

// The fixed part of one row: its heights in the panel, the object names given to its widgets and
// the question for an old backup. What depends on the data file beyond this comes from
// BackupKindOf.
struct RowPlace
{
    DataFile file;
    int labelY;
    int buttonY;
    const char16_t* backUpName;
    const char16_t* restoreName;
    const char16_t* compactName;
    const char16_t* progressName;
    // Asked before an older version's backup is added to the live rows.
    const char16_t* oldVersionQuestion;
};

constexpr RowPlace RowPlaces[] = {
    {DataFile::Reminders, 120, 160, u"定时提醒备份按钮", u"定时提醒恢复按钮", u"定时提醒压缩按钮", u"进度提示标签",
     u"你现在恢复的是旧版提醒数据库(5.x或4.x)？是否真的要恢复数据？"},
    {DataFile::Contacts, 238, 278, u"备份通讯录按钮", u"恢复通讯录按钮", u"压缩通讯录按钮", u"进度提示标签1",
     u"你现在恢复的是旧版通讯录数据库(5.x或4.x)？是否真的要恢复数据？"},
    {DataFile::Notes, 352, 392, u"备份记事本按钮", u"恢复记事本按钮", u"压缩记事本按钮", u"进度提示标签2",
     u"你现在恢复的是旧版记事本数据库(5.x或4.x)？是否真的要恢复数据？"},
};

// The three button columns lie 224 apart: 296, 520, 744.
constexpr int BackUpX = 296;
constexpr int RestoreX = 520;
constexpr int CompactX = 744;
const QSize ButtonSize(90, 24);

const RowPlace& PlaceOf(DataFile file)
{
    for (const RowPlace& place : RowPlaces) {
        if (place.file == file)
            return place;
    }
    // Reached only for a value that has no row in the table.
    return RowPlaces[0];
}

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// "*.TXB6" matching every case of its letters: a file named on another system as .txb6 is
// still offered.
QString AnyCase(const QString& pattern)
{
    QString result;
    // Only letters with two cases become a bracket pair, so "*.TXB6" turns into "*.[Tt][Xx][Bb]6";
    // digits, signs and Chinese characters are copied as they are.
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toUpper() != c.toLower())
            result += u'[' + QString(c.toUpper()) + QString(c.toLower()) + u']';
        else
            result += c;
    }
    return result;
}

// "label|pattern|label|pattern" as the dialog's filters: each label shown as written, its
// pattern matched in any case.
QStringList DialogFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Steps by pairs: "A|*.a|B|*.b" gives "A (*.[Aa])" and "B (*.[Bb])". A last label without a
    // pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i) + QStringLiteral(" (") + AnyCase(parts.at(i + 1)) + u')';
    return filters;
}

// Return in the file name box takes the typed name even while the completion list shows,
// as desktop file dialogs do; a completion picked in the list is still taken first.
class TypedNameAccepts final : public QObject
{
public:
    // Parented to the popup, so it is deleted along with the list it watches.
    TypedNameAccepts(QFileDialog* dialog, QAbstractItemView* popup)
        : QObject(popup)
        , m_dialog(dialog)
        , m_popup(popup)
    {
        popup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_popup || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A valid current index means an entry is highlighted; the key then goes on to the
        // completer, which takes that entry.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_popup->currentIndex().isValid())
            return false;
        m_popup->hide();
        // Queued, so the dialog closes only after this key press has been handled. It is called by
        // name because QFileDialog declares accept() protected.
        QMetaObject::invokeMethod(m_dialog, "accept", Qt::QueuedConnection);
        return true;
    }

private:
    QFileDialog* m_dialog;
    QAbstractItemView* m_popup;
};

// The common setup of both dialogs. The caller owns the result; the parent deletes it only if it
// goes first.
QFileDialog* MakeDialog(const QString& filter, QWidget* parent)
{
    auto* dialog = new QFileDialog(parent);
    // The program's own dialog everywhere: the same behaviour under every desktop, and the
    // filters' labels shown as they are written.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters(DialogFilters(filter));
    dialog->setWindowModality(Qt::ApplicationModal);
    // This is the name Qt gives the box inside its own dialog, so the non-native option above is
    // needed to find it. Without the box or its completer, Return keeps Qt's usual handling.
    if (auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        if (QCompleter* completer = nameBox->completer())
            new TypedNameAccepts(dialog, completer->popup());
    }
    return dialog;
}

} // namespace

BackupPanel::BackupPanel(const WindowServices& services, BackupPanelLinks& links, PanelArea* area)
    : SkinnedPanel(services.skin, area, Text(Name))
    , m_services(services)
    , m_links(links)
{
    // Without an area to fill, the panel takes a size of its own.
    if (!area)
        resize(1096, 588);
    for (const RowPlace& place : RowPlaces) {
        const BackupKind& kind = BackupKindOf(place.file);
        auto* label = new TransparentLabel(Text(kind.rowLabel), this);
        label->setGeometry(208, place.labelY, 120, 24);

        // The enum value is the index, here and in row(), so the three data files must have the
        // values 0 to 2.
        Row& row = m_rows[static_cast<size_t>(place.file)];
        const auto addButton = [this, &place](const char16_t* name, const char* tag, int x) {
            auto* button = new PictureButton(QString::fromUtf8(tag), this);
            button->setObjectName(Text(name));
            button->setGeometry(QRect(QPoint(x, place.buttonY), ButtonSize));
            return button;
        };
        row.backUp = addButton(place.backUpName, "备份", BackUpX);
        row.restore = addButton(place.restoreName, "恢复", RestoreX);
        row.compact = addButton(place.compactName, "压缩", CompactX);
        row.progress = new TransparentLabel(this);
        row.progress->setObjectName(Text(place.progressName));
        // Starts where the row label ends (208 + 120 = 328) and stays hidden until a restore runs.
        row.progress->setGeometry(328, place.labelY, 496, 24);
        row.progress->hide();

        // Copied for the click handlers, which run long after this loop has ended.
        const DataFile file = place.file;
        connect(row.backUp, &PictureButton::clicked, this, [this, file] { BackUp(file); });
        connect(row.restore, &PictureButton::clicked, this, [this, file] { Restore(file); });
        connect(row.compact, &PictureButton::clicked, this, [this, file] { Compact(file); });
    }
}

QFileDialog* BackupPanel::MakeSaveDialog(DataFile file, const QString& fileName, QWidget* parent)
{
    const BackupKind& kind = BackupKindOf(file);
    QFileDialog* dialog = MakeDialog(Text(kind.backupFilter), parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a new backup needs.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowTitle(QStringLiteral("保存备份文件"));
    // Added by the dialog when the typed name has no extension.
    dialog->setDefaultSuffix(Text(kind.backupExtension));
    dialog->selectFile(fileName);
    return dialog;
}

QFileDialog* BackupPanel::MakeOpenDialog(DataFile file, QWidget* parent)
{
    QFileDialog* dialog = MakeDialog(Text(BackupKindOf(file).restoreFilter), parent);
    dialog->setWindowTitle(QStringLiteral("打开备份文件"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

// Runs the dialog modally and deletes it. Returns the chosen path, or an empty text when the user
// cancels or the panel or dialog is gone; callers must then return without using their members.
QString BackupPanel::runDialog(QFileDialog* dialog)
{
    // The exit may destroy the main window, and with it the dialog and this panel, while
    // the dialog waits.
    const QPointer<QFileDialog> guard(dialog);
    const QPointer<BackupPanel> self(this);
    dialog->setDirectory(m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    // Tested before any member is used, since this may already be destroyed. A dialog that still
    // exists here is left to its parent.
    if (!guard || !self)
        return {};
    // Read before the delete below, as the names live in the dialog.
    const QStringList files = dialog->selectedFiles();
    delete dialog;
    if (!chosen || files.isEmpty())
        return {};
    // Reached only for a chosen file, so cancelling keeps the earlier folder.
    m_lastFolder = QFileInfo(files.constFirst()).absolutePath();
    return files.constFirst();
}

void BackupPanel::BackUp(DataFile file)
{
    const QString fileName = DefaultBackupFileName(file, m_services.clock.now());
    const QString target = runDialog(MakeSaveDialog(file, fileName, window()));
    if (target.isEmpty())
        return;
    showMessages(m_links.BackUp(file, target).messages);
}

// Asks before the file dialog and again after it, so nothing is changed until the user has agreed
// to a particular file. The old-version path has its own question and adds rows; the current path
// goes through CheckRestore first.
void BackupPanel::Restore(DataFile file)
{
    const BackupMessages& messages = BackupMessagesOf(file);
    if (!m_services.messages.AskConfirm(messages.restoreFirstQuestion))
        return;
    const QString backupPath = runDialog(MakeOpenDialog(file, window()));
    if (backupPath.isEmpty())
        return;

    // An old backup leaves here whatever the answer, and so skips the second question, the
    // readiness check and the password.
    if (RestoreFileTypeOf(file, backupPath) == RestoreFileType::OldVersion) {
        if (m_services.messages.AskConfirm(Text(PlaceOf(file).oldVersionQuestion)))
            showMessages(m_links.ConvertOldVersion(file, backupPath).messages);
        return;
    }

    if (!m_services.messages.AskConfirm(messages.restoreSecondQuestion))
        return;
    const RestoreOperation::Check check = m_links.CheckRestore(file, backupPath);
    switch (check.readiness) {
    case RestoreOperation::Readiness::Refused:
        m_services.messages.ShowMessage(check.message);
        return;
    case RestoreOperation::Readiness::NeedsBackupPassword:
        // False means the window was closed without a match; wrong attempts before that were
        // already reported by the window itself.
        if (!askBackupPassword(backupPath)) {
            m_services.messages.ShowMessage(RestoreOperation::wrongPasswordMessage(file));
            return;
        }
        break;
    case RestoreOperation::Readiness::Ready:
        break;
    }

    TransparentLabel* progress = row(file).progress;
    progress->setText(Text(BackupKindOf(file).progressText));
    progress->show();
    // Draws at once. After show() alone the text would wait for the event loop, which is not
    // reached before the Restore call below.
    progress->repaint();
    const BackupOutcome outcome = m_links.Restore(file, backupPath);
    progress->hide();
    showMessages(outcome.messages);
}

bool BackupPanel::askBackupPassword(const QString& backupPath)
{
    // The window lives on the stack and Exec() blocks, so the captured this and path are needed
    // only during this call.
    BackupPasswordWindow window(m_services.skin, m_services.messages,
                                [this, backupPath](QStringView typed) {
                                    return m_links.BackupPasswordMatches(backupPath, typed);
                                });
    return window.Exec();
}

void BackupPanel::Compact(DataFile file)
{
    if (!m_services.messages.AskConfirm(BackupMessagesOf(file).compactQuestion))
        return;
    showMessages(m_links.Compact(file).messages);
}

// One message after another, in the order the work returned them; an empty list shows nothing.
void BackupPanel::showMessages(const QStringList& messages)
{
    for (const QString& message : messages)
        m_services.messages.ShowMessage(message);
}

} // namespace tavrin
