#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The stand-in services write every call here, in order, so a test can check what reached
// the platform and that nothing else did ("powerOff force", "web http://a.cn", …).
class PlatformCallLog
{
public:
    void add(const QString& call) { m_calls.append(call); }
    const QStringList& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    QStringList m_calls;
};

} // namespace tavrin
