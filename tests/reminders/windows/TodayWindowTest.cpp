// Today's window over a real reminder file: the day list and its rows, stepping between
// days, the jump to the new day, the strip, the settings of its menu and the content window.
#include "../../ui/DefaultSkinSession.h"
#include "../../ui/WindowRig.h"

#include "base/ByteText.h"
#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/windows/ReminderContentWindow.h"
#include "reminders/windows/TodayWindow.h"
#include "settings/SettingKeys.h"
#include "store/BuiltInDatabase.h"
#include "ui/WindowAlpha.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace tavrin;

namespace {

// The store is created and then opened with this same key.
const QString Key = QStringLiteral("today key");

// Left-out time parts are zero, so At(2024, 3, 6) is midnight and compares equal to the bare day
// that ShownDate() returns.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return DateTime::fromParts(y, mo, d, h, mi, s);
}

// One test's world: a reminder file in a temporary folder, a clock moved by hand and the window
// under test. The members are built in the order they are declared, so the clock is there before
// the window rig and the manager that take it. Destruction runs the other way: the window goes
// first, while the services and reminders it was given still live, and the folder goes last.
struct Rig
{
    explicit Rig(SkinSession& skin, DateTime now = At(2024, 12, 31, 10))
        : clock(now)
        , window(skin, clock)
    {
        // CreateDataFile has to come first, since OpenStore opens what it wrote. QVERIFY would
        // only return from this constructor and let the test run on with no store, so a failed
        // setup ends the process through qFatal.
        path = dir.filePath(QStringLiteral("tx.dat"));
        if (CreateDataFile(path, Key, ReminderTable::Layout) != 1 || reminders.OpenStore(path, Key) != 1)
            qFatal("no reminder file");
    }

    // Saves one reminder through the manager and returns the id its record holds afterwards, which
    // DeleteReminder and the content window's Show take.
    int32_t add(const QString& title, DateTime start, int32_t kind = ReminderKind::Once, const QString& content = {})
    {
        ReminderRecord r;
        // All the date and time fields get the same moment, so for a daily reminder start is also
        // the first day it applies.
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = start;
        r.txfs = kind;
        r.txbt = title;
        r.txnr = content;
        r.txlx = QStringLiteral("普通提醒");
        if (reminders.SaveReminder(r) != 1)
            qFatal("no save");
        return r.id;
    }

    // Builds the window only on request, so a test can first put reminders, settings or
    // permissions in place for it to find. A second call destroys the earlier window and leaves
    // references to it dangling.
    TodayWindow& open()
    {
        today = std::make_unique<TodayWindow>(window.services, reminders);
        return *today;
    }
    // Rows count from 1, and open() must have run, because today is null until then.
    QString row(int n) const { return today->List().CellText(n, 2); }

    QTemporaryDir dir;
    QString path;
    ManualClock clock;
    uitest::WindowRig window;
    ReminderManager reminders{ clock };
    std::unique_ptr<TodayWindow> today;
};

} // namespace

