// Soak runs of the firing on the wall clock, labelled soak and left out of the default run.
//
// A reminder due every minute, fired by the real second ticker on the wall clock for ten
// minutes (TAVRIN_SOAK_SECONDS shortens it): every minute exactly once, no second missed
// or evaluated twice. Prints how late after each second boundary the ticker woke.
#include "ManagerFiringRig.h"
#include "ReminderMix.h"

#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/firing/SecondTicker.h"

#include <QDateTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavrin;
using tavrin::firingtest::ManagerFiringRig;

TEST(FiringSoakTest, EveryMinuteFiresOnceForTenMinutes)
{
    const int seconds = qEnvironmentVariableIsSet("TAVRIN_SOAK_SECONDS")
                            ? qEnvironmentVariableIntValue("TAVRIN_SOAK_SECONDS")
                            : 10 * 60 + 5;
    QCoreApplication& app = firingtest::EnsureCoreApplication();
    SystemClock wall;
    ManagerFiringRig rig(wall);
    ASSERT_TRUE(rig.openStore());

    // Every minute, at second 30 of the minute.
    const DateTime now = wall.now();
    const DateTime first = now.addSeconds(-now.second() + 30);
    ASSERT_NE(rig.addReminder(ReminderKind::Cyclic, first, 1, CycleUnit::Minute), 0);

    std::vector<DateTime> evaluated;
    std::vector<DateTime> fired;
    std::vector<int> lateMs;
    SecondTicker ticker(wall, [&](DateTime second, SecondTicker::Pass) {
        evaluated.push_back(second);
        lateMs.push_back(static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1000));
        const int before = rig.popup.queue.size();
        rig.runSecond(second);
        if (rig.popup.queue.size() > before)
            fired.push_back(second);
    });
    ticker.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    ticker.stop();

    ASSERT_FALSE(evaluated.empty());
    for (size_t i = 1; i < evaluated.size(); ++i)
        ASSERT_EQ(evaluated[i - 1].secondsTo(evaluated[i]), 1) << "at evaluation " << i;
    EXPECT_GE(static_cast<int64_t>(evaluated.size()), seconds - 2);

    std::vector<DateTime> expected;
    for (DateTime s : evaluated)
        if (s.second() == 30)
            expected.push_back(s);
    EXPECT_EQ(fired, expected);
    EXPECT_GE(fired.size(), static_cast<size_t>(seconds / 60));

    std::sort(lateMs.begin(), lateMs.end());
    std::printf("ticker wake after the second boundary over %zu seconds: median %d ms, 99th %d ms, max %d ms\n",
                lateMs.size(), lateMs[lateMs.size() / 2], lateMs[lateMs.size() * 99 / 100], lateMs.back());
}

// One-off reminders due one a second apart (TAVRIN_SOAK_REMINDERS, 180 by default), each
// opening its own web page, among 10,000 other reminders, fired by the real second ticker
// on the wall clock: each opens once, in its own second. Prints how late after the start of
// its second each page was handed to the launcher (a figure to read, not a pass mark: a busy
// machine makes it worse without anything being wrong).
TEST(FiringSoakTest, OneOffRemindersFireInTheirSecondAmongTenThousand)
{
    const int count = qEnvironmentVariableIsSet("TAVRIN_SOAK_REMINDERS")
                          ? qEnvironmentVariableIntValue("TAVRIN_SOAK_REMINDERS")
                          : 180;
    QCoreApplication& app = firingtest::EnsureCoreApplication();
    SystemClock wall;
    ManagerFiringRig rig(wall);
    ASSERT_TRUE(rig.openStore());
    ASSERT_EQ(rig.manager.ExecuteSql(QStringLiteral("begin")), 1);
    for (const ReminderRecord& other : bench::ReminderMix(10000))
        ASSERT_EQ(rig.manager.ExecuteSql(ReminderTable::InsertStatement(), ReminderTable::InsertParams(other, wall.now())), 1);
    ASSERT_EQ(rig.manager.ExecuteSql(QStringLiteral("commit")), 1);

    const DateTime first = wall.now().addSeconds(5);
    for (int i = 0; i < count; ++i) {
        ReminderRecord r;
        r.txfs = ReminderKind::Once;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = first.addSeconds(i);
        r.txbt = QStringLiteral("提醒");
        r.txwy = QStringLiteral("soak.example/%1").arg(i);
        r.txdz = 1;
        ASSERT_EQ(rig.manager.SaveReminder(r), 1);
    }
    ASSERT_EQ(rig.manager.LoadReminders(), 1);
    ASSERT_GT(rig.manager.cache().size(), 10000);
    ASSERT_LT(wall.now(), first) << "seeding took too long to see the first one due";

    const QStringList& calls = rig.rig.platform.log.calls();
    std::vector<int> lateMs(count, -1);
    std::vector<int> opened(count, 0);
    SecondTicker ticker(wall, [&](DateTime second, SecondTicker::Pass pass) {
        const qsizetype before = calls.size();
        rig.onSecond(second, pass);
        const int late = static_cast<int>(second.secondsTo(wall.now()) * 1000 + wall.millisecondsIntoSecond());
        for (qsizetype c = before; c < calls.size(); ++c) {
            if (!calls[c].startsWith(u"web http://soak.example/"))
                continue;
            const int i = calls[c].section(QLatin1Char('/'), -1).toInt();
            ++opened[i];
            EXPECT_EQ(second, first.addSeconds(i)) << "page " << i << " opened in another second";
            lateMs[i] = late;
        }
    });
    ticker.start();
    const auto runFor = static_cast<int>(wall.now().secondsTo(first) + count + 2);
    QTimer::singleShot(runFor * 1000, &app, &QCoreApplication::quit);
    app.exec();
    ticker.stop();

    for (int i = 0; i < count; ++i)
        EXPECT_EQ(opened[i], 1) << "page " << i;
    std::vector<int> sorted = lateMs;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%d one-off reminders among %lld: lateness after their second's start: median %d ms, 99th %d ms, "
                "max %d ms; missed %lld, twice %lld\n",
                count, static_cast<long long>(rig.manager.cache().size()), sorted[sorted.size() / 2],
                sorted[sorted.size() * 99 / 100], sorted.back(),
                static_cast<long long>(std::count(opened.begin(), opened.end(), 0)),
                static_cast<long long>(std::count_if(opened.begin(), opened.end(), [](int n) { return n > 1; })));
}
