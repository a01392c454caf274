/*
 * Checks a set of drawn elements together with the box that shows them. Elements are created
 * through the set, then looked at through the box by the same id, because the id AddElement
 * returns is also the id of an object in the box. Pointer handling is driven in two ways: by
 * calling the set's handlers directly, or by sending mouse events to a shown box whose signals are
 * connected to the set. A set has to be bound to its box before elements are added. Solid pictures
 * are used so that one pixel tells which picture is showing.
 */
#include "TestPictures.h"

#include "ui/AnimationBox.h"
#include "ui/DrawnElementSet.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class DrawnElementSetTest : public QObject
{
    Q_OBJECT

private:
    // Where AddElement gets all three pictures, red is the normal one, green the hover one and
    // blue the pressed one. 30 × 18 is the natural size the size checks expect back.
    const QByteArray m_red = SolidPng({30, 18}, Qt::red);
    const QByteArray m_green = SolidPng({30, 18}, Qt::green);
    const QByteArray m_blue = SolidPng({30, 18}, Qt::blue);

    // The colour the element's object shows right now.
    static QColor Shown(const AnimationBox& box, int id)
    {
        // An object without a picture gives an invalid colour, so a comparison with red, green or
        // blue fails instead of reading a pixel from a null image.
        const QImage image = box.ObjectImage(id);
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }

private slots:
    void sizeAtCreation_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("shown");
        // The width alone decides whether the given size counts. At 0 or below the height is
        // dropped too, so 0 × 50 gives 30 × 18 and not something 50 high.
        QTest::newRow("width 0 keeps the picture's size") << 0 << 0 << QSize(30, 18);
        QTest::newRow("width 0 ignores the height") << 0 << 50 << QSize(30, 18);
        QTest::newRow("negative width too") << -5 << 9 << QSize(30, 18);
        QTest::newRow("stretched") << 60 << 36 << QSize(60, 36);
        QTest::newRow("shrunk to thirds") << 20 << 6 << QSize(20, 6);
        // The two directions scale independently: here 30 grows to 1100 while 18 shrinks to 1.
        QTest::newRow("a frame line") << 1100 << 1 << QSize(1100, 1);
    }

    void sizeAtCreation()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, shown);
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        const int id = set.AddElement(QStringLiteral("按钮"), 5, 7, width, height, 1, m_red);
        // Ids of elements are positive; the box uses 0 to say that there is no object.
        QVERIFY(id > 0);
        QCOMPARE(QSize(set.ElementWidth(id), set.ElementHeight(id)), shown);
        QCOMPARE(QPoint(set.ElementLeft(id), set.ElementTop(id)), QPoint(5, 7));
        const DrawnElement* record = set.Element(id);
        QVERIFY(record);
        // The record keeps the picture's own size whatever size is shown, so a 60 × 36 element
        // still has a natural size of 30 × 18.
        QCOMPARE(QSize(record->naturalWidth, record->naturalHeight), QSize(30, 18));
    }

    void pointerEventsSwapPicturesAndRunRoutines_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("afterClick");
        // The state makes a difference only at the release: enter, press and leave show the same
        // pictures in both rows.
        QTest::newRow("state 1 shows the normal picture after a click") << 1 << QColor(Qt::red);
        QTest::newRow("state 0 shows the hover picture after a click") << 0 << QColor(Qt::green);
    }

    // Takes one element through enter, press, release and leave, reading the shown picture after
    // each call. The order matters, as each step is checked against the picture the one before
    // left behind.
    void pointerEventsSwapPicturesAndRunRoutines()
    {
        QFETCH(int, state);
        QFETCH(QColor, afterClick);
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        int clicks = 0;
        int presses = 0;
        // Width and height 0 keep the natural size. The routines capture the counters by
        // reference, so they must not run after this function has returned.
        const int id = set.AddElement(QStringLiteral("确定按钮"), 0, 0, 0, 0, 1, m_red, m_green, m_blue,
                                      [&] { ++clicks; }, [&] { ++presses; }, state);
        QCOMPARE(Shown(box, id), QColor(Qt::red));
        set.OnElementEnter(id);
        QCOMPARE(Shown(box, id), QColor(Qt::green));
        set.OnElementPress(id);
        QCOMPARE(Shown(box, id), QColor(Qt::blue));
        // The press routine has already run here, before the release; the click routine is checked
        // after it.
        QCOMPARE(presses, 1);
        set.OnElementRelease(id);
        // The pointer is still over the element at this point. State 1 goes back to red all the
        // same, while state 0 returns to the hover green.
        QCOMPARE(Shown(box, id), afterClick);
        QCOMPARE(clicks, 1);
        set.OnElementLeave(id);
        QCOMPARE(Shown(box, id), QColor(Qt::red));
        QCOMPARE(set.Element(id)->normal, m_red); // swaps never change the record
    }

    // An empty hover picture turns off the click routine as well as the swaps, even though a
    // pressed picture is supplied. An element that has to react to clicks therefore needs a hover
    // picture.
    void releaseWithoutHoverPictureDoesNothing()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        int clicks = 0;
        int presses = 0;
        // State 0 would show the hover picture after a release, so this also covers the case where
        // that picture is empty.
        const int id = set.AddElement(QStringLiteral("图片"), 0, 0, 0, 0, 1, m_red, {}, m_blue, [&] { ++clicks; },
                                      [&] { ++presses; }, 0);
        set.OnElementEnter(id);
        set.OnElementPress(id);
        QCOMPARE(Shown(box, id), QColor(Qt::red)); // no hover picture: no swaps at all
        QCOMPARE(presses, 1);                      // but the press routine still runs
        set.OnElementRelease(id);
        QCOMPARE(clicks, 0);
        QCOMPARE(Shown(box, id), QColor(Qt::red));
    }

    // The reverse gap: there is a hover picture but no pressed one. The press comes without an
    // enter before it, so the picture it must leave alone is the normal red.
    void pressWithoutPressedPictureKeepsTheNormalOne()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        const int id = set.AddElement(QStringLiteral("按钮"), 0, 0, 0, 0, 1, m_red, m_green, {});
        set.OnElementPress(id);
        QCOMPARE(Shown(box, id), QColor(Qt::red));
    }

    // Names need not be unique. Calls that take a name act on the element added first, so the
    // second of two namesakes has to be addressed by its id.
    void resizeByNameActsOnTheFirstOfTwo()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        const int first = set.AddElement(QStringLiteral("点1"), 36, 16, 0, 0, 1, m_red);
        const int second = set.AddElement(QStringLiteral("点1"), 72, 16, 0, 0, 1, m_red);
        set.ResizeElementByName(QStringLiteral("点1"), 60, 9);
        QCOMPARE(QSize(set.ElementWidth(first), set.ElementHeight(first)), QSize(60, 9));
        // The namesake keeps its natural 30 × 18, which shows that the resize stopped at the first
        // match.
        QCOMPARE(QSize(set.ElementWidth(second), set.ElementHeight(second)), QSize(30, 18));
        QCOMPARE(set.FindElement(QStringLiteral("点1")), first);
        set.ResizeElementByName(QStringLiteral("没有"), 1, 1); // no match: nothing happens
        QCOMPARE(set.ElementWidth(first), 60);
    }

    void unknownIdsAreIgnored()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        // Made directly in the box, so the box knows this id but the set holds no record of it.
        const int foreign = box.CreateObject(QStringLiteral("别人的"), 0, 0);
        box.SetObjectPicture(foreign, m_red);
        int clicks = 0;
        set.AddElement(QStringLiteral("a"), 0, 0, 0, 0, 1, m_red, m_green, m_blue, [&] { ++clicks; });
        // The ids stand for an object of the box that the set did not create, a number not handed
        // out here, zero and a negative value. The first is the most telling: a set that passed
        // calls on without looking for its own record would change a real object.
        for (const int id : {foreign, 999, 0, -1}) {
            set.OnElementEnter(id);
            set.OnElementPress(id);
            set.OnElementRelease(id);
            set.SetElementPictures(id, m_blue, m_blue, m_blue);
            set.MoveElement(id, 50, 50);
            set.SetElementVisible(id, false);
        }
        QCOMPARE(clicks, 0);
        // Had one of the calls got through, the object would now be blue, moved to 50 or hidden.
        QCOMPARE(Shown(box, foreign), QColor(Qt::red));
        QCOMPARE(box.ObjectLeft(foreign), 0);
        QVERIFY(box.IsObjectVisible(foreign));
    }

    // Clearing through the set empties the whole box, including objects the set did not add.
    // Anything else drawn in the same box has to be created again afterwards.
    void clearCanvasRemovesEveryObjectAndRecord()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        box.CreateObject(QStringLiteral("别人的"), 0, 0);
        set.AddPlainElement(QStringLiteral("线"), 0, 0, 10, 1, 1, m_red, 35);
        // One object made directly in the box and one made through the set.
        QCOMPARE(box.ObjectCount(), 2);
        set.ClearCanvas();
        QCOMPARE(box.ObjectCount(), 0);
        QVERIFY(set.Elements().empty());
    }

    void plainElementTransparencyAndCopies()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        // The last argument is the transparency, which the box reports back unchanged. A plain
        // element is given one picture, so its hover picture stays empty.
        const int id = set.AddPlainElement(QStringLiteral("线"), 1, 1, 98, 1, 1, m_red, 35);
        QCOMPARE(box.ObjectTransparency(id), 35);
        QCOMPARE(set.Element(id)->hover, QByteArray());

        // Copying a set copies its records but not its box. Both sets then draw into the same
        // objects, and a change made through one shows on the canvas without the other's record
        // following: below, the copy still holds red while the object is blue.
        DrawnElementSet copy = set;
        QCOMPARE(copy.Canvas(), &box);
        set.SetElementPictures(id, m_blue, m_green, {});
        QCOMPARE(copy.Element(id)->normal, m_red); // the copy owns its own records
        QCOMPARE(Shown(box, id), QColor(Qt::blue));
    }

    void scaleUsesThePerMilleOfTheGivenNaturalSize()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        // Without a picture there is no natural size to take, so the element starts out 0 wide.
        const int cell = set.AddElement(QStringLiteral(""), 0, 0, 0, 0, 1, {});
        QCOMPARE(set.ElementWidth(cell), 0);
        // A drawn list cell is stretched "from 48 × 48" before any picture is set.
        set.ScaleElement(cell, 24, 23, 48, 48);
        // The scale set above has to last until the picture arrives. Counted in whole thousandths,
        // 24 of 48 is 500 and 23 of 48 is 479; 479 thousandths of 48 is 22.99, so the result must
        // be rounded to reach 23, as cutting it off would give 22.
        set.ShowElementPicture(cell, SolidPng({48, 48}, Qt::red));
        QCOMPARE(QSize(set.ElementWidth(cell), set.ElementHeight(cell)), QSize(24, 23));
    }

    void textIsCentredInItsBox()
    {
        AnimationBox box;
        DrawnElementSet set;
        set.BindCanvas(&box);
        const int id = set.AddElement(QStringLiteral("提示内容"), 0, 0, 0, 0, 1, {});
        // The last four numbers are the left, top, width and height of the box in which the text
        // is centred.
        set.SetElementTextInBox(id, QStringLiteral("确定删除？"), QStringLiteral("宋体"), 11, Qt::black, false, true,
                                true, 10, 20, 400, 100);
        const int width = set.ElementWidth(id);
        const int height = set.ElementHeight(id);
        QVERIFY(width > 0 && height > 0);
        // Computed from the measured size because the text's extent depends on the fonts of the
        // machine. The division drops a half: a text 77 wide would start at 10 + 323 / 2 = 171.
        QCOMPARE(set.ElementLeft(id), 10 + (400 - width) / 2);
        QCOMPARE(set.ElementTop(id), 20 + (100 - height) / 2);
        QCOMPARE(set.ElementText(id), QStringLiteral("确定删除？"));

        // This call has no box, so 7 and 8 are the text's own top left corner. The font goes down
        // from 11 to 9, so the greater height checked below must come from the second line.
        set.SetElementText(id, 7, 8, QStringLiteral("第一行\r\n第二行"), QStringLiteral("宋体"), 9);
        QCOMPARE(QPoint(set.ElementLeft(id), set.ElementTop(id)), QPoint(7, 8));
        QVERIFY(set.ElementHeight(id) > height); // two lines
    }

    // Sends real mouse events through the box, so finding the object under the pointer is tested
    // together with the set's reactions.
    void canvasReportsPointerEventsForTheTopmostObject()
    {
        AnimationBox box;
        box.resize(200, 100);
        DrawnElementSet set;
        set.BindCanvas(&box);
        int lowerClicks = 0;
        int upperClicks = 0;
        const int lower = set.AddElement(QStringLiteral("下"), 0, 0, 100, 50, 1, m_red, m_green, m_blue,
                                         [&] { ++lowerClicks; });
        // The upper element keeps its natural 30 × 18 at (20, 10) and lies wholly inside the lower
        // one's 100 × 50. So (25, 15) is on both, (80, 40) only on the lower and (150, 80) on
        // neither.
        const int upper = set.AddElement(QStringLiteral("上"), 20, 10, 0, 0, 2, m_red, m_green, m_blue,
                                         [&] { ++upperClicks; });
        // Wire the box to the set the way every window does.
        connect(&box, &AnimationBox::objectEntered, &box, [&](int id) { set.OnElementEnter(id); });
        connect(&box, &AnimationBox::objectLeft, &box, [&](int id) { set.OnElementLeave(id); });
        connect(&box, &AnimationBox::objectPressed, &box, [&](int id, Qt::MouseButton) { set.OnElementPress(id); });
        connect(&box, &AnimationBox::objectReleased, &box, [&](int id, Qt::MouseButton) { set.OnElementRelease(id); });
        QSignalSpy canvasPresses(&box, &AnimationBox::canvasPressed);
        box.show();
        // The window has to be on the screen before the simulated pointer is used.
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QTest::mouseMove(&box, QPoint(25, 15));
        QCOMPARE(Shown(box, upper), QColor(Qt::green));
        QCOMPARE(Shown(box, lower), QColor(Qt::red));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(25, 15));
        QCOMPARE(upperClicks, 1);
        QCOMPARE(lowerClicks, 0);
        QTest::mouseMove(&box, QPoint(80, 40));
        // One move both leaves the upper element and enters the lower, so both pictures change.
        QCOMPARE(Shown(box, upper), QColor(Qt::red));
        QCOMPARE(Shown(box, lower), QColor(Qt::green));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(150, 80)); // on no object
        QCOMPARE(lowerClicks + upperClicks, 1);
        // The canvas reports a press whether or not an object is under it: once for the click at
        // (25, 15) and once for the one at (150, 80).
        QCOMPARE(canvasPresses.count(), 2);
        QCOMPARE(box.ObjectAt(QPoint(150, 80)), 0);
        // A hidden object no longer takes part in the search, so the one beneath is found at the
        // same point.
        set.SetElementVisible(upper, false);
        QCOMPARE(box.ObjectAt(QPoint(25, 15)), lower);
    }

    // Press at one point, optionally pass through others, release at the last.
    void clickNeedsPressAndReleaseOnTheSameElement_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<int>("leftClicks");
        QTest::addColumn<int>("rightClicks");
        // The elements made by the test are 60 × 40 at x = 0 and x = 100. The first two points
        // fall inside them, the third below both.
        const QPoint left(20, 20);
        const QPoint right(120, 20);
        const QPoint empty(80, 80);
        QTest::newRow("press and release on one element") << QList<QPoint>{left, left} << 1 << 0;
        QTest::newRow("press on the background, release on an element") << QList<QPoint>{empty, right} << 0 << 0;
        QTest::newRow("press on an element, release on another") << QList<QPoint>{left, right} << 0 << 0;
        QTest::newRow("press on an element, release on the background") << QList<QPoint>{left, empty} << 0 << 0;
        // Leaving the element with the button held does not cancel the click, provided the release
        // is back on the element that was pressed.
        QTest::newRow("slide off and back on") << QList<QPoint>{right, empty, right} << 0 << 1;
    }

    void clickNeedsPressAndReleaseOnTheSameElement()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(int, leftClicks);
        QFETCH(int, rightClicks);
        AnimationBox box;
        box.resize(200, 100);
        DrawnElementSet set;
        set.BindCanvas(&box);
        int clicks[2] = {0, 0};
        const int ids[2] = {
            set.AddElement(QStringLiteral("取消"), 0, 0, 60, 40, 1, m_red, m_green, m_blue, [&] { ++clicks[0]; }),
            set.AddElement(QStringLiteral("确定"), 100, 0, 60, 40, 1, m_red, m_green, m_blue, [&] { ++clicks[1]; }),
        };
        // The signals are passed on unfiltered. Whether a release counts as a click is therefore
        // decided by the box and the set, not by the test.
        connect(&box, &AnimationBox::objectEntered, &box, [&](int id) { set.OnElementEnter(id); });
        connect(&box, &AnimationBox::objectLeft, &box, [&](int id) { set.OnElementLeave(id); });
        connect(&box, &AnimationBox::objectPressed, &box, [&](int id, Qt::MouseButton) { set.OnElementPress(id); });
        connect(&box, &AnimationBox::objectReleased, &box, [&](int id, Qt::MouseButton) { set.OnElementRelease(id); });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        // Twice over, so that what one gesture leaves behind cannot decide the next.
        for (int round = 1; round <= 2; ++round) {
            // From a corner of its own: a move to where the pointer already is goes unseen.
            QTest::mouseMove(&box, QPoint(190, 90));
            QTest::mouseMove(&box, path.constFirst());
            QTest::mousePress(&box, Qt::LeftButton, {}, path.constFirst());
            // Starts at 1 because the first point already had the press. The release below repeats
            // the last point, so a path of two equal points is a plain click.
            for (qsizetype i = 1; i < path.size(); ++i)
                QTest::mouseMove(&box, path.at(i));
            QTest::mouseRelease(&box, Qt::LeftButton, {}, path.constLast());
            // The counters are not reset between rounds, so the expected number grows with the
            // round: one click per gesture gives 1, then 2.
            QCOMPARE(clicks[0], leftClicks * round);
            QCOMPARE(clicks[1], rightClicks * round);
        }
        // A release that clicks nothing leaves no pressed look behind.
        for (const int id : ids)
            QVERIFY(Shown(box, id) != QColor(Qt::blue));
    }

    // Draws into an image without showing the window, then compares single pixels.
    void canvasDrawsLayersTransparencyAndDensity()
    {
        AnimationBox box;
        box.resize(60, 40);
        QPalette palette = box.palette();
        // White differs from the black background picture, so a spot the picture fails to cover
        // can be told apart.
        palette.setColor(QPalette::Window, Qt::white);
        box.setPalette(palette);
        box.SetBackgroundPicture(SolidPng({10, 10}, Qt::black), AnimationBox::Stretched);
        // The object on layer 5 is created before the one on layer 1, so drawing in the order of
        // creation would put blue on top and fail the first pixel check.
        const int upper = box.CreateObject(QStringLiteral("上"), 0, 0, 5);
        box.SetObjectPicture(upper, SolidPng({10, 10}, Qt::red));
        const int lower = box.CreateObject(QStringLiteral("下"), 0, 0, 1);
        box.SetObjectPicture(lower, SolidPng({20, 20}, Qt::blue));
        box.SetObjectTransparency(lower, 50);

        const QImage image = box.RenderRect(QRect(0, 0, 60, 40));
        QCOMPARE(Pixel(image, 5, 5), QColor(Qt::red));    // higher layer on top
        QCOMPARE(Pixel(image, 50, 30), QColor(Qt::black)); // stretched background
        // (15, 15) is outside the red 10 × 10 but inside the blue 20 × 20. Half of 255 is about
        // 128, and the tolerance of 2 accepts 126 to 130 to allow for rounding.
        const QColor half = Pixel(image, 15, 15);          // half-transparent blue over black
        QVERIFY(qAbs(half.blue() - 128) <= 2 && half.red() == 0);

        // A 2x canvas shows the double-density copy at the same logical size.
        const QByteArray dual = SolidPng({10, 10}, Qt::red, Qt::green);
        QCOMPARE(SkinPicture::Decode(dual).pixelColor(0, 0), QColor(Qt::red));
        // Decoding for a density of 2 picks the green copy from the same bytes that gave red
        // above. The logical size stays 10 × 10, so layout code need not know the density.
        const QImage dense = SkinPicture::Decode(dual, 2.0);
        QCOMPARE(dense.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(SkinPicture::LogicalSize(dense), QSize(10, 10));
        QCOMPARE(QImage::fromData(dual).size(), QSize(10, 10)); // ordinary readers see the 1x picture
    }
};

// Supplies main() and runs the private slots as tests. The .moc include below is needed because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(DrawnElementSetTest)
#include "DrawnElementSetTest.moc"
