/*
 * Exercises the single-copy guard from the outside: what a claim returns, how the runtime folder
 * is locked down, where that folder lies by default, and what happens with leftovers. Claims work
 * on temporary folders, so a running copy of the program does not disturb them. The first test
 * needs an event loop, because the first copy can answer the second only while its events are
 * being delivered.
 */
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using tavrin::SingleInstance;

namespace {

// The second copy runs on its own thread, as it would in its own process, while the
// first keeps delivering its events.
SingleInstance::Role claimFromAnotherThread(const QString& dir, bool& shown)
{
    auto result = std::async(std::launch::async, [dir] { return SingleInstance(dir).claim(); });
    // Waiting in 10 ms slices keeps this thread free to deliver events; a plain get() here would
    // leave the first copy unable to react while the second is claiming.
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    // The second copy may finish before the signal arrives, so allow about 20 x 5 ms = 100 ms
    // more, ending early once the flag is set.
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
    // A mode of 0750 would leave ReadGroup in the mask and fail; 0700 leaves nothing.
    EXPECT_EQ(QFile::permissions(runtime) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    EXPECT_EQ(claimFromAnotherThread(runtime, shown), SingleInstance::Role::Secondary);
    EXPECT_TRUE(shown);
}

TEST(SingleInstance, AFolderOthersCanReachIsClosedFirst)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("open"));
    QDir().mkpath(runtime);
    // One hex digit each for owner, user, group and other, so 0x7777 is rwx for everybody.
    QFile::setPermissions(runtime, QFile::Permissions(0x7777));
    SingleInstance instance(runtime);
    EXPECT_EQ(instance.claim(), SingleInstance::Role::Primary);
    EXPECT_EQ(QFile::permissions(runtime) & (QFile::WriteOther | QFile::WriteGroup), QFile::Permissions());
}

TEST(SingleInstance, WithoutARuntimeFolderTheUsersCacheServesNeverTheTemporaryFolder)
{
    QTemporaryDir cache;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // An empty entry stands for an unset variable; the relative path must be passed over in the
    // same way.
    for (const QByteArray& runtime : {QByteArray(), QByteArray("relative/run")}) {
        runtime.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
        const QString dir = SingleInstance::defaultRuntimeDir();
        EXPECT_TRUE(dir.startsWith(cache.path() + QStringLiteral("/tavrin/"))) << dir.toStdString();
    }
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(SingleInstance::defaultRuntimeDir(), QStringLiteral("/run/user/1000/tavrin"));
    // qgetenv returns a null array for an unset variable, so isNull tells unset from set but
    // empty, and each is restored as it was.
    savedRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", savedRuntime);
    savedCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", savedCache);
}

TEST(SingleInstance, ASocketLeftByAGoneCopyIsTakenOverAndALockWithoutListenerFails)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("tavrin"));
    QDir().mkpath(runtime);
    QFile stale(QDir(runtime).filePath(QStringLiteral("instance.sock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    {
        // The inner block ends this copy's life before the lock is taken below.
        SingleInstance first(runtime);
        EXPECT_EQ(first.claim(), SingleInstance::Role::Primary);
    }

    // The lock is held, but nothing listens: no answer is no second copy.
    const QByteArray lockPath = QFile::encodeName(QDir(runtime).filePath(QStringLiteral("instance.lock")));
    // Without O_CREAT the open succeeds only if the earlier claim left its lock file behind.
    const int holder = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // flock belongs to the open file description, so this handle conflicts with another one even
    // inside the same process. LOCK_NB makes a lock still held by the first copy fail at once
    // instead of hanging.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    SingleInstance later(runtime);
    EXPECT_EQ(later.claim(), SingleInstance::Role::Failed);
    ::close(holder);
}
