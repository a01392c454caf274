#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>

namespace tavrin {

// The program's icon (an alarm clock on a blue tile, as in the installed tavrin.svg), painted
// in code at whatever size the tray or a window asks for. Reading the picture file instead
// would load the vector-graphics module and its plug-in at every start, for one icon.
class ProgramIconEngine final : public QIconEngine
{
public:
    static QIcon Icon();

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // Every native window is given the program's icon at four sizes, twice as it is made: each
    // size is painted once (the last few sizes asked for are kept).
    QList<QPixmap> m_painted;
};

} // namespace tavrin
