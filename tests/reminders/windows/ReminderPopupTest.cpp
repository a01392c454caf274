// The reminder pop-up over a real reminder file: arrivals, paging, snoozes and pauses as
// the manager stores them, closing, the position, the cover for the password, messages
// that hold the window still, and a gallery (screenshots/reminder_popup*.png, "@2x" at a
// device pixel ratio of 2).
#include "DefaultSkinSession.h"
#include "WindowRig.h"

#include "base/Clock.h"
#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/windows/PopupPasswordPanel.h"
#include "reminders/windows/ReminderPopup.h"
#include "settings/SettingKeys.h"
#include "store/BuiltInDatabase.h"
#include "ui/SkinSession.h"
#include "ui/help/MessageWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace tavrin;

namespace {

const QString Key = QStringLiteral("popup-test-key");
// The clock stands still at this moment, so a snooze time can be compared exactly.
const DateTime Now = DateTime::fromParts(2026, 12, 14, 9, 30, 0);

// Takes the place of the main window's list and keeps the records the pop-up reports, in the order
// they come.
struct RecordingListPanel final : ReminderListPanelHook
{
    bool mainWindowExists() const override { return true; }
    void replaceListedReminder(const ReminderRecord& reminder) override { replaced.append(reminder); }
    void redrawCurrentPage() override { ++redraws; }
    ReminderList replaced;
    int redraws = 0;
};

// Numbers the lines from 1 and puts no break after the last one: 11 lines contain 10 breaks.
QString Lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("第%1行").arg(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// init builds a new file, manager, rig and pop-up for each case. The skin, clock, queue and list
// recorder live as long as the test object, so init clears what could carry over from the queue,
// the recorder and the messages.
class ReminderPopupTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> m_skin;
    std::unique_ptr<QTemporaryDir> m_dir;
    ManualClock m_clock{ Now };
    std::unique_ptr<ReminderManager> m_manager;
    std::unique_ptr<uitest::WindowRig> m_rig;
    std::unique_ptr<StandInPlatform> m_platform;
    std::unique_ptr<SilentActions> m_actions;
    RecordingListPanel m_listPanel;
    // Shared with the pop-up: the cases append here, and the pop-up reads and empties the same
    // queue.
    PopupQueue m_queue;
    std::unique_ptr<ReminderPopup> m_popup;
    QStringList m_messages;

    // Saves a reminder and queues the copy the firing would hand over.
    int32_t arrive(const QString& title, const QString& content = {}, int advance = 0, int autoClose = 0)
    {
        ReminderRecord r;
        r.txfs = 1;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = Now;
        r.txbt = title;
        r.txnr = content;
        r.gbcksj = autoClose;
        // QCOMPARE contains a plain return, which a function with a result does not accept. The
        // void lambda takes it, so a failed save is reported but the lines below still run.
        [&] { QCOMPARE(m_manager->SaveReminder(r), 1); }();
        // Set after the save, so the advance notice exists in the queued copy alone and the stored
        // row knows nothing of it.
        r.sftq = advance;
        r.tqsy = advance ? 5 : 0;
        r.tqdw = 7;
        // Queued after the save, so the copy carries its new id and later commands can find the
        // stored row.
        m_queue.append(r);
        return r.id;
    }

    // An open window is told to show the newest reminder, a closed one is opened.
    void arriveAndShow(const QString& title, const QString& content = {}, int advance = 0, int autoClose = 0)
    {
        arrive(title, content, advance, autoClose);
        if (m_popup->isOpen())
            m_popup->ShowNewestReminder();
        else
            m_popup->Open();
    }

    // Every message is read and closed at once; its text is kept.
    void answerMessages(std::function<void()> whileOpen = {})
    {
        // The callback is captured by value because it runs long after this function has returned.
        // The connection ends with the rig, which init replaces, so handlers do not pile up.
        connect(&m_rig->messages, &ProgramMessages::opened, this, [this, whileOpen](MessageWindow* window) {
            QTimer::singleShot(0, window, [this, window, whileOpen] {
                m_messages << window->windowTitle();
                // Runs while the message is still open, which lets a case act on the pop-up behind
                // it.
                if (whileOpen)
                    whileOpen();
                window->close();
            });
        });
    }

private slots:
    void initTestCase()
    {
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    // Qt Test calls this before every case. The pop-up comes last because it is handed the
    // services, the manager, the actions, the list recorder and the queue.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const QString path = m_dir->filePath(QStringLiteral("tx6.dat"));
        QCOMPARE(CreateDataFile(path, Key, ReminderTable::Layout), 1);
        m_manager = std::make_unique<ReminderManager>(m_clock);
        QCOMPARE(m_manager->OpenStore(path, Key), 1);
        m_rig = std::make_unique<uitest::WindowRig>(*m_skin, m_clock);
        m_platform = std::make_unique<StandInPlatform>();
        m_actions = std::make_unique<SilentActions>(m_platform->music, m_platform->launcher);
        m_listPanel = {};
        m_queue.clear();
        m_messages.clear();
        m_popup = std::make_unique<ReminderPopup>(m_rig->services, *m_manager, *m_actions, m_listPanel, m_queue);
    }

    // The pop-up goes before the rig whose services it was built with.
    void cleanup()
    {
        m_popup.reset();
        m_rig.reset();
    }

    // Each arrival jumps to the newest reminder; Previous and Next then move through the queue by
    // one.
    void arrivalsAndPagingThroughTheQueue()
    {
        arriveAndShow(QStringLiteral("第一"));
        arriveAndShow(QStringLiteral("第二"));
        arriveAndShow(QStringLiteral("第三"));
        QCOMPARE(m_popup->CountShown(), QStringLiteral("3/3"));
        QCOMPARE(m_popup->TitleLineShown(), QStringLiteral("第三"));
        m_popup->Previous();
        QCOMPARE(m_popup->CountShown(), QStringLiteral("2/3"));
        QCOMPARE(m_popup->TitleLineShown(), QStringLiteral("第二"));
        m_popup->Previous();
        // Already at the first of three: a further step back stays there and does not wrap to the
        // end.
        m_popup->Previous();
        QCOMPARE(m_popup->CountShown(), QStringLiteral("1/3"));
        m_popup->Next();
        m_popup->Next();
        // Two steps reach the third reminder, and this one must change nothing.
        m_popup->Next();
        QCOMPARE(m_popup->CountShown(), QStringLiteral("3/3"));
        // No closing time is set, so no seconds follow the colon.
        QCOMPARE(m_popup->windowTitle(), QStringLiteral("提醒："));
    }

    void anArrivalBringsBackAMinimisedWindow()
    {
        arriveAndShow(QStringLiteral("第一"));
        // The second arrival has to restore the window as well as show its reminder.
        m_popup->showMinimized();
        QVERIFY(m_popup->isMinimized());
        arriveAndShow(QStringLiteral("第二"));
        QVERIFY(!m_popup->isMinimized());
        QVERIFY(m_popup->isVisible());
        QCOMPARE(m_popup->CountShown(), QStringLiteral("2/2"));
    }

    void contentPagesAndTheirArrows()
    {
        arriveAndShow(QStringLiteral("标题"), Lines(11));
        QVERIFY(m_popup->ArePageArrowsShown());
        QVERIFY(!m_popup->AreTitleArrowsShown());
        // Nine breaks make ten lines, a full page; the eleventh line is left for the second page.
        QCOMPARE(m_popup->PageShown().count(QLatin1Char('\n')), 9);
        // The wheel towards the user over the content turns to the next page.
        const QPoint over(200, 150);
        // An angle delta of -120 is one wheel notch towards the user.
        QWheelEvent towards(over, m_popup->mapToGlobal(over), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // Sent straight to the background box, so the case does not depend on where the real
        // pointer is.
        QApplication::sendEvent(m_popup->BackgroundBox(), &towards);
        QCOMPARE(m_popup->PageShown(), QStringLiteral("第11行"));

        // Exactly ten lines fill one page, so there is nothing to turn to and no arrows appear.
        arriveAndShow(QStringLiteral("标题"), Lines(10));
        QVERIFY(!m_popup->ArePageArrowsShown());
        arriveAndShow(QStringLiteral("标题"), QString());
        // Empty content still counts as one page, not none.
        QCOMPARE(m_popup->Reminders().pageCount(), 1);
        QVERIFY(!m_popup->ArePageArrowsShown());
    }

    // Snoozes the middle one of three, so that both the removal from the queue and the choice of
    // the next reminder can be seen.
    void aSnoozeIsStoredAndTheNeighbourShown()
    {
        arriveAndShow(QStringLiteral("一"));
        // Only queued here; the window is already open and is told to show it in the next step.
        const int32_t middle = arrive(QStringLiteral("二"));
        m_popup->ShowNewestReminder();
        arriveAndShow(QStringLiteral("三"));
        // Goes back from 3/3 to the middle reminder, which is the one to be snoozed.
        m_popup->Previous();
        m_popup->SetSnoozeText(QStringLiteral("5"));
        m_popup->Acknowledge();
        // FindCached counts from 1 and the cache from 0, hence the minus one.
        const ReminderRecord& stored = m_manager->cache().at(m_manager->FindCached(middle) - 1);
        QCOMPARE(stored.xctx, 1);
        // Five minutes are 300 seconds after the fixed time, that is 9:35.
        QCOMPARE(stored.txdate, Now.addSeconds(300));
        // The middle one has left the queue, so the third becomes the second of two and takes its
        // place on display.
        QCOMPARE(m_popup->CountShown(), QStringLiteral("2/2"));
        QCOMPARE(m_popup->TitleLineShown(), QStringLiteral("三"));
        // The minutes are set back, so that the next acknowledgement does not snooze by accident.
        QCOMPARE(m_popup->SnoozeText(), QStringLiteral("0"));
        // The list is told once, with the new time already in the record.
        QCOMPARE(m_listPanel.replaced.size(), 1);
        QCOMPARE(m_listPanel.replaced.first().id, middle);
        QCOMPARE(m_listPanel.replaced.first().txdate, Now.addSeconds(300));
    }

    void acknowledgingWithoutMinutesClosesWithTheQueue()
    {
        const QString musicFile = m_dir->filePath(QStringLiteral("a.wav"));
        // Creates an empty file; the temporary QFile closes it at the end of the statement. The
        // path then names something that exists.
        QFile(musicFile).open(QIODevice::WriteOnly);
        // Built by hand because arrive() has no parameters for music, web address and program.
        ReminderRecord r;
        r.txfs = 0;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = Now;
        r.txbt = QStringLiteral("有音乐");
        r.txyy = musicFile;
        r.txwy = QStringLiteral("example.org/a");
        r.txcx = QStringLiteral("/usr/bin/true");
        QCOMPARE(m_manager->SaveReminder(r), 1);
        m_queue.append(r);
        // Switched off to show that closing records the position even when it is not to be
        // restored.
        m_rig->settings.WriteSwitch(SettingKeys::PopupKeepsPosition, false);
        m_popup->Open();
        arriveAndShow(QStringLiteral("二"));
        QCOMPARE(m_platform->log.calls(),
            (QStringList{ QStringLiteral("music wave ") + musicFile, QStringLiteral("open /usr/bin/true"),
                QStringLiteral("web http://example.org/a") }));
        m_popup->move(40, 60);
        m_popup->Acknowledge();
        QVERIFY(!m_popup->isOpen());
        // Acknowledging without minutes ends the whole queue, including the reminder that was not
        // on display.
        QVERIFY(m_queue.isEmpty());
        // The music must not outlast the window that started it.
        QCOMPARE(m_platform->log.calls().last(), QStringLiteral("music stop"));
        QCOMPARE(m_rig->setting("dstx", "txcWzX"), QStringLiteral("40"));
        QCOMPARE(m_rig->setting("dstx", "txcWzY"), QStringLiteral("60"));
    }

    void aSnoozeOfADeletedReminderSaysSoAndKeepsIt()
    {
        const int32_t id = arrive(QStringLiteral("会被删除"), QStringLiteral("内容还在"));
        // Removes the row from the file after queuing, so the pop-up has only its queued copy to
        // show.
        QCOMPARE(m_manager->ExecuteSql(QStringLiteral("delete from txsj where id=?"), { id }), 1);
        answerMessages();
        m_popup->Open();
        // What the queue kept, not blanks.
        QCOMPARE(m_popup->TitleLineShown(), QStringLiteral("会被删除"));
        QCOMPARE(m_popup->PageShown(), QStringLiteral("内容还在"));
        m_popup->SetSnoozeText(QStringLiteral("5"));
        m_popup->Acknowledge();
        // The snooze cannot be stored: one message appears, and the reminder stays in the queue
        // and on display.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_popup->isOpen());
        QCOMPARE(m_popup->CountShown(), QStringLiteral("1/1"));
    }

    void pausesAndResumeFollowTheManager()
    {
        const int32_t id = arrive(QStringLiteral("暂停"));
        m_popup->Open();
        m_popup->SetStatus(1);
        QCOMPARE(m_manager->cache().at(m_manager->FindCached(id) - 1).txzt, 1);
        // The queue counts from 1, so this is its single entry. It must follow the stored state.
        QCOMPARE(m_queue.at(1).txzt, 1);
        m_popup->SetStatus(0);
        QCOMPARE(m_manager->cache().at(m_manager->FindCached(id) - 1).txzt, 0);
        // One report to the list for the pause and one for the resumption.
        QCOMPARE(m_listPanel.replaced.size(), 2);
        QVERIFY(m_popup->isOpen());
    }

    void theAutoCloseWaitsForAnOpenMessage()
    {
        // Five ticks are more than the two seconds allowed, so the window would close if the
        // countdown ran on behind the message.
        answerMessages([this] {
            // Seconds pass while the user reads.
            for (int i = 0; i < 5; ++i)
                m_popup->CountdownTick();
            QVERIFY(m_popup->isOpen());
        });
        // An advance notice that closes by itself after two seconds; the window title shows the
        // seconds left.
        arriveAndShow(QStringLiteral("提前"), {}, 1, 2);
        QCOMPARE(m_popup->windowTitle(), QStringLiteral("提醒：2"));
        m_popup->SetSnoozeText(QStringLiteral("5"));
        m_popup->Acknowledge(); // an advance notice: refused with a message
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_popup->isOpen());
        // None of the five ticks during the message was counted.
        QCOMPARE(m_popup->windowTitle(), QStringLiteral("提醒：2"));
        // Ticks are given by hand instead of waiting for a timer: the first leaves 1, the second
        // closes the window.
        m_popup->CountdownTick();
        QCOMPARE(m_popup->windowTitle(), QStringLiteral("提醒：1"));
        m_popup->CountdownTick();
        QVERIFY(!m_popup->isOpen());
    }

    void theStyleDescribesTheReminderOnDisplay()
    {
        arriveAndShow(QStringLiteral("提前"), {}, 1);
        arriveAndShow(QStringLiteral("正式"));
        QCOMPARE(m_popup->StyleShown(), QStringLiteral("正式提醒"));
        // The queued advance notice has tqsy 5 and tqdw 7, which the style line shows as five
        // minutes to go.
        m_popup->Previous();
        QCOMPARE(m_popup->StyleShown(), QStringLiteral("提前提醒 (离正式提醒时间还有： 5分)"));
    }

    void aRememberedPositionKeepsTheWholeWindowOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window larger than the screen has no position that fits, so the case cannot apply
        // there.
        if (screen.width() < ReminderPopup::Width || screen.height() < ReminderPopup::Height)
            QSKIP("the screen is smaller than the window at this pixel ratio");
        // The expected points are relative to the screen's top left corner. QRect::right() is the
        // last column inside, so on a screen 1920 wide starting at 0 it is 1919, and 1 is added
        // before the window's width is taken off.
        const struct
        {
            int x, y;
            QPoint expected;
        } cases[] = {
            { -20, 100, { 0, 100 } },
            { 100, -5, { 100, 0 } },
            { screen.right(), screen.bottom(),
                { screen.right() + 1 - ReminderPopup::Width, screen.bottom() + 1 - ReminderPopup::Height } },
        };
        m_rig->settings.WriteSwitch(SettingKeys::PopupKeepsPosition, true);
        for (const auto& c : cases) {
            // Written before the window opens, since the remembered position is applied on
            // opening.
            m_rig->settings.WriteNumber(SettingKeys::PopupLeft, c.x);
            m_rig->settings.WriteNumber(SettingKeys::PopupTop, c.y);
            arriveAndShow(QStringLiteral("位置"));
            QCOMPARE(m_popup->pos(), c.expected + screen.topLeft());
            // Closed so that the next round opens the window anew and places it again.
            m_popup->close();
        }
    }

