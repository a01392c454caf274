// The backup panel's conversations: which questions, dialogs and windows come in which
// order, what reaches the work behind it, and what the user is told.
#include "backup/windows/BackupPanel.h"
#include "backup/windows/BackupPasswordWindow.h"

#include "backup/BackupKind.h"
#include "backup/BackupMessages.h"
#include "base/Clock.h"
#include "ui/PictureButton.h"
#include "ui/TransparentLabel.h"
#include "ui/help/MessageWindow.h"

#include "../../ui/DefaultSkinSession.h"
#include "../../ui/WindowRig.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrin;

namespace {

// Records what the panel asks for and answers with set outcomes.
class StandInLinks final : public BackupPanelLinks
{
public:
    BackupOutcome BackUp(DataFile, const QString& target) override
    {
        // Only the file name is recorded, as the scratch folder has another path in each test.
        calls << QStringLiteral("backUp ") + QFileInfo(target).fileName();
        return BackupOutcome::success(QStringLiteral("备份完成"));
    }
    RestoreOperation::Check CheckRestore(DataFile, const QString& path) override
    {
        calls << QStringLiteral("check ") + QFileInfo(path).fileName();
        return check;
    }
    bool BackupPasswordMatches(const QString&, QStringView typed) override
    {
        calls << QStringLiteral("password ") + typed.toString();
        // Accepts a single password, so a test can fail first and then succeed within one window.
        return typed == QStringLiteral("old");
    }
    BackupOutcome Restore(DataFile, const QString& path) override
    {
        calls << QStringLiteral("restore ") + QFileInfo(path).fileName();
        // Looked at here because the label should show only while the work runs; afterwards the
        // test could no longer see it. isHidden asks about the label's own state, so the panel
        // need not be on screen.
        progressShownDuringRestore = progress && !progress->isHidden() && !progress->text().isEmpty();
        return BackupOutcome::success(QStringLiteral("恢复完成"));
    }
    BackupOutcome ConvertOldVersion(DataFile, const QString& path) override
    {
        calls << QStringLiteral("convert ") + QFileInfo(path).fileName();
        // Always fails, which lets the old-version case check that a failure's message reaches the
        // user too.
        return BackupOutcome::failure(QStringLiteral("转换失败"));
    }
    BackupOutcome Compact(DataFile) override
    {
        calls << QStringLiteral("compact");
        return BackupOutcome::success(QStringLiteral("压缩完成"));
    }

    QStringList calls;
    // What CheckRestore answers; restoreConversation replaces it with the outcome of its data row.
    RestoreOperation::Check check{RestoreOperation::Readiness::Ready, {}};
    // Set in init to the reminders row's label.
    const QLabel* progress = nullptr;
    bool progressShownDuringRestore = false;
};

// Acts on the first visible top-level widget of a type as soon as it shows.
template <typename Window>
void WhenShown(QObject* owner, std::function<void(Window*)> act)
{
    // Polls with a timer because the click that opens a modal window doesn't return until the
    // window closes; only an event handler can act meanwhile. Deleting the owner ends the wait.
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<Window*>(widget);
            if (window && window->isVisible()) {
                // Stopped before acting, as the action may run an event loop in which another tick
                // would act on the same window again. The timer is deleted later because its own
                // signal is still being handled.
                timer->stop();
                timer->deleteLater();
                act(window);
                return;
            }
        }
    });
    timer->start();
}

} // namespace

class BackupPanelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> m_skin;
    // Stands still, so the proposed names can be compared with a fixed date, 2024-03-05.
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 0, 0)};
    std::unique_ptr<uitest::WindowRig> m_rig;
    std::unique_ptr<StandInLinks> m_links;
    std::unique_ptr<BackupPanel> m_panel;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The watchers for windows still to come; a test's leftovers go with it.
    std::unique_ptr<QObject> m_watchers;
    // Every message and question shown; questions answered from m_answers ('y' or 'n').
    QStringList m_messages;
    // Used up from the front, one letter per question. Once it is empty, further questions are
    // declined.
    QString m_answers;
    // What the file dialog showed.
    QString m_dialogTitle;
    QStringList m_dialogFilters;
    QString m_proposedName;

    // The next file dialog chooses that file of the scratch folder, or is cancelled.
    void chooseInDialog(const QString& fileName)
    {
        WhenShown<QFileDialog>(m_watchers.get(), [this, fileName](QFileDialog* dialog) {
            m_dialogTitle = dialog->windowTitle();
            m_dialogFilters = dialog->nameFilters();
            // The box is read before a file is selected, since selecting replaces the name that
            // the panel proposed.
            if (auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                m_proposedName = nameBox->text();
            if (fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(m_dir->path());
            dialog->selectFile(m_dir->filePath(fileName));
            // accept is protected in QFileDialog but public in QDialog; the call is virtual and
            // still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    // Gives the open dialog a file that exists. It can be empty because StandInLinks looks only at
    // names. A failed QVERIFY here leaves just this helper, and the calling test goes on.
    void touch(const QString& fileName)
    {
        QFile file(m_dir->filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        // Loaded once and shared by all tests, unlike the objects made in init.
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    void init()
    {
        // Built in order of need: the panel takes the rig's services and the links, so both must
        // exist before it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_watchers = std::make_unique<QObject>();
        m_rig = std::make_unique<uitest::WindowRig>(*m_skin, m_clock);
        m_links = std::make_unique<StandInLinks>();
        m_panel = std::make_unique<BackupPanel>(m_rig->services, *m_links, nullptr);
        m_links->progress = m_panel->ProgressLabel(DataFile::Reminders);
        m_messages.clear();
        m_answers.clear();
        m_dialogTitle.clear();
        m_dialogFilters.clear();
        m_proposedName.clear();
        // Answers each message by key as it opens, so that no test waits for a user.
        connect(&m_rig->messages, &ProgramMessages::opened, this, [this](MessageWindow* window) {
            m_messages << window->Text();
            // A cancel button is what tells a question from a plain message. Plain messages take
            // no letter from m_answers and are closed with Escape.
            const bool question = window->Element(QStringLiteral("取消按钮")) != 0;
            bool yes = false;
            if (question && !m_answers.isEmpty()) {
                yes = m_answers.front() == u'y';
                m_answers.remove(0, 1);
            }
            // The key is sent from the event loop, after the opened signal has been handled. With
            // the window as context, the call is dropped if the window is gone by then.
            QTimer::singleShot(0, window, [window, yes] {
                QTest::keyClick(window, yes ? Qt::Key_Return : Qt::Key_Escape);
            });
        });
    }

    void cleanup()
    {
        // Watchers go first so that none acts on a later test's window. The panel goes before the
        // links and the rig, which it was built on.
        m_watchers.reset();
        m_panel.reset();
        m_links.reset();
        m_rig.reset();
    }

    void rowsHaveTheirButtonsAndHiddenProgress()
    {
        for (DataFile file : BackupPanel::Files) {
            QVERIFY(m_panel->BackUpButton(file) && m_panel->RestoreButton(file) && m_panel->CompactButton(file));
            QCOMPARE(m_panel->BackUpButton(file)->size(), QSize(90, 24));
            QCOMPARE(m_panel->RestoreButton(file)->x(), 520);
            // isVisibleTo asks whether the label would show if the panel did, so the panel needn't
            // be shown.
            QVERIFY(!m_panel->ProgressLabel(file)->isVisibleTo(m_panel.get()));
        }
        QCOMPARE(m_panel->BackUpButton(DataFile::Contacts)->objectName(), QStringLiteral("备份通讯录按钮"));
        QCOMPARE(m_panel->ProgressLabel(DataFile::Notes)->objectName(), QStringLiteral("进度提示标签2"));
    }

    void backUpProposesTheDaysNameAndHandsOnTheChosenFile()
    {
        // The watcher must be in place before the click, which returns only when the dialog and
        // the message after it are closed.
        chooseInDialog(QStringLiteral("mine.TXB6"));
        QTest::mouseClick(m_panel->BackUpButton(DataFile::Reminders), Qt::LeftButton);
        QCOMPARE(m_proposedName, QStringLiteral(u"提醒备份(2024-03-05).TXB6"));
        QCOMPARE(m_dialogTitle, QStringLiteral("保存备份文件"));
        QCOMPARE(m_links->calls, QStringList{QStringLiteral("backUp mine.TXB6")});
        QCOMPARE(m_messages, QStringList{QStringLiteral("备份完成")});
    }

    void cancelledSaveDialogBacksUpNothing()
    {
        // An empty name makes the watcher reject the dialog; the proposed name is still noted
        // first.
        chooseInDialog({});
        m_panel->BackUp(DataFile::Notes);
        QCOMPARE(m_proposedName, QStringLiteral(u"记事本备份(2024-03-05).JSB6"));
        QVERIFY(m_links->calls.isEmpty());
        QVERIFY(m_messages.isEmpty());
    }

    void restoreFiltersShowTheirLabelsAndMatchEveryCase_data()
    {
        // Each row names a data file, the label the user should see and a file name in other
        // letter case that its pattern must accept.
        QTest::addColumn<int>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("lowerCaseName");
        QTest::newRow("reminders") << int(DataFile::Reminders) << "提醒备份文件(*.TXB6)" << "a.txb6";
        QTest::newRow("reminders, old") << int(DataFile::Reminders) << "旧版提醒备份文件(*.TXBAK)" << "a.txbak";
        QTest::newRow("contacts") << int(DataFile::Contacts) << "通讯录备份文件(*.TXLB6)" << "a.Txlb6";
        QTest::newRow("notes, old") << int(DataFile::Notes) << "旧版记事本(*.JSBBAK)" << "a.jsbbak";
    }

    void restoreFiltersShowTheirLabelsAndMatchEveryCase()
    {
        QFETCH(int, file);
        QFETCH(QString, label);
        QFETCH(QString, lowerCaseName);
        const std::unique_ptr<QFileDialog> dialog(BackupPanel::MakeOpenDialog(DataFile(file), nullptr));
        const QStringList filters = dialog->nameFilters();
        // The label must be followed by a space, after which the pattern in its own brackets
        // comes. Matching from the start keeps the current format's label from being found inside
        // the old version's.
        const auto it = std::find_if(filters.begin(), filters.end(),
                                     [&label](const QString& filter) { return filter.startsWith(label + u' '); });
        QVERIFY2(it != filters.end(), qPrintable(filters.join(u';')));
        QVERIFY(dialog->testOption(QFileDialog::HideNameFilterDetails));
        // Takes what follows the last opening bracket and drops the closing one, so the bracket
        // within the label is passed over.
        const QString pattern = it->section(u'(', -1).chopped(1);
        // The expression is case-sensitive by default, so a match proves that the pattern itself
        // covers both cases.
        QVERIFY(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(lowerCaseName).hasMatch());
    }

    // answers: the questions in order; chosen: the file picked ("" cancels); typed: the
    // passwords tried in the password window, "" for its close button.
    void restoreConversation_data()
    {
        using R = RestoreOperation::Readiness;
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("readiness");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("messages");

        // Question texts come from the program's own table, so these rows check order and choice,
        // not wording.
        const QString first = BackupMessagesOf(DataFile::Reminders).restoreFirstQuestion;
        const QString second = BackupMessagesOf(DataFile::Reminders).restoreSecondQuestion;
        const QString oldQuestion = QStringLiteral("你现在恢复的是旧版提醒数据库(5.x或4.x)？是否真的要恢复数据？");
        const QString wrong = RestoreOperation::wrongPasswordMessage(DataFile::Reminders);
        const QString retry = QString::fromUtf16(BackupPasswordWindow::WrongPassword);
        const int ready = int(R::Ready);

        // No dialog comes up here, so the watcher prepared for it goes unused until cleanup.
        QTest::newRow("first question declined") << "n" << "b.TXB6" << ready << QStringList() << QStringList()
                                                 << QStringList{first};
        QTest::newRow("dialog cancelled") << "y" << "" << ready << QStringList() << QStringList() << QStringList{first};
        QTest::newRow("second question declined") << "yn" << "b.TXB6" << ready << QStringList() << QStringList()
                                                  << QStringList{first, second};
        QTest::newRow("ready") << "yy" << "b.TXB6" << ready << QStringList()
                               << QStringList{"check b.TXB6", "restore b.TXB6"}
                               << QStringList{first, second, "恢复完成"};
        // The name must reach the check and the restore in the letter case in which it was chosen.
        QTest::newRow("lower-case extension restored") << "yy" << "b.txb6" << ready << QStringList()
                                                       << QStringList{"check b.txb6", "restore b.txb6"}
                                                       << QStringList{first, second, "恢复完成"};
        QTest::newRow("refused") << "yy" << "b.TXB6" << int(R::Refused) << QStringList()
                                 << QStringList{"check b.TXB6"} << QStringList{first, second, "不是备份"};
        // The window stays open after "x" and shows the retry message; "old" then lets the restore
        // go on without a further question.
        QTest::newRow("old password given after a wrong one")
            << "yy" << "b.TXB6" << int(R::NeedsBackupPassword) << QStringList{"x", "old"}
            << QStringList{"check b.TXB6", "password x", "password old", "restore b.TXB6"}
            << QStringList{first, second, retry, "恢复完成"};
        // Closing the window is reported with the wrong-password message, in addition to the retry
        // message for "x", and nothing is restored.
        QTest::newRow("password window closed") << "yy" << "b.TXB6" << int(R::NeedsBackupPassword)
                                                << QStringList{"x", ""}
                                                << QStringList{"check b.TXB6", "password x"}
                                                << QStringList{first, second, retry, wrong};
        // An old-version file is recognised by its extension in any case. It gets its own second
        // question and goes to the conversion without a check.
        QTest::newRow("old version, any case") << "yy" << "b.txBak" << ready << QStringList()
                                               << QStringList{"convert b.txBak"}
                                               << QStringList{first, oldQuestion, "转换失败"};
        QTest::newRow("old version declined") << "yn" << "b.TXBAK" << ready << QStringList() << QStringList()
                                              << QStringList{first, oldQuestion};
    }

    void restoreConversation()
    {
        QFETCH(QString, answers);
        QFETCH(QString, chosen);
        QFETCH(int, readiness);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, messages);

        if (!chosen.isEmpty())
            touch(chosen);
        m_answers = answers;
        // The text matters only for the refused case, where it is the message the user should see.
        m_links->check = {RestoreOperation::Readiness(readiness), QStringLiteral("不是备份")};
        chooseInDialog(chosen);
        // Each attempt in the password window, one after the other as it stays open.
        std::function<void(BackupPasswordWindow*)> tryNext = [&typed, &tryNext](BackupPasswordWindow* window) {
            const QString text = typed.isEmpty() ? QString() : typed.takeFirst();
            QTimer::singleShot(0, window, [window, text, &typed, &tryNext] {
                if (text.isEmpty()) {
                    QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
                    return;
                }
                QTest::keyClicks(window->Box(), text);
                QTest::keyClick(window->Box(), Qt::Key_Return);
                // The box must be empty after every attempt. A failed comparison leaves only this
                // lambda, so the test carries on and fails at its end.
                QCOMPARE(window->Box()->text(), QString());
                if (window->isVisible() && !typed.isEmpty())
                    tryNext(window);
            });
        };
        // Set for every row; where no password window appears, cleanup removes the watcher.
        WhenShown<BackupPasswordWindow>(m_watchers.get(), tryNext);

        // The whole conversation runs inside this click, so everything below sees its final state.
        QTest::mouseClick(m_panel->RestoreButton(DataFile::Reminders), Qt::LeftButton);

        QCOMPARE(m_links->calls, calls);
        QCOMPARE(m_messages, messages);
        QVERIFY(!m_panel->ProgressLabel(DataFile::Reminders)->isVisibleTo(m_panel.get()));
        if (!calls.isEmpty() && calls.last().startsWith(QStringLiteral("restore")))
            QVERIFY(m_links->progressShownDuringRestore);
        // The title is empty when no dialog was shown, and then there is no first filter to look
        // at.
        if (!m_dialogTitle.isEmpty())
            QVERIFY(m_dialogFilters.constFirst().startsWith(QStringLiteral(u"提醒备份文件(*.TXB6)")));
    }

    void passwordWindowHasItsSizeTitleAndMaskedBox()
    {
        // The check that refuses everything is never reached, as the test only looks at the
        // window.
        BackupPasswordWindow window(*m_skin, m_rig->messages, [](QStringView) { return false; });
        QCOMPARE(window.size(), QSize(450, 280));
        QCOMPARE(window.Box()->echoMode(), QLineEdit::Password);
        QCOMPARE(window.Box()->objectName(), QStringLiteral("备份密码框"));
        QCOMPARE(window.OkButton()->geometry(), QRect(191, 192, 68, 24));
        const QList<QLabel*> labels = window.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text() == QStringLiteral("请输入原备份文件密码"); }));
    }

    void compactAsksFirst_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("messages");
        // Only contacts are tried; the question differs by data file and is taken from the same
        // table that the panel's messages come from.
        const QString question = BackupMessagesOf(DataFile::Contacts).compactQuestion;
        QTest::newRow("declined") << "n" << QStringList() << QStringList{question};
        QTest::newRow("confirmed") << "y" << QStringList{"compact"} << QStringList{question, "压缩完成"};
    }

    void compactAsksFirst()
    {
        QFETCH(QString, answers);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, messages);
        m_answers = answers;
        // Returns after the question and, if confirmed, the result message have been closed by the
        // handler set in init.
        QTest::mouseClick(m_panel->CompactButton(DataFile::Contacts), Qt::LeftButton);
        QCOMPARE(m_links->calls, calls);
        QCOMPARE(m_messages, messages);
    }
};

// Supplies a main with a QApplication, which the widgets need, and runs the private slots as
// tests.
QTEST_MAIN(BackupPanelTest)
#include "BackupPanelTest.moc"
