// The desktop digital clock: its time, opacity, placement, always-on-top and closing.
#include "DefaultSkinSession.h"
#include "WindowRig.h"

#include "settings/SettingsFile.h"
#include "base/Clock.h"
#include "ui/AnimationBox.h"
#include "ui/SkinPicture.h"
#include "ui/WindowAlpha.h"
#include "ui/clock/ClockPlacement.h"
#include "ui/clock/DigitalClock.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

// The skin is loaded once for the whole class, while each test gets a new rig. Tests such as the
// first opening count on finding no place saved by an earlier one.
class DigitalClockTest : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed from last to first, so the rig goes before the clock and the session
    // it was built on.
    std::unique_ptr<SkinSession> m_session;
    // At 9:05:07 each part has a single digit, so the first digits test also covers the leading
    // zeros.
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 5, 7)};
    std::unique_ptr<uitest::WindowRig> m_rig;

    QString setting(const char* section, const char* key) const { return m_rig->setting(section, key); }
    void set(const char* section, const char* key, const QString& value)
    {
        m_rig->file.WriteSetting(QLatin1String(section), QLatin1String(key), value);
    }
    static QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

private slots:
    void initTestCase()
    {
        m_session = uitest::DefaultSkinSession();
        // When this check fails, Qt Test skips the test functions, so none of them runs into a
        // null session.
        QVERIFY(m_session);
    }

    void init()
    {
        m_rig = std::make_unique<uitest::WindowRig>(*m_session, m_clock);
    }

    void theDigitsShowTheTimeWithTheSkinsPictures()
    {
        DigitalClock clock(m_rig->services);
        QCOMPARE(clock.size(), QSize(DigitalClock::Width, DigitalClock::Height));
        // Images in different formats never compare as equal, so this helper and the next both
        // convert to ARGB32 before the comparison.
        const auto shown = [&clock](int element) {
            return clock.FaceBox()
                ->ObjectImage(clock.DigitElements().at(static_cast<size_t>(element)))
                .convertToFormat(QImage::Format_ARGB32);
        };
        const auto digit = [this](const char* item) {
            return SkinPicture::Decode(m_session->Item(QString::fromUtf8(item))).convertToFormat(QImage::Format_ARGB32);
        };
        const char* expected[] = {"0", "9", "0", "5", "0", "7"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shown(i), digit(expected[i]));
        // 23:48:16 differs from 09:05:07 in all six places, so a digit that isn't redrawn shows
        // up. ShowTime() is called directly and the test needs no timer.
        m_clock.set(DateTime::fromParts(2024, 3, 5, 23, 48, 16));
        clock.ShowTime();
        const char* later[] = {"2", "3", "4", "8", "1", "6"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shown(i), digit(later[i]));

        // Each digit is 12 wide and the two of a pair touch. Between the pairs one more width
        // stays free, at 36 and at 72, for the separators.
        const int lefts[] = {12, 24, 48, 60, 84, 96};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(clock.Elements().ElementLeft(clock.DigitElements().at(static_cast<size_t>(i))), lefts[i]);
            QCOMPARE(clock.Elements().ElementTop(clock.DigitElements().at(static_cast<size_t>(i))), 16);
        }
        const int separator = clock.Elements().FindElement(QStringLiteral("点1"));
        QCOMPARE(clock.Elements().ElementLeft(separator), 36);
        QCOMPARE(clock.FaceBox()->ObjectImage(separator).convertToFormat(QImage::Format_ARGB32), digit("点"));
    }

    void opacityComesFromTmdWithOutOfRangeValuesOpaque()
    {
        // Values from 25 to 255 are taken as they are, with a fraction cut off, so "100.7" gives
        // 100. Anything lower, higher, empty or unreadable gives 255, so a bad setting can't leave
        // the clock invisible.
        const struct {
            const char* text;
            int alpha;
        } cases[] = {{"", 255}, {"20", 255}, {"25", 25}, {"24", 255}, {"128", 128},
                     {"255", 255}, {"256", 255}, {"abc", 255}, {"100.7", 100}};
        for (const auto& c : cases)
            QCOMPARE(DigitalClock::AlphaFromSetting(QString::fromUtf8(c.text)), c.alpha);

        set("szck", "tmd", QStringLiteral("125"));
        // The setting is written before this line because the clock takes its opacity from it
        // while it is built.
        DigitalClock clock(m_rig->services);
        QCOMPARE(WindowAlpha(&clock), 125);
    }

    void theOpacityMenuSetsAndStoresTheAlpha()
    {
        DigitalClock clock(m_rig->services);
        QMenu* opacity = clock.Menu()->actions().at(0)->menu();
        QCOMPARE(clock.Menu()->actions().at(0)->text(), QStringLiteral("透明度"));
        QCOMPARE(opacity->actions().size(), 10);
        // The labels run from 10 to 100 and the alpha grows by 25 for each step. The last one
        // breaks the pattern with 255 in place of 250, so that 100 is fully opaque.
        const int expected[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 255};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(opacity->actions().at(i)->text(), QString::number(10 * (i + 1)));
            opacity->actions().at(i)->trigger();
            QCOMPARE(WindowAlpha(&clock), expected[i]);
            QCOMPARE(setting("szck", "tmd"), QString::number(expected[i]));
        }
    }

    void theFirstOpeningSitsAboveTheTaskbarAndRemembersIt()
    {
        DigitalClock clock(m_rig->services);
        const QSize screen = screenSize();
        // The clock is centred across the screen and sits 5 pixels above a taskbar 30 high. On a
        // 1280 by 800 screen that gives x = 1161 / 2 = 580 and y = 800 - 30 - 51 - 5 = 714.
        const QPoint expected((screen.width() - 119) / 2, screen.height() - 30 - 51 - 5);
        QCOMPARE(clock.pos(), expected);
        QCOMPARE(setting("ckwz", "szckwzX"), QString::number(expected.x()));
        QCOMPARE(setting("ckwz", "szckwzY"), QString::number(expected.y()));
        // Opening the clock is enough to store this mark; no menu item has to be used.
        QCOMPARE(setting("szck", "szckxs"), QStringLiteral("1"));
    }

    // Each axis is judged alone. Below 0 it becomes 0, and past the last place that fits it takes
    // the default for that axis. The last x is 1280 - 119 = 1161, so 1162 gives 580; the last y is
    // 800 - 51 = 749, so 750 gives 714. An empty y counts as 0.
    void aRememberedPlaceIsPulledBackOntoTheScreen()
    {
        const QSize screen(1280, 800);
        const QSize window(119, 51);
        const struct {
            const char* x;
            const char* y;
            QPoint at;
        } cases[] = {
            {"300", "200", {300, 200}},
            {"-40", "-7", {0, 0}},
            {"1161", "749", {1161, 749}},
            {"1162", "100", {(1280 - 119) / 2, 100}},
            {"100", "750", {100, 800 - 30 - 51 - 5}},
            {"100", "", {100, 0}},
        };
        for (const auto& c : cases)
            QCOMPARE(ClockPlacement::FromSaved(QString::fromUtf8(c.x), QString::fromUtf8(c.y), screen, 30, window), c.at);
        // A taskbar 10 pixels higher moves the default place up by the same 10, from 714 to 704.
        QCOMPARE(ClockPlacement::Default(screen, 40, window), QPoint((1280 - 119) / 2, 800 - 40 - 51 - 5));

        set("ckwz", "szckwzX", QStringLiteral("-40"));
        set("ckwz", "szckwzY", QStringLiteral("120"));
        DigitalClock clock(m_rig->services);
        QCOMPARE(clock.pos(), QPoint(0, 120));
    }

    void movingTheClockStoresItsPlace()
    {
        DigitalClock clock(m_rig->services);
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        clock.move(210, 140);
        // The new place is stored in answer to the move, which may arrive late, so x is polled.
        // Once x is there, y must be there too and is compared only once.
        QTRY_COMPARE(setting("ckwz", "szckwzX"), QStringLiteral("210"));
        QCOMPARE(setting("ckwz", "szckwzY"), QStringLiteral("140"));
    }

    void alwaysOnTopFollowsZzzqAndItsMenuItem()
    {
        {
            DigitalClock clock(m_rig->services);
            QVERIFY(!clock.KeepsOnTop());
            QVERIFY(!clock.KeepOnTopAction()->isChecked());
            clock.KeepOnTopAction()->trigger();
            QVERIFY(clock.KeepsOnTop());
            QCOMPARE(setting("szck", "zzzq"), QStringLiteral("1"));
        }
        // The first clock is gone by now, so this one can know the state only from the stored "1".
        DigitalClock clock(m_rig->services);
        QVERIFY(clock.KeepsOnTop());
        QVERIFY(clock.KeepOnTopAction()->isChecked());
        clock.KeepOnTopAction()->trigger();
        QVERIFY(!clock.KeepsOnTop());
        QCOMPARE(setting("szck", "zzzq"), QStringLiteral("0"));
    }

    void closingFromItsMenuEndsTheReopeningButClosingOtherwiseKeepsIt()
    {
        {
            DigitalClock clock(m_rig->services);
            clock.show();
            QSignalSpy closed(&clock, &DigitalClock::closed);
            // Closing the window directly leaves szckxs at "1", so the clock counts as still
            // wanted. Only the menu item below stores "0".
            clock.close();
            QCOMPARE(closed.count(), 1);
            QCOMPARE(setting("szck", "szckxs"), QStringLiteral("1"));
            // Closing also takes all drawn objects off the face, though the clock object itself
            // still exists.
            QCOMPARE(clock.FaceBox()->ObjectCount(), 0);
        }
        DigitalClock clock(m_rig->services);
        clock.show();
        QSignalSpy closed(&clock, &DigitalClock::closed);
        QAction* close = clock.Menu()->actions().last();
        QCOMPARE(close->text(), QStringLiteral("关闭"));
        close->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!clock.isVisible());
        QCOMPARE(setting("szck", "szckxs"), QStringLiteral("0"));
    }

    void theBordersAreBuiltInLinesAroundTheFace()
    {
        DigitalClock clock(m_rig->services);
        // The lines are far longer than the 119 by 51 clock, which shows only the part inside it.
        // The lower one starts at 51 - 2 = 49 and the right one at 119 - 2 = 117, so both of their
        // pixel rows or columns stay visible.
        const DrawnElementSet& set = clock.Elements();
        const struct {
            const char* name;
            QPoint at;
            QSize size;
        } borders[] = {{"上边框", {0, 0}, {820, 2}},
                       {"下边框", {0, 49}, {820, 2}},
                       {"左边框", {0, 0}, {2, 560}},
                       {"右边框", {117, 0}, {2, 560}}};
        for (const auto& b : borders) {
            const int id = set.FindElement(QString::fromUtf8(b.name));
            // A name that was found has an id above 0. Checking this first names the missing
            // border instead of failing on its position.
            QVERIFY2(id > 0, b.name);
            QCOMPARE(QPoint(set.ElementLeft(id), set.ElementTop(id)), b.at);
            QCOMPARE(QSize(set.ElementWidth(id), set.ElementHeight(id)), b.size);
        }
        // Black outside, translucent white inside.
        const QImage top = clock.FaceBox()->ObjectImage(set.FindElement(QStringLiteral("上边框")));
        // Column 400 is near the middle of the 820 long image, away from its ends. The inner row
        // fades towards the left end, so its alpha at column 0 must be below the 173 found here.
        QCOMPARE(top.pixelColor(400, 0), QColor(0, 0, 0));
        QCOMPARE(top.pixelColor(400, 1).alpha(), 173);
        QVERIFY(top.pixelColor(0, 1).alpha() < 173);
    }
};

QTEST_MAIN(DigitalClockTest)
#include "DigitalClockTest.moc"
