#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SystemActions.h"
#include "reminders/windows/CountdownWindow.h"
#include "reminders/windows/ShutdownMenu.h"
#include "ui/PictureButton.h"
#include "ui/SkinSession.h"
#include "ui/TransparentLabel.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"

#include <QTest>

#include <memory>

using namespace tavrin;

namespace {

// Reads the default skin from the path the build passes in; returns null if it cannot be read,
// which initTestCase turns into a failure.
std::unique_ptr<SkinSession> DefaultSkin()
{
    std::optional<SkinStore> store = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN),
                                                    SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)),
                                                    QString::fromLatin1(SkinFile::ProductText));
    if (!store)
        return nullptr;
    // Fetched while the store is still intact, because the next line moves it into the session.
    const QByteArray background = SkinChoice::Background(*store, QString(), 1);
    return std::make_unique<SkinSession>(std::move(*store), QString(), background, 0);
}

// The window on a countdown whose system actions go to stand-ins.
struct Rig
{
    // The window is tied to the countdown here, so rig.countdown.start() is enough to show it.
    explicit Rig(SkinSession& skin) : window(skin, countdown) {}

    // Looks a widget up by its object name; the result is null when no child has that name and
    // type.
    QLabel* label(const char16_t* name) const { return window.findChild<QLabel*>(QString::fromUtf16(name)); }
    PictureButton* button(const char16_t* name) const
    {
        return window.findChild<PictureButton*>(QString::fromUtf16(name));
    }
    // One second: the countdown's timer, then the window's.
    void second()
    {
        // Must come first: the window then reads the reduced value, so one second after a start at
        // 30 it shows 29.
        countdown.tick();
        window.tick();
    }

    StandInPlatform platform;
    SystemActions actions{platform.power, platform.session, platform.monitor};
    ShutdownCountdown countdown{actions};
    // Declared last, so it is built after the countdown it uses and destroyed before it.
    CountdownWindow window;
};

} // namespace

class CountdownWindowTest : public QObject
{
    Q_OBJECT

private:
    // Each Rig borrows this session, so it has to outlive them all.
    std::unique_ptr<SkinSession> m_skin;

private slots:
    // Qt Test calls this once before the other slots and skips them if it fails, so they may
    // dereference m_skin unchecked.
    void initTestCase()
    {
        m_skin = DefaultSkin();
        QVERIFY2(m_skin, "the default skin could not be read");
    }

    void opensWithTheLayoutAndTexts()
    {
        Rig rig(*m_skin);
        QVERIFY(rig.countdown.start(CountdownAction::ShutDown, 30, true));
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.window.size(), QSize(450, 280));

