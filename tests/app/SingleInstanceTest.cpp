#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <future>

using tavrin::SingleInstance;

namespace {

// The second copy runs on its own thread, as it would in its own process, while the
// first keeps delivering its events.
SingleInstance::Role claimFromAnotherThread(const QString& dir, bool& shown)
{
    auto result = std::async(std::launch::async, [dir] { return SingleInstance(dir).claim(); });
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 20 && !shown; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return result.get();
}

} // namespace

TEST(SingleInstance, ASecondCopyAsksTheFirstToShowItself)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("runtime/tavrin"));

    SingleInstance first(runtime);
    bool shown = false;
    QObject::connect(&first, &SingleInstance::showRequested, [&] { shown = true; });
    ASSERT_EQ(first.claim(), SingleInstance::Role::Primary);
    EXPECT_EQ(QFile::permissions(runtime) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    EXPECT_EQ(claimFromAnotherThread(runtime, shown), SingleInstance::Role::Secondary);
    EXPECT_TRUE(shown);
}

TEST(SingleInstance, AFolderOthersCanReachIsClosedFirst)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("open"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::Permissions(0x7777));
    SingleInstance instance(runtime);
    EXPECT_EQ(instance.claim(), SingleInstance::Role::Primary);
    EXPECT_EQ(QFile::permissions(runtime) & (QFile::WriteOther | QFile::WriteGroup), QFile::Permissions());
}