    void menusWriteTheirSwitches()
    {
        m_rig->settings.WriteSwitch(SettingKeys::PopupOnTop, true);
        arriveAndShow(QStringLiteral("菜单"));
        QVERIFY(m_popup->IsOnTop());
        // Qt hides a widget when its window flags change, so the case checks below that the pop-up
        // is still open after the switch.
        m_popup->ToggleOnTop();
        QVERIFY(!m_popup->IsOnTop());
        QCOMPARE(m_rig->setting("gjsz", "txckzd"), QStringLiteral("0"));
        QVERIFY(m_popup->isOpen());
        // The entry is found by its place in the menu, so a new entry before it would make this
        // trigger another switch.
        m_popup->WindowMenu()->actions().at(1)->trigger();
        QCOMPARE(m_rig->setting("gjsz", "txckwz"), QStringLiteral("1"));
    }

    void thePasswordCoversTheReminderUntilGiven()
    {
        // The first right protects viewing: with it set and no login, the pop-up opens covered.
        m_rig->state.SetPermissions({ 1, 0, 0, 0, 0, 0 });
        arriveAndShow(QStringLiteral("秘密"));
        QVERIFY(m_popup->IsCovered());
        // Logging in uncovers the open window at once, without opening it again.
        m_rig->state.SetLoggedIn(true);
        QVERIFY(!m_popup->IsCovered());
        m_popup->close();
        m_rig->state.SetLoggedIn(false);
        arriveAndShow(QStringLiteral("秘密"));
        QVERIFY(m_popup->IsCovered());

        // The panel itself: wrong, then right with and without the only-once option.
        int wrong = 0;
        // A separate panel with its own check, so the password rules can be tried without the
        // pop-up.
        PopupPasswordPanel panel(
            m_rig->state, [](const QString& typed) { return typed == QStringLiteral("对"); }, nullptr);
        connect(&panel, &PopupPasswordPanel::wrongPassword, this, [&] { ++wrong; });
        panel.show();
        panel.PasswordBox()->setText(QStringLiteral("错"));
        QTest::keyClick(panel.PasswordBox(), Qt::Key_Return);
        // A wrong password is signalled once, the panel stays and its box is emptied for another
        // try.
        QCOMPARE(wrong, 1);
        QVERIFY(panel.isVisible());
        QVERIFY(panel.PasswordBox()->text().isEmpty());
        panel.PasswordBox()->setText(QStringLiteral("对"));
        panel.Confirm();
        QVERIFY(!panel.isVisible());
        // Without the option, the right password unlocks this one section and does not log the
        // user in.
        QVERIFY(m_rig->state.Login().sectionVerified);
        QVERIFY(!m_rig->state.IsLoggedIn());
        m_rig->state.Login().onlyOnce = true;
        panel.show();
        panel.PasswordBox()->setText(QStringLiteral("对"));
        panel.Confirm();
        // With the option, the same password logs the user in for the program as a whole.
        QVERIFY(m_rig->state.IsLoggedIn());
    }

