#include "ui/ProgramIconEngine.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace tavrin;

// The icon painted in code must stay the picture the desktop shows for the installed program.
class ProgramIconEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeTheInstalledPicture_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("tray") << 22;
        QTest::newRow("menu") << 32;
        QTest::newRow("large") << 128;
    }

    void looksLikeTheInstalledPicture()
    {
        QFETCH(int, side);
        QSvgRenderer renderer(QStringLiteral(TAVRIN_PROGRAM_ICON));
        QVERIFY(renderer.isValid());
        QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            renderer.render(&painter);
        }
        const QImage painted = ProgramIconEngine::Icon().pixmap(side, side).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(painted.size(), expected.size());

        // Edges are smoothed a little differently; the colours of every region must agree.
        int differing = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb a = painted.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int distance = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                               std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                if (distance > 48)
                    ++differing;
            }
        }
        QVERIFY2(differing <= side * side / 50, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    // One icon serves every window at several sizes, again and again: each time at the size
    // asked for, and the same picture as when first painted.
    void givesEachSizeItsOwnPictureEveryTime()
    {
        const QIcon icon = ProgramIconEngine::Icon();
        QList<int> sides;
        for (int side = 12; side <= 132; side += 12)
            sides.append(side);
        for (int round = 0; round < 2; ++round) {
            for (const int side : std::as_const(sides)) {
                const QImage painted = icon.pixmap(side, side).toImage();
                QCOMPARE(painted.size(), QSize(side, side));
                QCOMPARE(painted, ProgramIconEngine::Icon().pixmap(side, side).toImage());
            }
        }
    }
};

QTEST_MAIN(ProgramIconEngineTest)
#include "ProgramIconEngineTest.moc"
