#include "SessionBusWarmUp.h"

#include <QDBusConnection>

namespace tavrin {

SessionBusWarmUp::SessionBusWarmUp()
    : m_thread([] {
          // The bus library keeps the connection; later askers get it at once.
          (void)QDBusConnection::sessionBus();
      })
{
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    m_thread.join();
}

} // namespace tavrin
