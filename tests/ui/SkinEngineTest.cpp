/*
 * Paints windows, panels and controls from a small skin held in memory, then reads back pixels,
 * tags, palettes and positions. The usual path is to build a session from the test store, create a
 * window with its child controls, call PaintSkin and inspect the background box or the controls.
 * Controls are given their tag and geometry before painting, because the tag selects the skin
 * items and the geometry decides which part of the background shows through. The session is
 * declared before its windows, so it is destroyed after them.
 */
#include "TestPictures.h"

#include "ui/AnimationBox.h"
#include "ui/ColourPicker.h"
#include "ui/ControlTag.h"
#include "ui/DrawingBoard.h"
#include "ui/PictureBox.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/SkinColour.h"
#include "ui/SkinSession.h"
#include "ui/SkinnedWindow.h"
#include "ui/TransparentLabel.h"

#include "base/ByteText.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// These colours differ clearly from one another, so a sampled pixel or palette entry shows which
// skin item it came from.
const QColor WindowColour(10, 20, 30);
const QColor Background(0, 100, 200);
const QColor ShapeFill(250, 250, 240);
const QColor ShapeLine(1, 2, 3);

// Colours are stored in the skin as the decimal text of their numeric value, not as raw bytes.
QByteArray ColourItem(const QColor& colour)
{
    return ToGb18030(QString::number(SkinColour::ToValue(colour)));
}

// A half red, half see-through picture: shows where the background comes through.
QByteArray HalfRedPng()
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is encoded.
    QPainter(&image).fillRect(0, 0, 10, 10, Qt::red);
    return SkinPicture::Encode(image);
}

// The item names are the lookup keys. A button's picture is found by its tag followed by a state,
// such as "确定" with "正常图片" for normal or "点燃图片" for hover. Leaving an item out is part of the
// setup: "确定" has no pressed picture, and a test relies on that.
SkinStore TestStore()
{
    SkinStore store;
    store.Append(QStringLiteral("产品名称"), "Tavrin");
    store.Append(QStringLiteral("窗口背景颜色"), ColourItem(WindowColour));
    store.Append(QStringLiteral("外形框背景颜色"), ColourItem(ShapeFill));
    store.Append(QStringLiteral("外形框线条颜色"), ColourItem(ShapeLine));
    store.Append(QStringLiteral("渐变标签背景颜色1"), ColourItem(QColor(0x11, 0x22, 0x33)));
    store.Append(QStringLiteral("渐变标签背景颜色2"), ColourItem(QColor(0x44, 0x55, 0x66)));
    store.Append(QStringLiteral("渐变标签背景颜色3"), ColourItem(QColor(0x77, 0x88, 0x99)));
    store.Append(QStringLiteral("菜单背景颜色"), ColourItem(QColor(0xAB, 0xCD, 0xEF)));
    // One or two pixels are enough for the frame parts, since painting stretches them to the size
    // of the element.
    store.Append(QStringLiteral("矩形"), SolidPng({2, 2}, Qt::white));
    store.Append(QStringLiteral("横线_黑"), SolidPng({1, 1}, Qt::black));
    store.Append(QStringLiteral("纵线_黑"), SolidPng({1, 1}, Qt::black));
    store.Append(QStringLiteral("横线_白"), SolidPng({1, 1}, Qt::white));
    store.Append(QStringLiteral("纵线_白"), SolidPng({1, 1}, Qt::white));
    store.Append(QStringLiteral("图标"), SolidPng({20, 20}, Qt::magenta));
    store.Append(QStringLiteral("纯色图片1"), SolidPng({10, 10}, Background));
    store.Append(QStringLiteral("纯色图片2"), SolidPng({10, 10}, Qt::darkGreen));
    store.Append(QStringLiteral("确定正常图片"), HalfRedPng());
    store.Append(QStringLiteral("确定点燃图片"), SolidPng({20, 10}, Qt::green));
    store.Append(QStringLiteral("确定底色正常图片"), HalfRedPng());
    store.Append(QStringLiteral("定时提醒导航正常图片"), SolidPng({20, 10}, Qt::yellow));
    store.Append(QStringLiteral("圣诞图标"), SolidPng({4, 4}, Qt::blue));
    store.Append(QStringLiteral("选择正常图片"), SolidPng({15, 15}, Qt::gray));
    store.Append(QStringLiteral("选择选中正常图片"), SolidPng({15, 15}, Qt::cyan));
    store.Append(QStringLiteral("确定选中正常图片"), SolidPng({20, 10}, Qt::darkRed));
    store.Append(QStringLiteral("徽标"), SolidPng({6, 6}, Qt::darkMagenta));
    store.Append(QStringLiteral("皮肤版本"), "8.6");
    store.Append(QStringLiteral("皮肤名称"), ToGb18030(u"测试"));
    return store;
}

