#pragma once

#include "skinfile/SkinStore.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace tavrin {

// The program's skin while it runs: the store read at start-up, today's festival, and the
// background picture and transparency the user may change on the skin panel. Every
// skinned window listens to applied() and repaints itself; windows are told in the order
// they connected, so the main window (created first) repaints before its panels.
class SkinSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int UiFontSize = 11;

    SkinSession(SkinStore store, QString festivalName, QByteArray background, int transparency,
                QObject* parent = nullptr);

    const SkinStore& Store() const { return m_store; }
    QByteArray Item(const QString& name) const { return m_store.Item(name); }
    const QString& FestivalName() const { return m_festivalName; }
    const QByteArray& Background() const { return m_background; }
    int Transparency() const { return m_transparency; }

    // Takes the new background and transparency and has every open window repaint.
    void Apply(const QByteArray& background, int transparency);

signals:
    void applied();

private:
    SkinStore m_store;
    QString m_festivalName;
    QByteArray m_background;
    int m_transparency = 0;
};

} // namespace tavrin