    void gallery()
    {
        arriveAndShow(
            QStringLiteral("项目周会"), QStringLiteral("下午三点在二楼会议室开周会，带上本周的进度表和问题清单。"));
        // Long title, 14 lines, advance notice and a closing time together bring more of the
        // window's parts into one picture.
        arriveAndShow(QStringLiteral("给妈妈打电话，问问她周末是否有空一起去公园散步，顺便带上相机"), Lines(14), 1, 30);
        m_popup->SetSnoozeText(QStringLiteral("10"));
        m_popup->move(0, 0);
        // Waits until the window is on the screen, so that the picture is taken of a laid out
        // pop-up.
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        QVERIFY(QDir().mkpath(QStringLiteral(TAVRIN_SCREENSHOT_DIR)));
        // Keeps the pictures for a high pixel ratio apart from the plain ones, so a second run
        // does not overwrite the first.
        const QString suffix = qApp->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
        QVERIFY(m_popup->grab().toImage().save(
            QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR))
                .filePath(QStringLiteral("reminder_popup") + suffix + QStringLiteral(".png"))));
        // The right is set and the window reopened, so that the second picture shows the password
        // cover in place of the content.
        m_rig->state.SetPermissions({ 1, 0, 0, 0, 0, 0 });
        m_popup->close();
        arriveAndShow(QStringLiteral("秘密"));
        QVERIFY(m_popup->grab().toImage().save(
            QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR))
                .filePath(QStringLiteral("reminder_popup_password") + suffix + QStringLiteral(".png"))));
    }
};

QTEST_MAIN(ReminderPopupTest)
#include "ReminderPopupTest.moc"