// Allows for rounding when colours are blended. Alpha is not compared, so tests that care about
// see-through pixels check it separately.
bool Near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// What a picture at this transparency over that colour comes out as.
QColor Blend(const QColor& picture, const QColor& under, int transparency)
{
    // Transparency is a percentage, so 0 gives the picture alone and 100 the colour below. White
    // over (0, 100, 200) at 35 has a = 0.65 and comes out near (166, 201, 236).
    const double a = (100 - transparency) / 100.0;
    return QColor::fromRgbF(static_cast<float>(picture.redF() * a + under.redF() * (1 - a)),
                            static_cast<float>(picture.greenF() * a + under.greenF() * (1 - a)),
                            static_cast<float>(picture.blueF() * a + under.blueF() * (1 - a)));
}

// Takes the picture from the background box, so the window need not be shown first.
QImage Face(const SkinnedWindow& window)
{
    return window.BackgroundBox()->RenderRect(window.rect());
}

} // namespace

class SkinEngineTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> session(const QString& festival = {}, int transparency = 0)
    {
        SkinStore store = TestStore();
        // Copied out before the store is moved from. Reading it inside the make_unique call would
        // depend on the order in which the arguments are evaluated.
        const QByteArray background = store.Item(QStringLiteral("纯色图片1"));
        return std::make_unique<SkinSession>(std::move(store), festival, background, transparency);
    }

