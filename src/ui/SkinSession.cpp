/*
 * Holds the running skin's state and announces changes to its background and transparency.
 */
#include "SkinSession.h"

namespace tavrin {

SkinSession::SkinSession(SkinStore store, QString festivalName, QByteArray background, int transparency,
                         QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_festivalName(std::move(festivalName))
    , m_background(std::move(background))
    , m_transparency(transparency)
{
}

void SkinSession::Apply(const QByteArray& background, int transparency)
{
    // Both values are stored before the signal, because repainting slots read them back.
    m_background = background;
    m_transparency = transparency;
    emit applied();
}

} // namespace tavrin
