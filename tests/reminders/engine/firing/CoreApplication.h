#pragma once

#include <QCoreApplication>

namespace tavrin::firingtest {

// Timers need an application object on the thread; one for the whole test program.
inline QCoreApplication& EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "tavrin_firing_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}

} // namespace tavrin::firingtest