private slots:
    void frameLinesIconAndBackgroundWhereThePartPutsThem()
    {
        auto skin = session();
        SkinnedWindow window(*skin);
        window.resize(300, 200);
        window.PaintSkin();
        const QImage face = Face(window);

        // In a 300 by 200 window the last column is 299 and the last row 199, so these points lie
        // on all four outer edges.
        for (const QPoint p : {QPoint(0, 0), QPoint(150, 0), QPoint(299, 199), QPoint(150, 199), QPoint(0, 100),
                               QPoint(299, 100)})
            QVERIFY2(Near(Pixel(face, p.x(), p.y()), Qt::black), qPrintable(QStringLiteral("outer line at %1,%2").arg(p.x()).arg(p.y())));
        // The inner line lies one pixel inside the outer one and is blended at a fixed 35,
        // although this session's own transparency is 0.
        const QColor inner = Blend(Qt::white, Background, 35);
        for (const QPoint p : {QPoint(150, 1), QPoint(1, 30), QPoint(298, 30), QPoint(150, 198)})
            QVERIFY2(Near(Pixel(face, p.x(), p.y()), inner), qPrintable(QStringLiteral("inner line at %1,%2").arg(p.x()).arg(p.y())));

        // The 20 by 20 icon starts at (5, 4) and so ends at (24, 23). The three checks after this
        // loop sample just outside it, on the left, right and bottom.
        for (const QPoint p : {QPoint(5, 4), QPoint(24, 23), QPoint(14, 13)})
            QCOMPARE(Pixel(face, p.x(), p.y()), QColor(Qt::magenta));
        QVERIFY(Near(Pixel(face, 4, 10), Background));
        QVERIFY(Near(Pixel(face, 25, 10), Background));
        QVERIFY(Near(Pixel(face, 14, 24), Background));

        QVERIFY(Near(Pixel(face, 150, 25), Background));  // top band
        QVERIFY(Near(Pixel(face, 150, 100), Qt::white));  // content rectangle (0, 50) … height − 24
        QVERIFY(Near(Pixel(face, 150, 185), Background)); // bottom band
        QCOMPARE(window.palette().color(QPalette::Window), WindowColour);

        // The frame elements, by name, place and size.
        const auto& elements = window.Skin().FrameElements().Elements();
        // The order matters as well as the count: the content rectangle comes first and the icon
        // last, and the icon's id is compared with the one the engine reports.
        QCOMPARE(elements.size(), size_t(10));
        QCOMPARE(elements[0].name, QStringLiteral("背景矩形860"));
        // The height is what remains between the bands: 200 - 50 - 24 = 126.
        QCOMPARE(QRect(elements[0].x, elements[0].y, elements[0].width, elements[0].height), QRect(0, 50, 300, 126));
        QCOMPARE(elements[1].name, QStringLiteral("横线860_1"));
        QCOMPARE(elements[3].name, QStringLiteral("纵线600_1"));
        QCOMPARE(elements[9].name, QStringLiteral("图标"));
        QCOMPARE(window.Skin().IconElementId(), elements[9].id);
        QVERIFY(window.Skin().PaintedMarker() != 0);
    }

    void contentRectangleTakesTheUsersTransparency()
    {
        auto skin = session({}, 40);
        SkinnedWindow window(*skin);
        window.resize(200, 150);
        window.PaintSkin();
        QVERIFY(Near(Pixel(Face(window), 100, 80), Blend(Qt::white, Background, 40)));
    }

    void noContentRectangleForANegativePanelHeight()
    {
        auto skin = session();
        SkinnedWindow clock(*skin);
        clock.resize(119, 51);
        // The height works out as 51 - 74 = -23, which a very low window reaches when the bands
        // are subtracted. Painting has to accept it and leave the background visible.
        clock.PaintSkin(QRect(0, 50, 119, 51 - 74));
        QVERIFY(Near(Pixel(Face(clock), 60, 30), Background));
    }

    void repaintingClearsTheCanvasFirst()
    {
        auto skin = session();
        SkinnedWindow window(*skin);
        window.resize(200, 150);
        window.PaintSkin();
        const int painted = window.BackgroundBox()->ObjectCount();
        // A foreign object on the canvas: if repainting only added to what was there, the count
        // would exceed the first one.
        window.BackgroundBox()->CreateObject(QStringLiteral("弹出窗口的元素"), 0, 0);
        window.PaintSkin();
        QCOMPARE(window.BackgroundBox()->ObjectCount(), painted);
        window.Skin().ReleasePainter();
        QCOMPARE(window.Skin().PaintedMarker(), 0);
        QCOMPARE(window.BackgroundBox()->ObjectCount(), 0);
    }

    void pictureButtonsAreComposedOverWhatLiesBehindThem()
    {
        // A festival session is needed for the navigation button's icon. The other buttons in the
        // same window show that the icon stays off them.
        auto skin = session(QStringLiteral("圣诞"));
        SkinnedWindow window(*skin);
        window.resize(300, 200);
        auto* ok = new PictureButton(QStringLiteral("确定"), &window);
        ok->setGeometry(100, 10, 20, 10);
        auto* bare = new PictureButton(QStringLiteral("确定底色"), &window);
        bare->setGeometry(130, 10, 20, 10);
        auto* nav = new PictureButton(QStringLiteral("定时提醒导航"), &window);
        nav->setGeometry(160, 10, 20, 10);
        auto* untouched = new PictureButton(QStringLiteral("N"), &window);
        untouched->setGeometry(190, 10, 20, 10);
        // The tag "N" leaves a control out of theming, so pictures set by hand must survive
        // PaintSkin.
        QImage own(20, 10, QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::darkCyan);
        untouched->SetPictures(own, own, own);
        window.PaintSkin();

        QCOMPARE(ok->NormalPicture().pixelColor(2, 2), QColor(Qt::red));
        // x = 15 lies in the see-through right half of the picture, and the button sits in the top
        // band, so the window background is composed in behind it.
        QVERIFY(Near(ok->NormalPicture().pixelColor(15, 5), Background));
        QCOMPARE(ok->HoverPicture().pixelColor(15, 5), QColor(Qt::green));
        QCOMPARE(ok->PressedPicture(), ok->NormalPicture()); // no pressed item: the normal picture
        QCOMPARE(ok->NormalPicture().pixelColor(10, 5).alpha(), 255);
        QCOMPARE(bare->NormalPicture().pixelColor(15, 5).alpha(), 0); // "底色": nothing behind it
        // The icon is only 4 by 4, so it covers the middle of the 20 by 10 button while the corner
        // at (2, 2) keeps the button's yellow.
        QCOMPARE(nav->NormalPicture().pixelColor(10, 5), QColor(Qt::blue)); // festival icon on top
        QCOMPARE(nav->NormalPicture().pixelColor(2, 2), QColor(Qt::yellow));
        QCOMPARE(ok->NormalPicture().pixelColor(9, 4), QColor(Qt::red)); // no icon on other buttons
        QCOMPARE(untouched->NormalPicture(), own);
    }

    void checkBoxesAndSelectedState()
    {
        auto skin = session();
        SkinnedWindow window(*skin);
        window.resize(200, 150);
        auto* box = new PictureButton(QStringLiteral("勾选"), &window);
        // The store has no pictures under this tag. The box can be drawn as a check box only once
        // its tag has become "选择".
        box->setGeometry(40, 80, 15, 15);
        window.PaintSkin();
        SkinEngine& engine = window.Skin();

        QVERIFY(!engine.IsCheckBoxChecked(box));
        QCOMPARE(ControlTag::Of(box), QStringLiteral("选择")); // any other tag becomes "选择"
        // SetCheckBox returns the state it has set, which is why the later call with false is
        // checked with a negation.
        QVERIFY(engine.SetCheckBox(box, true));
        QCOMPARE(ControlTag::Of(box), QStringLiteral("选择选中"));
        QCOMPARE(box->NormalPicture().pixelColor(7, 7), QColor(Qt::cyan));
        QVERIFY(engine.IsCheckBoxChecked(box));
        QVERIFY(!engine.SetCheckBox(box, false));
        QCOMPARE(box->NormalPicture().pixelColor(7, 7), QColor(Qt::gray));

        // Created after PaintSkin, so SetSelected has to load the pictures for the new tag itself.
        // Selecting appends "选中" to the tag and deselecting removes it again.
        auto* button = new PictureButton(QStringLiteral("确定"), &window);
        button->setGeometry(60, 80, 20, 10);
        engine.SetSelected(button, true);
        QCOMPARE(ControlTag::Of(button), QStringLiteral("确定选中"));
        QVERIFY(engine.IsSelected(button));
        QCOMPARE(button->NormalPicture().pixelColor(15, 5), QColor(Qt::darkRed));
        engine.SetSelected(button, false);
        QCOMPARE(ControlTag::Of(button), QStringLiteral("确定"));
        QVERIFY(!engine.IsSelected(button));
        QCOMPARE(engine.SkinVersion(), QStringLiteral("8.6"));
        QCOMPARE(engine.SkinName(), QStringLiteral("测试"));
    }

    void everyControlKindIsThemedByItsTag()
    {
        auto skin = session();
        SkinnedWindow window(*skin);
        window.resize(300, 200);
        // Without a tag a shape gets both fill and line; "N1" keeps the fill alone and "N2" the
        // line alone.
        auto* both = new ShapeBox(&window);
        auto* fillOnly = new ShapeBox(&window);
        ControlTag::Set(fillOnly, QStringLiteral("N1"));
        auto* lineOnly = new ShapeBox(&window);
        ControlTag::Set(lineOnly, QStringLiteral("N2"));
        auto* edit = new QLineEdit(&window);
        auto* label = new QLabel(QStringLiteral("标签"), &window);
        auto* gradient = new QLabel(&window);
        ControlTag::Set(gradient, QStringLiteral("渐变标签背景颜色"));
        auto* leftAlone = new QLineEdit(&window);
        ControlTag::Set(leftAlone, QStringLiteral("N"));
        // Read before painting, since the default base colour depends on the platform style and
        // cannot be written as a constant.
        const QColor leftAloneBase = leftAlone->palette().color(QPalette::Base);
        auto* picker = new ColourPicker(&window);
        ControlTag::Set(picker, QStringLiteral("菜单背景颜色"));
        auto* transparent = new TransparentLabel(QStringLiteral("透明"), &window);
        QFont big = transparent->font();
        // Has to be larger than the 11 points set in the options, because the label is moved only
        // when its font shrinks: (50, 60) becomes (51, 59).
        big.setPointSize(14);
        transparent->setFont(big);
        transparent->move(50, 60);
        auto* menu = new QMenu(&window);
        auto* behind = new PictureBox(&window);
        ControlTag::Set(behind, QStringLiteral("背景图片"));
        behind->setGeometry(100, 5, 10, 10);
        auto* badge = new PictureBox(&window);
        ControlTag::Set(badge, QStringLiteral("徽标"));
        // The box is larger than the 6 by 6 badge picture, so (2, 2) falls on the badge and (8, 8)
        // on the background composed around it.
        badge->setGeometry(120, 5, 10, 10);
        SkinEngine::PaintOptions options;
        options.fontFace = QStringLiteral("宋体");
        options.fontSize = 11;
        window.PaintSkin({}, options);

        QVERIFY(both->HasFill() && both->HasLine());
        QVERIFY(fillOnly->HasFill() && !fillOnly->HasLine());
        QVERIFY(!lineOnly->HasFill() && lineOnly->HasLine());
        QCOMPARE(both->FillColour(), ShapeFill);
        QCOMPARE(both->LineColour(), ShapeLine);
        QCOMPARE(edit->palette().color(QPalette::Base), ShapeFill);
        QCOMPARE(edit->font().family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(edit->font().pointSize(), 11);
        QCOMPARE(label->palette().color(QPalette::Window), ShapeFill);
        QVERIFY(gradient->styleSheet().contains(QStringLiteral("#112233")));
        QVERIFY(gradient->styleSheet().contains(QStringLiteral("#778899")));
        QCOMPARE(leftAlone->palette().color(QPalette::Base), leftAloneBase);
        QCOMPARE(picker->Colour(), QColor(0xAB, 0xCD, 0xEF));
        QCOMPARE(transparent->pos(), QPoint(51, 59)); // was larger than 11: one right, one up
        QCOMPARE(transparent->font().pointSize(), 11);
        QVERIFY(menu->styleSheet().contains(QStringLiteral("#abcdef")));
        QVERIFY(Near(behind->Picture().pixelColor(5, 5), Background));
        QCOMPARE(badge->Picture().pixelColor(2, 2), QColor(Qt::darkMagenta));
        QVERIFY(Near(badge->Picture().pixelColor(8, 8), Background));
    }

    void childModePaintsThePanelOverTheMainWindowsBoxes()
    {
        auto skin = session();
        SkinnedWindow main(*skin);
        main.resize(300, 200);
        // The panel lies wholly inside the content rectangle, which runs from y = 50 to 176 here,
        // so its background is expected to be white.
        const QRect panelArea(2, 60, 296, 100);
        main.PaintSkin(panelArea);
        // The snapshot uses the panel's own coordinates: its pixel (50, 50) is window pixel (52,
        // 110). The main window must be painted first, or there is nothing to copy.
        const QImage panelBackground =
            main.Skin().SnapshotToBackground(main.BackgroundBox(), main.ChildBackgroundBox(), panelArea);
        QVERIFY(Near(panelBackground.pixelColor(50, 50), Qt::white));

        auto* panel = new QWidget(&main);
        panel->setGeometry(panelArea);
        auto* board = new DrawingBoard(panel);
        auto* ok = new PictureButton(QStringLiteral("确定"), panel);
        ok->setGeometry(40, 40, 20, 10);
        SkinEngine painter(*skin);
        SkinEngine::PaintOptions options;
        options.childMode = true;
        options.childBoard = board;
        options.panelBackground = panelBackground;
        SkinEngine::Boxes boxes = main.Boxes();
        // Only this copy is changed. The canvases remain those of the main window, while the
        // controls to be themed are looked up in the panel.
        boxes.window = panel;
        painter.PaintWindow(boxes, panelArea, skin->Background(), 0, options);

        QCOMPARE(board->geometry(), QRect(0, 0, 296, 100));
        QVERIFY(Near(board->Surface().pixelColor(50, 50), Qt::white));
        QVERIFY(Near(ok->NormalPicture().pixelColor(15, 5), Qt::white)); // behind it: the content rectangle
        // The frame belongs to the main window, so painting a panel in child mode adds no frame
        // elements of its own.
        QVERIFY(painter.FrameElements().Elements().empty());
        QVERIFY(main.ChildBackgroundBox()->isHidden());
    }

    void panelsWithTheirOwnBoxUseThePanelPicture()
    {
        auto skin = session();
        QWidget panel;
        panel.resize(200, 100);
        auto* box = new AnimationBox(&panel);
        auto* work = new AnimationBox(&panel);
        auto* ok = new PictureButton(QStringLiteral("确定"), &panel);
        ok->setGeometry(10, 10, 20, 10);
        QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkYellow);
        SkinEngine painter(*skin);
        // The picture passed in stands for the panel's background, so the see-through half of the
        // button must show its dark yellow, not the skin's background.
        painter.PaintPanel(&panel, box, work, QRect(0, 0, 200, 100), picture, 0);
        QCOMPARE(box->geometry(), QRect(0, 0, 200, 100));
        QVERIFY(work->isHidden());
        QCOMPARE(ok->NormalPicture().pixelColor(15, 5), QColor(Qt::darkYellow));
        // Unlike a window, a panel painted this way leaves no marker and no objects on its box.
        QCOMPARE(painter.PaintedMarker(), 0);
        QCOMPARE(box->ObjectCount(), 0);
    }

    void songTiResolvesToTheMingFace()
    {
        QCOMPARE(ProgramFont::Make(QStringLiteral("宋体"), 11).family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(ProgramFont::Make(QString(), 9).pointSize(), 9);
        // Must run before the QFont below is resolved. QFontInfo reports the face really used, not
        // the one requested, so this check also needs that font to be installed.
        ProgramFont::InstallSubstitutions();
        QCOMPARE(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("AR PL UMing CN"));
    }

    void aPressOnTheTopBandDragsTheWindow()
    {
        auto skin = session();
        SkinnedWindow window(*skin);
        window.resize(200, 150);
        window.move(100, 100);
        window.PaintSkin();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read after the window is exposed, because the window manager may place it somewhere
        // other than the requested (100, 100).
        const QPoint start = window.pos();
        AnimationBox* box = window.BackgroundBox();
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 20));
        QTest::mouseMove(box, QPoint(130, 40));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(130, 40));
        // The window moves by the distance from press to release: (130 - 100, 40 - 20) = (30, 20).
        QCOMPARE(window.pos(), start + QPoint(30, 20));

        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 80)); // below the band: no drag
        QTest::mouseMove(box, QPoint(140, 90));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(140, 90));
        QCOMPARE(window.pos(), start + QPoint(30, 20));
        // The button keeps 3 pixels from the right and top edges: 200 - 30 - 3 = 167.
        QCOMPARE(window.CloseButtonPosition(QSize(30, 18)), QPoint(167, 3));
    }

    void applyingASkinRepaintsEveryOpenWindow()
    {
        auto skin = session();
        SkinnedWindow first(*skin);
        first.resize(200, 150);
        first.PaintSkin();
        SkinnedWindow second(*skin);
        second.resize(120, 90);
        second.PaintSkin();

        // Neither window calls PaintSkin again, so the new colours can reach them only through the
        // session.
        skin->Apply(skin->Item(QStringLiteral("纯色图片2")), 30);
        for (SkinnedWindow* window : {&first, &second}) {
            const QImage face = Face(*window);
            QVERIFY(Near(Pixel(face, window->width() / 2, 25), QColor(Qt::darkGreen)));
            // y = 60 is inside the content rectangle of both windows. In the lower one, 90 high,
            // it runs only from 50 to 66.
            QVERIFY(Near(Pixel(face, window->width() / 2, 60), Blend(Qt::white, QColor(Qt::darkGreen), 30)));
        }
    }
};

QTEST_MAIN(SkinEngineTest)
#include "SkinEngineTest.moc"
