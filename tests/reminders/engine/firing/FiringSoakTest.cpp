// A reminder due every minute, fired by the real second ticker on the wall clock for ten
// minutes (TAVRIN_SOAK_SECONDS shortens it): every minute exactly once, no second missed
// or evaluated twice. Prints how late after each second boundary the ticker woke.
#include "ManagerFiringRig.h"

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
