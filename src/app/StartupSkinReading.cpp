/*
 * Starts the read with its own copies of path and key, and hands the result over through a future.
 */
#include "StartupSkinReading.h"

#include "ui/SkinStartup.h"

namespace tavrin {

StartupSkinReading::StartupSkinReading(const QString& path, const QByteArray& key)
    : m_path(path)
    , m_key(key)
    , m_read(std::async(std::launch::async, [path, key] { return SkinStartup::Read(path, key); }))
{
}

StartupSkinReading::~StartupSkinReading()
{
    if (m_read.valid())
        m_read.wait();
}

std::optional<SkinStore> StartupSkinReading::Take()
{
    // get() empties the future, so a second call ends here.
    if (!m_read.valid())
        return std::nullopt;
    return m_read.get();
}

} // namespace tavrin
