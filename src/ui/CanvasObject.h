#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace tavrin {

// One numbered object of an AnimationBox: a picture (or a text) at a position, scaled in
// per mille of its own size, in a layer, with a transparency and a name.
struct CanvasObject
{
    int id = 0;
    QString name;
    QPoint position;
    int layer = 1;
    int order = 0; // creation order; breaks ties between objects of one layer
    QImage picture;
    QSize naturalSize{0, 0}; // the picture's logical size
    int scaleX = 1000;       // per mille
    int scaleY = 1000;
    int transparency = 0;    // percent: 0 opaque, 100 invisible
    bool visible = true;
    int emphasis = 0;        // percent of highlight laid over the picture

    QString text;            // a text object shows its text instead of its picture
    QFont font;
    QColor textColour = Qt::black;
    QSize textSize{0, 0};

    QList<QImage> frames;    // an animated object cycles through these
    QList<int> frameDelays;  // milliseconds per frame
    int frame = 0;

    bool isText() const { return !text.isEmpty(); }
    QSize shownSize() const;
    QRect rect() const { return {position, shownSize()}; }
};

} // namespace tavrin