        // Object name, position and text of each label right after a start with 30 seconds; the
        // third one holds the number.
        const struct
        {
            const char16_t* name;
            QPoint at;
            const char16_t* text;
        } labels[] = {
            {u"标题标签", {30, 5}, u"关机："},
            {u"标签2", {32, 85}, u"离关机时间还有："},
            {u"标签1", {240, 85}, u"30"},
            {u"透明标签3", {344, 85}, u"秒"},
        };
        for (const auto& expected : labels) {
            QLabel* label = rig.label(expected.name);
            // QVERIFY2 leaves the function on failure, so the lines below never touch a null
            // label.
            QVERIFY2(label, qPrintable(QString::fromUtf16(expected.name)));
            QCOMPARE(label->pos(), expected.at);
            QCOMPARE(label->text(), QString::fromUtf16(expected.text));
        }
        QCOMPARE(rig.button(u"图形按钮1")->geometry(), QRect(191, 200, 68, 24));
        QCOMPARE(rig.button(u"关闭按钮")->pos(), QPoint(416, 3));
        QVERIFY2(!rig.button(u"图形按钮1")->NormalPicture().isNull(), "the cancel button takes the skin's picture");
    }

    // Supplies the rows for actionText(). The numbers are cast back to CountdownAction there, so
    // they must match the enum's values.
    void actionText_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("shut down") << 1 << QStringLiteral("离关机时间还有：");
        QTest::newRow("log off") << 2 << QStringLiteral("离注销时间还有：");
        QTest::newRow("restart") << 3 << QStringLiteral("离重启时间还有：");
    }
    void actionText()
    {
        QFETCH(int, action);
        QFETCH(QString, text);
        Rig rig(*m_skin);
        rig.countdown.start(static_cast<CountdownAction>(action), 10, false);
        QCOMPARE(rig.label(u"标签2")->text(), text);
    }

    void eachSecondShowsTheSecondsLeftInLabelAndCaption()
    {
        Rig rig(*m_skin);
        rig.countdown.start(CountdownAction::Restart, 30, false);
        rig.second();
        QCOMPARE(rig.label(u"标签1")->text(), QStringLiteral("29"));
        // The title label and the window title carry the same text and must change together.
        QCOMPARE(rig.label(u"标题标签")->text(), QStringLiteral("正在关机： 29秒"));
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("正在关机： 29秒"));
    }

    void reachingZeroActsThenCloses()
    {
        Rig rig(*m_skin);
        rig.countdown.start(CountdownAction::LogOff, 3, true);
        rig.second();
        rig.second();
        // Two of three seconds have passed, so 1 is left and nothing may have been called.
        QVERIFY(rig.platform.calls().isEmpty());
        // The countdown's tick reaches 0 and calls the action; the window's tick then shows 0 and
        // closes.
        rig.second();
        QCOMPARE(rig.platform.calls(), QStringList{"logOff force"});
        QCOMPARE(rig.label(u"标题标签")->text(), QStringLiteral("正在关机： 0秒"));
        QVERIFY(!rig.window.isVisible());
        // Closing was reported to the countdown, so a later start would not be refused.
        QVERIFY(!rig.countdown.isWindowOpen());
    }

    // A row holds the object name of the button to click, an empty text for close(), or "hide" for
    // hide().
    void closingCancels_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << QStringLiteral("图形按钮1");
        QTest::newRow("close button") << QStringLiteral("关闭按钮");
        QTest::newRow("closed otherwise") << QString();
        QTest::newRow("hidden") << QStringLiteral("hide");
    }
    void closingCancels()
    {
        QFETCH(QString, how);
        Rig rig(*m_skin);
        rig.countdown.start(CountdownAction::ShutDown, 30, true);
        rig.second();
        if (how.isEmpty())
            rig.window.close();
        else if (how == QLatin1String("hide"))
            rig.window.hide();
        else
            QTest::mouseClick(rig.window.findChild<PictureButton*>(how), Qt::LeftButton);
        QVERIFY(!rig.window.isVisible());
        QVERIFY(!rig.countdown.isCounting());
        // 29 seconds were left, so 40 more would reach zero if the countdown were still running.
        for (int i = 0; i < 40; ++i)
            rig.second();
        QVERIFY(rig.platform.calls().isEmpty());
        QVERIFY2(rig.countdown.start(CountdownAction::Restart, 5, false), "a new countdown may start");
    }

    void noSecondsToCountStillActsBeforeClosing()
    {
        Rig rig(*m_skin);
        rig.countdown.start(CountdownAction::Restart, 0, true);
        rig.window.tick(); // the window's timer happens to come first
        // No seconds are left but the action has not run yet. Closing now would count as a cancel
        // and lose the restart, so the window has to wait for the countdown's tick.
        QVERIFY(rig.window.isVisible());
        rig.second();
        QCOMPARE(rig.platform.calls(), QStringList{"reboot force"});
        QVERIFY(!rig.window.isVisible());
    }

    void reopeningStartsFresh()
    {
        Rig rig(*m_skin);
        rig.countdown.start(CountdownAction::ShutDown, 30, false);
        // This second changes the title to the running text, which gives the reopened window
        // something to reset.
        rig.second();
        rig.window.close();
        rig.countdown.start(CountdownAction::LogOff, 12, false);
        QCOMPARE(rig.label(u"标题标签")->text(), QStringLiteral("关机："));
        QCOMPARE(rig.label(u"标签1")->text(), QStringLiteral("12"));
        QCOMPARE(rig.label(u"标签2")->text(), QStringLiteral("离注销时间还有："));
    }

    void shutdownMenuForcesExactlyWhatItsLabelsSay()
    {
        Rig rig(*m_skin);
        ShutdownMenu menu(rig.actions);
        QCOMPARE(menu.title(), QStringLiteral("关机操作"));
        QStringList texts;
        for (QAction* action : menu.actions())
            texts.append(action->text());
        // The three plain entries come first, then the same three with force; the expected calls
        // below rely on this order.
        QCOMPARE(texts, (QStringList{"关机", "重启", "注销", "关机(强制执行)", "重启(强制执行)", "注销(强制执行)"}));
        const QStringList expected{"powerOff", "reboot", "logOff", "powerOff force", "reboot force", "logOff force"};

        // Before any countdown, and after an unforced and a forced one: the countdowns' flag
        // has no say over the menu.
        for (const int countdownForce : {-1, 0, 1}) {
            // -1 stands for no countdown at all, 0 for an unforced and 1 for a forced one.
            if (countdownForce >= 0) {
                rig.countdown.start(CountdownAction::ShutDown, 20, countdownForce == 1);
                // Cancels the countdown but leaves its force flag set, which is the state the menu
                // must not pick up.
                rig.window.close();
            }
            rig.platform.log.clear();
            // Triggers the entries in menu order; the log was cleared just before, so it holds
            // these six calls alone.
            for (QAction* action : menu.actions())
                action->trigger();
            QCOMPARE(rig.platform.calls(), expected);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(CountdownWindowTest)
#include "CountdownWindowTest.moc"
