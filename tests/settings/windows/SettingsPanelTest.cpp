/*
 * Drives SettingsPanel through its public calls and checks ticks, texts, messages and stored
 * settings together. StandInLinks takes the place of the data files, the logon start and the up
 * time, so a test can make each of them fail or move. MessageLog closes the messages that would
 * otherwise stay open and keeps their texts. Each panel test builds its own clock, rig and links
 * before the panel, because the panel works on them for as long as it lives. The static helpers of
 * TimedSwitchFields are checked without a panel.
 */
#include "settings/windows/SettingsPanel.h"
#include "settings/windows/TimeField.h"
#include "settings/windows/TimedSwitchFields.h"

#include "base/Clock.h"
#include "settings/SettingKeys.h"
#include "ui/TransparentLabel.h"
#include "ui/help/MessageWindow.h"

#include "../../ui/DefaultSkinSession.h"
#include "../../ui/WindowRig.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace tavrin;

namespace {

// Records what the panel asks for and answers from plain fields. A test changes those fields
// between calls to steer the next answer.
class StandInLinks final : public SettingsPanelLinks
{
public:
    bool WritePermission(DataFile file, Permission permission, int value) override
    {
        // Recorded before the failure check, so a refused write counts too: with contacts failing,
        // two writes are logged though one succeeded.
        writes.push_back({file, permission, value});
        if (file == failingFile)
            return false;
        // Indexed by permission and not by file, so the three writes of one permission land in the
        // same slot.
        stored[static_cast<size_t>(permission)] = value;
        return true;
    }
    std::optional<std::array<int, 6>> ReadPermissions() override { return stored; }
    bool IsLogonStartOn() const override { return logonStart; }
    bool TurnLogonStartOn() override
    {
        // A blocked start leaves the switch off and returns false, which the panel has to report.
        logonStart = !logonStartBlocked;
        return logonStart;
    }
    void TurnLogonStartOff() override { logonStart = false; }
    int64_t UpTimeMilliseconds() const override { return upTime; }

    struct Write
    {
        DataFile file;
        Permission permission;
        int value;
    };
    std::vector<Write> writes;
    // Empty means that no file fails.
    std::optional<DataFile> failingFile;
    std::array<int, 6> stored{};
    bool logonStart = false;
    bool logonStartBlocked = false;
    int64_t upTime = 0;
};

// Answers every message the panel shows and keeps its text.
struct MessageLog
{
    // The connection captures this but is tied to messages, so the log must live as long as
    // messages can still open a window.
    explicit MessageLog(ProgramMessages& messages)
    {
        QObject::connect(&messages, &ProgramMessages::opened, &messages, [this](MessageWindow* window) {
            texts << window->Text();
            // Escape is sent from the event loop, after the code that emitted the signal has moved
            // on. With window as the context, the key press is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Escape); });
        });
    }
    QStringList texts;
};

} // namespace

class SettingsPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One skin session serves all tests. If it cannot be had, Qt Test runs none of the test
        // functions.
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    // Hours and minutes are parsed from the leading whole number of each text, and text without
    // one counts as 0. So "2h" and "5m" give 2 * 60 + 5 = 125, while "1.9" and "0.5" give 1 * 60 +
    // 0 = 60.
    void fieldArithmetic_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("total");
        QTest::newRow("minutes only") << "0" << "90" << 90;
        QTest::newRow("hours and minutes") << "1" << "30" << 90;
        QTest::newRow("not numbers") << "abc" << "" << 0;
        QTest::newRow("leading digits") << "2h" << "5m" << 125;
        QTest::newRow("huge hours saturate") << "99999999999" << "0" << 2147483647;
        QTest::newRow("huge minutes saturate") << "1" << "99999999999" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has
        // no direct literal.
        QTest::newRow("negative stays negative") << "-99999999999" << "5" << -2147483647 - 1;
        QTest::newRow("fractions truncate") << "1.9" << "0.5" << 60;
    }

    void fieldArithmetic()
    {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(int, total);
        QCOMPARE(TimedSwitchFields::Minutes(hours, minutes), total);
    }

    void upTimeText()
    {
        // 7509000 ms are 7509 s, which is 2 * 3600 + 5 * 60 + 9. Parts of a second are dropped,
        // and hours run on past 24 and past two digits.
        QCOMPARE(TimedSwitchFields::UpTimeText(7509000), QStringLiteral("02:05:09"));
        QCOMPARE(TimedSwitchFields::UpTimeText(999), QStringLiteral("00:00:00"));
        QCOMPARE(TimedSwitchFields::UpTimeText(int64_t{400} * 3600 * 1000), QStringLiteral("400:00:00"));
        ManualClock clock(DateTime::fromParts(2009, 8, 11));
        uitest::WindowRig rig(*m_skin, clock);
        StandInLinks links;
        links.upTime = 3723000;
        // The text is first filled on construction, then again on show, and after that by itself
        // while the panel is visible. The up time is moved by one second before each step, so each
        // refresh can be told from the one before.
        SettingsPanel panel(rig.services, links, nullptr);
        QCOMPARE(panel.UpTimeText(), QStringLiteral("01:02:03"));
        links.upTime = 3724000;
        panel.show();
        QCOMPARE(panel.UpTimeText(), QStringLiteral("01:02:04"));
        links.upTime = 3725000;
        QTRY_COMPARE_WITH_TIMEOUT(panel.UpTimeText(), QStringLiteral("01:02:05"), 5000);
        panel.hide();
        links.upTime = 3726000;
        // Hiding must stop the refresh. The wait gives a refresh that still ran the time to pick
        // up 3726000, which would read 01:02:06.
        QTest::qWait(1500);
        QCOMPARE(panel.UpTimeText(), QStringLiteral("01:02:05"));
    }

    // The failing column holds a DataFile value as a number. Writing stops at the first failure,
    // so the write count is that number plus one, and each file has its own message.
    void aPermissionIsWrittenToTheThreeFilesInOrder_data()
    {
        QTest::addColumn<int>("failing"); // -1: none
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("message");
        QTest::newRow("all written") << -1 << 3 << QString();
        QTest::newRow("reminders fail") << 0 << 1 << QStringLiteral("修改密码权限失败！");
        QTest::newRow("contacts fail") << 1 << 2 << QStringLiteral("修改密码权限失败01！");
        QTest::newRow("notes fail") << 2 << 3 << QStringLiteral("修改密码权限失败02！");
    }

    void aPermissionIsWrittenToTheThreeFilesInOrder()
    {
        QFETCH(int, failing);
        QFETCH(int, writes);
        QFETCH(QString, message);
        ManualClock clock(DateTime::fromParts(2009, 8, 11));
        uitest::WindowRig rig(*m_skin, clock);
        MessageLog log(rig.messages);
        StandInLinks links;
        if (failing >= 0)
            links.failingFile = static_cast<SettingsPanelLinks::DataFile>(failing);
        SettingsPanel panel(rig.services, links, nullptr);
        const QString box = QStringLiteral("通讯管理密码选择框");
        QVERIFY(!panel.IsTicked(box));

        panel.Toggle(box);
        // Holds in the failing rows as well: a refused write brings a message, but the tick and
        // the flag in the program state stay set.
        QVERIFY(panel.IsTicked(box));
        QVERIFY(rig.state.NeedsPassword(Permission::Contacts));
        QCOMPARE(int(links.writes.size()), writes);
        for (int i = 0; i < writes; ++i) {
            // The loop index doubles as the expected file: reminders 0, contacts 1, notes 2.
            QCOMPARE(int(links.writes[i].file), i);
            QCOMPARE(links.writes[i].permission, Permission::Contacts);
            QCOMPARE(links.writes[i].value, 1);
        }
        QCOMPARE(log.texts, message.isEmpty() ? QStringList() : QStringList{message});

        // Toggling back is tried only where all three writes succeed. It goes through the same
        // path with the value 0.
        if (failing < 0) {
            panel.Toggle(box);
            QVERIFY(!panel.IsTicked(box));
            QVERIFY(!rig.state.NeedsPassword(Permission::Contacts));
            QCOMPARE(links.stored[size_t(Permission::Contacts)], 0);
        }
    }

    // Pairs each box with the key in section gjsz that it controls. The boxes are addressed by
    // their Chinese names, which must match the panel's own exactly.
    void switchesAreStoredAtOnce_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("keep editor settings") << "记录添加设置选择框" << "jltxtjsz";
        QTest::newRow("music off") << "停止播放音乐选择框" << "tzbfyy";
        QTest::newRow("close password") << "需要关闭软件密码选择框" << "gbrjmm";
        QTest::newRow("tray hidden") << "隐藏图标选择框" << "yctb";
    }

    void switchesAreStoredAtOnce()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        ManualClock clock(DateTime::fromParts(2009, 8, 11));
        uitest::WindowRig rig(*m_skin, clock);
        StandInLinks links;
        SettingsPanel panel(rig.services, links, nullptr);
        // No save step follows: the setting is read right after each toggle, 1 when ticked and 0,
        // not a removed key, when unticked.
        panel.Toggle(box);
        QVERIFY(panel.IsTicked(box));
        QCOMPARE(rig.setting("gjsz", key.toLatin1()), QStringLiteral("1"));
        panel.Toggle(box);
        QVERIFY(!panel.IsTicked(box));
        QCOMPARE(rig.setting("gjsz", key.toLatin1()), QStringLiteral("0"));
    }

    void todaysWindowAtStartNeedsTheLogonStart()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11));
        uitest::WindowRig rig(*m_skin, clock);
        MessageLog log(rig.messages);
        StandInLinks links;
        // Makes TurnLogonStartOn fail, so the first toggle has to undo itself.
        links.logonStartBlocked = true;
        SettingsPanel panel(rig.services, links, nullptr);
        const QString today = QStringLiteral("开机显示今日提醒选择框");
        const QString logon = QStringLiteral("开机自动运行选择框");

        panel.Toggle(today);
        QVERIFY(!panel.IsTicked(today));
        QVERIFY(!panel.IsTicked(logon));
        QCOMPARE(log.texts, QStringList{QStringLiteral("设置开机自动运行失败，可能被安全软件阻止，请选择允许或者同意！")});
        // The key is still absent: nothing is stored until the logon start has been turned on.
        QCOMPARE(rig.setting("gjsz", "kjxstx"), QString());

        links.logonStartBlocked = false;
        // With the block gone, one toggle ticks both boxes, because today's window can only appear
        // at logon if the program is started then.
        panel.Toggle(today);
        QVERIFY(panel.IsTicked(today));
        QVERIFY(panel.IsTicked(logon));
        QVERIFY(links.logonStart);
        QCOMPARE(rig.setting("gjsz", "kjxstx"), QStringLiteral("1"));

        // Turning the logon start off leaves today's window ticked.
        panel.Toggle(logon);
        QVERIFY(!links.logonStart);
        QVERIFY(!panel.IsTicked(logon));
        QVERIFY(panel.IsTicked(today));
    }

    void theTimedShutdownTakesItsTimeFromTheFields()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11));
        uitest::WindowRig rig(*m_skin, clock);
        MessageLog log(rig.messages);
        StandInLinks links;
        // The inner scope destroys the first panel before the second is built, so the second can
        // show only what was stored.
        const QString box = QStringLiteral("启动关机选择框");
        {
            SettingsPanel panel(rig.services, links, nullptr);
            // Both fields still stand at zero, so the total is 0 minutes and the switch is refused
            // before anything is written.
            panel.Toggle(box);
            QCOMPARE(log.texts, QStringList{QStringLiteral("时间必须大于0")});
            QVERIFY(!panel.IsTicked(box));
            QCOMPARE(rig.setting("gjsz", "qdgj"), QString());

            panel.EditField(panel.ShutdownMinutes());
            QVERIFY(panel.ShutdownMinutes()->IsEditing());
            // The text is set while the field is still being edited. Toggle must end the edit and
            // take over the 90 before it computes the total.
            panel.ShutdownMinutes()->Box()->setText(QStringLiteral("90"));
            panel.Toggle(box);
            QVERIFY(!panel.ShutdownMinutes()->IsEditing());
            QVERIFY(panel.IsTicked(box));
            QCOMPARE(rig.setting("gjsz", "qdgj"), QStringLiteral("1"));
            QCOMPARE(rig.setting("gjsz", "qdgjsj"), QStringLiteral("90"));
            QVERIFY(!panel.ShutdownMinutes()->Box()->isEnabled());

            // While the switch is on the time is locked: asking to edit brings a message and the
            // field stays closed.
            panel.EditField(panel.ShutdownHours());
            QCOMPARE(log.texts.last(), QStringLiteral("请先取消选中，再修改时间！"));
            QVERIFY(!panel.ShutdownHours()->IsEditing());
        }
        // The next opening shows 90 minutes as 1 hour 30.
        SettingsPanel reopened(rig.services, links, nullptr);
        QVERIFY(reopened.IsTicked(box));
        // The stored 90 is split again: 90 / 60 gives 1 hour, and 30 minutes are left over.
        QCOMPARE(reopened.ShutdownHours()->Label()->text(), QStringLiteral("1"));
        QCOMPARE(reopened.ShutdownMinutes()->Label()->text(), QStringLiteral("30"));
        // Switching off clears the stored minutes along with the switch, so both keys read 0.
        reopened.Toggle(box);
        QVERIFY(!reopened.IsTicked(box));
        QCOMPARE(rig.setting("gjsz", "qdgj"), QStringLiteral("0"));
        QCOMPARE(rig.setting("gjsz", "qdgjsj"), QStringLiteral("0"));
    }

    void theIdleActionIsChosenAtOnceEvenWhileOff()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11));
        uitest::WindowRig rig(*m_skin, clock);
        StandInLinks links;
        SettingsPanel panel(rig.services, links, nullptr);
        // Nothing has been stored yet, so this is the text of the default action.
        QCOMPARE(panel.IdleActionText(), QStringLiteral("关闭显示器"));

        panel.ChooseIdleAction(4);
        QCOMPARE(panel.IdleActionText(), QStringLiteral("锁定计算机"));
        QCOMPARE(rig.setting("gjsz", "dzjcys"), QStringLiteral("4"));
        // Choosing an action stores its number alone; the switch dzjc has not been written yet.
        QCOMPARE(rig.setting("gjsz", "dzjc"), QString());

        // Two hours with the minutes left alone are stored as 120. The action chosen earlier must
        // survive the switching on.
        panel.IdleHours()->SetText(QStringLiteral("2"));
        panel.Toggle(QStringLiteral("动作检测选择框"));
        QCOMPARE(rig.setting("gjsz", "dzjc"), QStringLiteral("1"));
        QCOMPARE(rig.setting("gjsz", "dzjcsj"), QStringLiteral("120"));
        QCOMPARE(rig.setting("gjsz", "dzjcys"), QStringLiteral("4"));
    }

private:
    // Must outlive every rig, since each is built on *m_skin.
    std::unique_ptr<SkinSession> m_skin;
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here after the
// class.
QTEST_MAIN(SettingsPanelTest)
#include "SettingsPanelTest.moc"
