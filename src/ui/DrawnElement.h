#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tavrin {

// The record a DrawnElementSet keeps for each element it made on its canvas.
struct DrawnElement
{
    using Routine = std::function<void()>;

    QString name;
    int id = 0;
    int x = 0;
    int y = 0;
    int naturalWidth = 0;
    int naturalHeight = 0;
    int width = 0;  // 0 or less: the picture's own size
    int height = 0;
    int layer = 1;
    QByteArray normal;
    QByteArray hover;   // may be empty
    QByteArray pressed; // may be empty
    Routine click;
    Routine press;
    Routine enter;
    Routine leave;
    // 1: after a click the element shows its normal picture; otherwise its hover picture.
    int state = 0;
};

} // namespace tavrin
