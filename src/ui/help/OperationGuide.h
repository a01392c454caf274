#pragma once

#include <QImage>
#include <QSize>

class QPainter;

namespace tavrin {

// The two drawn pages of the help window's operation guide: the tray icon with its menu,
// and adding a reminder from the main window.
class OperationGuide
{
public:
    static constexpr QSize PageSize{860, 558};

    // page 1 or 2, drawn at the pixel ratio; icon is the program's icon from the skin.
    static QImage Page(int page, qreal ratio, const QImage& icon);

private:
    static void drawTrayPage(QPainter& painter, const QImage& icon);
    static void drawReminderPage(QPainter& painter, const QImage& icon);
};

} // namespace tavrin
