#pragma once

#include <QDeadlineTimer>
#include <QGuiApplication>

namespace tavrin::platformtest {

// One application object for the test program (offscreen, as ctest runs it).
inline QGuiApplication& EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "tavrin_platform_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                      ? nullptr
                                      : new QGuiApplication(argc, argv);
    return app ? *app : *qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

// Runs the event loop until the condition holds or the limit passes; true when it holds.
template <typename Condition>
bool WaitUntil(Condition condition, int limitMs = 30000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

} // namespace tavrin::platformtest
