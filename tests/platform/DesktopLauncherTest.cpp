/*
 * Checks how DesktopLauncher decides between starting a program, handing an address to the desktop
 * and doing nothing, and compares the boot time reading with the kernel's. The fixture puts a
 * recorder in place of Qt's handlers for four schemes, so nothing opens on the real desktop, and
 * the tests read its list. A started program is recognised by a marker file that it writes.
 */
#include "GuiApplication.h"

#include "platform/BootUpTime.h"
#include "platform/DesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

// Takes the place of the desktop's handlers, noting every address handed to them.
class HandlerRecorder : public QObject
{
    Q_OBJECT

public:
    // The handler is named by a string and looked up at run time, so handle has to stay a public
    // slot taking a QUrl.
    HandlerRecorder()
    {
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handle");
    }
    // The registrations belong to the whole process; left in place, they would outlive this object
    // and affect later tests.
    ~HandlerRecorder() override
    {
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QStringList opened;

public Q_SLOTS:
    void handle(const QUrl& url) { opened.append(url.toString()); }
};

class DesktopLauncherTest : public ::testing::Test
{
protected:
    // The file is closed before its path is returned, since Linux refuses to execute a file that
    // is still open for writing. The execute right is added to the existing permissions rather
    // than replacing them.
    QString writeFile(const QString& name, const QByteArray& content, bool executable)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Declared first so that the application exists before the recorder and the launcher are
    // built.
    QGuiApplication& app = EnsureGuiApplication();
    QTemporaryDir dir;
    HandlerRecorder handlers;
    DesktopLauncher launcher;
};

} // namespace

TEST_F(DesktopLauncherTest, AnExecutableStartsOnItsOwnWithoutAShell)
{
    const QString marker = dir.filePath(QStringLiteral("started"));
    // A name with blanks and a shell character: it must reach the program as one path.
    const QString program = writeFile(QStringLiteral("提醒 程序;x.sh"),
                                      "#!/bin/sh\necho started > \"" + marker.toUtf8() + "\"\n", true);
    launcher.open(program);
    // The program runs in a process of its own and open() does not wait for it, so the marker may
    // appear later.
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(marker); }));
    EXPECT_TRUE(handlers.opened.isEmpty());
}

TEST_F(DesktopLauncherTest, DocumentsAndFoldersGoToTheDesktopHandler)
{
    const QString document = writeFile(QStringLiteral("笔记.txt"), "text", false);
    launcher.open(document);
    launcher.open(dir.path());
    // No waiting is needed here, because Qt calls a registered handler directly while the address
    // is being opened.
    EXPECT_EQ(handlers.opened,
              (QStringList{QUrl::fromLocalFile(document).toString(), QUrl::fromLocalFile(dir.path()).toString()}));
}

TEST_F(DesktopLauncherTest, AddressesWithASchemeOpenAndUnknownNamesAreLeftAlone)
{
    launcher.open(QStringLiteral("mailto:someone@example.cn"));
    launcher.open(QStringLiteral("no-such-program-tavrin"));
    launcher.open(QStringLiteral("/no/such/file.doc"));
    launcher.openWebAddress(QStringLiteral("http://www.example.cn/a b"));
    // Four calls leave two entries: the unknown name and the missing file add nothing. The blank
    // in the web address is compared in the readable form that QUrl::toString gives.
    EXPECT_EQ(handlers.opened, (QStringList{"mailto:someone@example.cn", "http://www.example.cn/a b"}));
}

TEST(BootUpTimeTest, MillisecondsAgreeWithTheKernelsUpTime)
{
    QFile uptime(QStringLiteral("/proc/uptime"));
    ASSERT_TRUE(uptime.open(QIODevice::ReadOnly));
    // The file holds two numbers, and the first is the up time in seconds: "120.50 300.00" gives
    // 120.5, or 120500 ms. The two readings are taken moments apart, so they may differ by up to
    // two seconds.
    const double seconds = QString::fromLatin1(uptime.readAll()).section(QLatin1Char(' '), 0, 0).toDouble();
    const int64_t ms = BootUpTime().millisecondsSinceBoot();
    EXPECT_NEAR(static_cast<double>(ms), seconds * 1000.0, 2000.0);
}

#include "DesktopLauncherTest.moc"