// Qt Test runs each private slot below as one test. Each builds its own Rig, so only the skin is
// shared between them.
class TodayWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. If the check here fails, Qt Test runs none of them, so they can
    // dereference m_skin freely.
    void initTestCase()
    {
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    void listsTheDaySortedByTimeWithFirstLinesAndCuts()
    {
        Rig rig(*m_skin);
        rig.add(QStringLiteral("下午会议\r\n带上材料"), At(2024, 12, 31, 15, 0));
        // It began on January 1 and repeats daily, so it belongs to December 31 too and sorts
        // first with its 07:00. The one for January 1, 2025 stays out, which leaves three rows.
        rig.add(QStringLiteral("早上跑步\n第二行"), At(2024, 1, 1, 7, 0), ReminderKind::Daily);
        rig.add(QString(60, u'长'), At(2024, 12, 31, 12, 0));
        rig.add(QStringLiteral("明天的"), At(2025, 1, 1, 9, 0));
        TodayWindow& today = rig.open();

        QCOMPARE(today.DayReminders().size(), 3);
        QCOMPARE(rig.row(1), QStringLiteral("07:00:00 每天 早上跑步"));
        QVERIFY(rig.row(2).endsWith(QStringLiteral("...")));
        // ByteLength counts two bytes for a Chinese character: "12:00:00 一次 " takes 14, nineteen
        // of the sixty characters take 38 and the dots 3, together 55.
        QCOMPARE(ByteLength(rig.row(2)), 55);
        QCOMPARE(rig.row(3), QStringLiteral("15:00:00 一次 下午会议"));
        QCOMPARE(today.TitleText(), QStringLiteral("今天提醒"));
        QCOMPARE(today.windowTitle(), QStringLiteral("今天提醒"));
        QCOMPARE(today.size(), QSize(480, 360));
    }

    void stepsBetweenDaysAndAcrossTheYear()
    {
        // The clock stands at the default 2024-12-31 10:00, so a single step forward crosses into
        // the new year.
        Rig rig(*m_skin);
        rig.add(QStringLiteral("新年"), At(2025, 1, 1, 0, 0));
        TodayWindow& today = rig.open();
        const struct
        {
            const char* step;
            std::function<void()> run;
            const char16_t* title;
            const char16_t* date;
            // The reminder at 00:00 counts for January 1 alone, so only the steps that land there
            // expect a row.
            int rows;
        } steps[] = {
            { ">", [&] { today.StepDays(1); }, u"明天提醒", u"日期：2025-01-01", 1 },
            { ">", [&] { today.StepDays(1); }, u"2025-01-02", u"日期：2025-01-02", 0 },
            { "今天", [&] { today.ShowRelativeToToday(0); }, u"今天提醒", u"日期：2024-12-31", 0 },
            { "昨天", [&] { today.ShowRelativeToToday(-1); }, u"昨天提醒", u"日期：2024-12-30", 0 },
            { "<", [&] { today.StepDays(-1); }, u"2024-12-29", u"日期：2024-12-29", 0 },
            { "明天", [&] { today.ShowRelativeToToday(1); }, u"明天提醒", u"日期：2025-01-01", 1 },
            { "picked", [&] { today.ShowDate(At(2025, 1, 1, 18)); }, u"明天提醒", u"日期：2025-01-01", 1 },
        };
        // The steps build on each other and must stay in order. StepDays moves from the day shown,
        // so the second ">" reaches January 2, while ShowRelativeToToday counts from the clock's
        // day wherever the window stands. Only today and its two neighbours get a word as title;
        // other days show their date. The picked 18:00 loses its time and still finds the midnight
        // reminder.
        for (const auto& s : steps) {
            s.run();
            QCOMPARE(today.TitleText(), QString::fromUtf16(s.title));
            QCOMPARE(today.windowTitle(), QString::fromUtf16(s.title));
            QCOMPARE(today.DateText(), QString::fromUtf16(s.date));
            QCOMPARE(today.DayReminders().size(), s.rows);
        }
    }

    void jumpsToTheNewDayEvenWhenMidnightWasMissed()
    {
        Rig rig(*m_skin, At(2024, 3, 1, 23, 59, 58));
        rig.add(QStringLiteral("二号"), At(2024, 3, 2, 8));
        TodayWindow& today = rig.open();
        // Moves from March 1 to March 6, so the later jump can't be mistaken for a single step
        // forward.
        today.StepDays(5);
        rig.clock.set(At(2024, 3, 1, 23, 59, 59));
        // A tick within the same day must leave the chosen day alone.
        today.RefreshTick();
        QCOMPARE(today.ShownDate(), At(2024, 3, 6));
        // No tick fell on 00:00:00. The window has to notice that the date differs from the last
        // tick's, and it then shows the new today, March 2, instead of moving on from March 6.
        rig.clock.set(At(2024, 3, 2, 0, 0, 7));
        today.RefreshTick();
        QCOMPARE(today.ShownDate(), At(2024, 3, 2));
        QCOMPARE(today.TitleText(), QStringLiteral("今天提醒"));
        QCOMPARE(today.DayReminders().size(), 1);
    }

    void followsChangesToTheReminders()
    {
        Rig rig(*m_skin);
        TodayWindow& today = rig.open();
        QCOMPARE(today.DayReminders().size(), 0);
        // Neither RefreshTick nor a new window comes between the change and the check, so the
        // saved reminder must reach the list by itself, and so must the deletion below.
        const int32_t id = rig.add(QStringLiteral("刚加的"), At(2024, 12, 31, 20));
        QCOMPARE(today.DayReminders().size(), 1);
        QCOMPARE(rig.reminders.DeleteReminder(id), 1);
        QCOMPARE(today.DayReminders().size(), 0);
    }

    void stripStyleScrollsTheDayAndKeepsTheLowerEdge()
    {
        Rig rig(*m_skin);
        TodayWindow& today = rig.open();
        // Taken before the switch, because the style change alters both the position and the
        // height.
        const int listBottom = today.y() + today.height();
        today.SetStripStyle();
        QCOMPARE(today.size(), QSize(480, 32));
        QCOMPARE(rig.window.setting("jtck", "xsfs"), QStringLiteral("1"));
        QCOMPARE(today.StripTexts(), (QStringList{ QStringLiteral("今日没有提醒"), QStringLiteral("今日没有提醒") }));
        // The height shrinks from 360 to 32. Had the top edge stayed put, the lower one would have
        // moved by 328, far beyond the 50 allowed here.
        QVERIFY(std::abs(today.y() + today.height() - listBottom) <= 50);

        rig.add(QStringLiteral("第一个"), At(2024, 12, 31, 9));
        rig.add(QStringLiteral("第二个"), At(2024, 12, 31, 11));
        // The two texts hold neighbouring entries in order of time, and both take up reminders
        // added while the strip is showing.
        QVERIFY(today.StripTexts().at(0).contains(QStringLiteral("09:00:00 一次 第一个")));
        QVERIFY(today.StripTexts().at(1).contains(QStringLiteral("第二个")));
        // Past the pause and one full passage: the first text has gone round to the entry
        // after the one the second text shows.
        for (int tick = 0; tick < TodayWindow::ScrollPauseTicks + 43; ++tick)
            today.ScrollTick();
        // With only two entries, the one after 第二个 wraps round to 第一个, so the first text reads as
        // it did at the start.
        QVERIFY(today.StripTexts().at(0).contains(QStringLiteral("第一个")));

        today.SetListStyle();
        QCOMPARE(today.size(), QSize(480, 360));
        QCOMPARE(rig.window.setting("jtck", "xsfs"), QStringLiteral("0"));
    }

    void passwordCoverHidesTitlesEvenInTheStrip()
    {
        Rig rig(*m_skin);
        rig.add(QStringLiteral("秘密"), At(2024, 12, 31, 9));
        // Set before open(), so the window is already covered when it first fills its list.
        rig.window.state.SetPermissions({ 1, 0, 0, 0, 0, 0 });
        TodayWindow& today = rig.open();
        QVERIFY(today.IsCovered());
        today.SetStripStyle();
        for (const QString& text : today.StripTexts())
            QVERIFY(!text.contains(QStringLiteral("秘密")));
        // Logging in lifts the cover from the open window, and the strip shows the title again
        // without a change of style.
        rig.window.state.SetLoggedIn(true);
        QVERIFY(!today.IsCovered());
        QVERIFY(today.StripTexts().at(0).contains(QStringLiteral("秘密")));
    }

    void menuSettingsAreWritten()
    {
        Rig rig(*m_skin);
        TodayWindow& today = rig.open();
        // The test has written nothing yet, so this is what the setting holds once a window has
        // been opened.
        QCOMPARE(rig.window.setting("dstx", "jttxzd"), QStringLiteral("1"));
        QVERIFY(today.windowFlags() & Qt::WindowStaysOnTopHint);
        today.ToggleOnTop();
        QCOMPARE(rig.window.setting("dstx", "jttxzd"), QStringLiteral("0"));
        today.SetOpacityPercent(50);
        // The stored number is not the percentage but an alpha value, where half comes to 128.
        QCOMPARE(rig.window.setting("dstx", "dstxtmd"), QStringLiteral("128"));
        today.ToggleRememberPosition();
        QCOMPARE(rig.window.setting("dstx", "jttxWzSz"), QStringLiteral("1"));
        // Switching the option on stores the present position at once and doesn't wait for the
        // next move.
        QCOMPARE(rig.window.setting("dstx", "jttxWzX"), QString::number(today.x()));
        today.ToggleHideWhenEmpty();
        QCOMPARE(rig.window.setting("dstx", "mtxbxs"), QStringLiteral("1"));
    }

    void aRememberedPositionOffTheScreenFallsBackOnIt()
    {
        Rig rig(*m_skin);
        // All three values must be in the settings before open(), since the window takes its
        // position from them when it is built.
        rig.window.settings.Write(SettingKeys::TodayWindowKeepsPosition, QStringLiteral("1"));
        rig.window.settings.WriteNumber(SettingKeys::TodayWindowLeft, 99999);
        rig.window.settings.WriteNumber(SettingKeys::TodayWindowTop, -500);
        TodayWindow& today = rig.open();
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole window must fit, not just its corner, so both the far right 99999 and the -500
        // above the screen have to be corrected.
        QVERIFY(free.contains(today.geometry()));
    }

    void contentWindowShowsEveryParagraph()
    {
        Rig rig(*m_skin);
        // The first paragraph is longer than a list row can show, so this proves that nothing is
        // cut here. The stored breaks are \r\n, while the text box gives them back as \n.
        const QString content = QString(80, u'长') + QStringLiteral("\r\n第二段\r\n第三段");
        const int32_t first = rig.add(QStringLiteral("标题一"), At(2024, 12, 31, 9), ReminderKind::Once, content);
        const int32_t second
            = rig.add(QStringLiteral("标题二"), At(2024, 12, 31, 10), ReminderKind::Once, QStringLiteral("另一个"));
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderContentWindow window(*m_skin, rig.reminders);
        QCOMPARE(window.size(), QSize(450, 300));
        QCOMPARE(window.windowTitle(), QStringLiteral("提醒内容"));
        window.Show(first);
        QCOMPARE(window.TitleBox()->text(), QStringLiteral("标题一"));
        QCOMPARE(window.ContentBox()->toPlainText(), QString(80, u'长') + QStringLiteral("\n第二段\n第三段"));
        QVERIFY(window.ContentBox()->isReadOnly());
        // The same window is used again: the second Show has to replace both boxes, leaving
        // nothing of the first reminder.
        window.Show(second);
        QCOMPARE(window.TitleBox()->text(), QStringLiteral("标题二"));
        QCOMPARE(window.ContentBox()->toPlainText(), QStringLiteral("另一个"));
    }

private:
    std::unique_ptr<SkinSession> m_skin;
};

// Widgets need an application object, which QTEST_MAIN creates before it runs the tests. The moc
// file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TodayWindowTest)
#include "TodayWindowTest.moc"
