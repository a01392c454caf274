// Paints every skinned window of the program with the default skin and writes a screenshot
// of each for review (screenshots/*.png in the build folder; "@2x" when run at a device
// pixel ratio of 2). The windows are stand-ins built from the layouts of their Parts: the
// real windows live in their own areas and use the same painter.
#include "ui/AnimationBox.h"
#include "ui/ControlTag.h"
#include "ui/DrawnElementSet.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/ShapeBox.h"
#include "ui/SkinColour.h"
#include "ui/SkinPicture.h"
#include "ui/SkinSession.h"
#include "ui/SkinnedWindow.h"
#include "ui/TransparentLabel.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinItemNames.h"
#include "ui/skinfile/SkinKey.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTextEdit>

#include <cmath>

using namespace tavrin;

namespace {

const QColor Ink(30, 41, 59);

// Returns null when the skin cannot be read. The tests use the result unchecked because
// initTestCase has already tried it, and Qt Test runs no test function after a failed
// initTestCase.
std::unique_ptr<SkinSession> DefaultSession(const QString& festival = {}, int plain = 1, int transparency = 0)
{
    std::optional<SkinStore> store = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN),
                                                    SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)),
                                                    QString::fromLatin1(SkinFile::ProductText));
    if (!store)
        return nullptr;
    // Must come before the next line, which moves the store away into the session.
    const QByteArray background = SkinChoice::Background(*store, festival, plain);
    return std::make_unique<SkinSession>(std::move(*store), festival, background, transparency);
}

// The parent owns the label, so callers may ignore the returned pointer unless they want to change
// the label further.
TransparentLabel* Label(QWidget* parent, const QString& text, QPoint at, const QColor& colour, int size = 11,
                        bool bold = false)
{
    auto* label = new TransparentLabel(text, parent);
    label->setFont(ProgramFont::Make({}, size, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    // Sizes the label to its text in the font set above, so it has to follow setFont; the spare 24
    // pixels are then added to a known width.
    label->adjustSize();
    // Forms give their labels room to spare: the painter may change the font size.
    label->resize(label->width() + 24, label->height());
    return label;
}

PictureButton* Button(QWidget* parent, const QString& tag, const QRect& geometry)
{
    auto* button = new PictureButton(tag, parent);
    button->setGeometry(geometry);
    return button;
}

// An edit box inside its shape box, as the forms lay them out.
QLineEdit* Field(QWidget* parent, const QRect& frame, const QString& text, const QString& smallButton = {})
{
    // Made before the edit box because Qt stacks later children on top; the other way round the
    // shape would cover the text.
    auto* shape = new ShapeBox(parent);
    shape->setGeometry(frame);
    auto* edit = new QLineEdit(text, parent);
    // Room for a 15-pixel button and 2 pixels beside it. A frame 80 wide at x 917 gets an edit box
    // from 920 to 977 and a button from 980 to 994, short of the frame's right edge at 996.
    const int buttonWidth = smallButton.isEmpty() ? 0 : 17;
    edit->setGeometry(frame.adjusted(3, 2, -2 - buttonWidth, -2));
    // The shape box stands for the border, so the edit box must not draw a second one inside it.
    edit->setFrame(false);
    if (!smallButton.isEmpty())
        Button(parent, smallButton, QRect(frame.right() - 16, frame.top() + (frame.height() - 15) / 2, 15, 15));
    return edit;
}

// Element-drawn buttons and texts of the pop-up, message and clock windows.
class DrawnFace
{
public:
    // Keeps a reference to the window and draws on its background box, so the window must outlive
    // this object. The callers declare the window first, which makes it go last.
    DrawnFace(SkinnedWindow& window) : m_window(window) { m_set.BindCanvas(window.BackgroundBox()); }

    // Looks up three pictures for one tag, for the normal, hovered and pressed button. The size is
    // passed as 0 by 0.
    void button(const QString& name, const QString& tag, QPoint at)
    {
        const SkinEngine& skin = m_window.Skin();
        m_set.AddElement(name, at.x(), at.y(), 0, 0, 1, skin.GetSkinItem(SkinItemNames::Normal(tag)),
                         skin.GetSkinItem(SkinItemNames::Hover(tag)), skin.GetSkinItem(SkinItemNames::Pressed(tag)));
    }
    // Adds an element without a picture and then gives it text and a place. The returned number
    // lets callers measure the text and move it, since its size is not known beforehand.
    int text(const QString& name, QPoint at, const QString& text, int size, const QColor& colour, bool bold = false)
    {
        const int id = m_set.AddElement(name, 0, 0, 0, 0, 1, {});
        m_set.SetElementText(id, at.x(), at.y(), text, QStringLiteral("宋体"), size, colour, bold);
        return id;
    }
    // When the size is left out, a default QSize passes -1 by -1 on to AddElement, unlike the 0 by
    // 0 of button.
    int picture(const QString& name, QPoint at, const QByteArray& picture, QSize size = {})
    {
        return m_set.AddElement(name, at.x(), at.y(), size.width(), size.height(), 1, picture);
    }
    DrawnElementSet& set() { return m_set; }

private:
    SkinnedWindow& m_window;
    DrawnElementSet m_set;
};

QByteArray Frame(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(184, 196, 214));
    // A one-pixel outline covers one column and one row more than the rectangle's size, hence the
    // - 1: for 380 by 24 it runs along columns 0 and 379 and rows 0 and 23.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // Ends painting before the image is handed on for encoding, so that nothing still holds it
    // open for drawing.
    painter.end();
    return SkinPicture::Encode(image);
}

} // namespace

// Qt Test calls the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. The helpers therefore stay outside the slots section, where they would be run as tests
// themselves. Most of what is drawn is judged by eye; the pixel checks are in the reminder list
// test.
class SkinGalleryTest : public QObject
{
    Q_OBJECT

private:
    // This folder and the suffix below are filled in by initTestCase and just read afterwards.
    QDir m_out;
    QString m_suffix;

    // Waits until the window is really on screen before grabbing it. A failed QVERIFY records the
    // failure but returns from this function only, so the calling test carries on. An equal name
    // overwrites the earlier picture.
    void save(QWidget& window, const QString& name)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(m_out.filePath(name + m_suffix + QStringLiteral(".png"))));
    }

    // The main window with its title row, navigation row and a panel in the panel area.
    struct MainWindow
    {
        // Owns the widgets below through Qt's parent links: the raw pointers are good just as long
        // as this window lives.
        std::unique_ptr<SkinnedWindow> window;
        QWidget* panel = nullptr;
        AnimationBox* panelBox = nullptr;
        // A copy of the window's background behind the panel, which paintPanel hands on so that
        // the panel can continue it.
        QImage panelBackground;
    };

    // The order matters: the window's controls come first, then PaintSkin, and last the panel,
    // whose background is cut from the finished picture. The caller adds its own controls to the
    // panel and then calls paintPanel.
    MainWindow mainWindow(SkinSession& session, const QString& section)
    {
        MainWindow main;
        main.window = std::make_unique<SkinnedWindow>(session);
        SkinnedWindow& w = *main.window;
        w.resize(1100, 728);
        Label(&w, QStringLiteral("Tavrin"), {28, 6}, Qt::white, 11, true);
        const QStringList sections = {QStringLiteral("定时提醒"), QStringLiteral("通讯管理"), QStringLiteral("记事管理"),
                                      QStringLiteral("密码管理"), QStringLiteral("备份数据"), QStringLiteral("高级设置")};
        // Steps of 81 put the buttons at 30, 111, 192 and so on up to 435, with 13 pixels between
        // them.
        for (int i = 0; i < sections.size(); ++i)
            Button(&w, sections.at(i) + QStringLiteral("导航"), QRect(30 + 81 * i, 32, 68, 75));
        const QStringList titleTags = {QStringLiteral("关闭"), QStringLiteral("最小化"), QStringLiteral("帮助"),
                                       QStringLiteral("菜单"), QStringLiteral("皮肤"), QStringLiteral("月历标题按钮")};
        // Counts from the right edge inwards: close lies at 1067, minimise at 1036, help at 1005,
        // one pixel apart.
        for (int i = 0; i < titleTags.size(); ++i)
            Button(&w, titleTags.at(i), QRect(1100 - 30 - 3 - 31 * i, 3, 30, 18));
        PictureButton* tip = Button(&w, QStringLiteral("菜单提示"), QRect(768, 24, 299, 100));
        Label(&w, QStringLiteral("[") + section + QStringLiteral("]"), {5, 728 - 20}, Qt::white, 10);
        auto* version = Label(&w, QStringLiteral("版本号：8.6（普及版）"), {0, 728 - 20}, Qt::white, 10);
        version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The width depends on the font, so the label is made at x 0 and moved once it is known.
        // Its text is aligned right because of the spare room, which would otherwise show as a gap
        // at the edge.
        version->move(1100 - 3 - version->width(), 728 - 20);
        // The middle area runs from row 116 to 703 and leaves 24 rows at the bottom for the two
        // status texts at 708.
        w.PaintSkin(QRect(0, 116, 1100, 588));

        // The marker under the chosen navigation button.
        const int index = std::max<int>(0, static_cast<int>(sections.indexOf(section)));
        QImage bar(38, 4, QImage::Format_ARGB32_Premultiplied);
        bar.fill(Qt::white);
        // Starts 16 pixels into the button and 3 below it: for 高级设置, at index 5, x is 30 + 405 +
        // 16 = 451.
        const int marker = w.BackgroundBox()->CreateObject(QStringLiteral("选中动画"), 30 + 81 * index + 16, 110);
        w.BackgroundBox()->SetObjectImage(marker, bar);
        w.BackgroundBox()->SetObjectTransparency(marker, 10);

        const QRect panelArea(2, 116, 1096, 588);
        main.panel = new QWidget(&w);
        main.panel->setGeometry(panelArea);
        main.panelBox = new AnimationBox(main.panel);
        // Taken after PaintSkin and the marker, in window coordinates and at the window's pixel
        // ratio, so that the cut-out is as sharp as the screen.
        main.panelBackground = w.BackgroundBox()->RenderRect(panelArea, w.devicePixelRatioF());
        // The panel was made later and so lies above the tip, which reaches down to row 123 while
        // the panel starts at 116; without this its last 8 rows would be covered.
        tip->raise();
        return main;
    }

    void paintPanel(MainWindow& main)
    {
        // A fresh box for each call, owned by the panel. A test that paints twice therefore has
        // two of them until the window goes.
        auto* work = new AnimationBox(main.panel);
        SkinEngine painter(main.window->Session());
        SkinEngine::PaintOptions options;
        options.fontFace = QStringLiteral("宋体");
        options.fontSize = 11;
        // The rectangle must be the panel's place in the window, as in mainWindow, because the
        // background passed along was cut out at just that place.
        painter.PaintPanel(main.panel, main.panelBox, work, QRect(2, 116, 1096, 588), main.panelBackground, 0,
                           options);
    }

    // The search bar of the reminder list panel (panel coordinates): its two small buttons
    // and a blank point of its edit box.
    static constexpr int SearchBarTop = 588 - 8 - 30;
    // Works out as (496, 558) and (514, 558). With buttons 14 pixels wide that leaves 4 between
    // them and 4 up to the frame's end at 531.
    static constexpr QPoint SearchBoxButtons[2] = {{109 + 423 - 36, SearchBarTop + 8}, {109 + 423 - 18, SearchBarTop + 8}};
    // Lies at (488, 565), 8 pixels left of the first button, where an empty edit box shows nothing
    // but its own colour.
    static constexpr QPoint SearchBoxBlank{109 + 423 - 44, SearchBarTop + 15};

    void reminderListPanel(MainWindow& main)
    {
        QWidget* panel = main.panel;
        DrawnElementSet list;
        list.BindCanvas(main.panelBox);
        const int rows = 10;
        const QByteArray line = SolidPngLine();
        // Eleven lines bound ten rows, hence <=. The last one lies at 540, ten pixels above the
        // search bar, and the two outer lines get 0 where the inner ones get 30.
        for (int i = 0; i <= rows; ++i)
            list.AddPlainElement(QStringLiteral("横线"), 0, 54 * i, 1070, 1, 1, line, i == 0 || i == rows ? 0 : 30);
        const QStringList titles = {QStringLiteral("周一例会，准备本周计划"), QStringLiteral("给妈妈打电话"),
                                    QStringLiteral("缴纳本月水电费"), QStringLiteral("农历生日：外婆")};
        for (int i = 0; i < titles.size(); ++i) {
            const int title = list.AddElement(QString(), 0, 0, 0, 0, 2, {});
            list.SetElementText(title, 55, 54 * i + 10, titles.at(i), QStringLiteral("宋体"), 11, Ink, true);
            const int detail = list.AddElement(QString(), 0, 0, 0, 0, 2, {});
            // The zero before the placeholder is part of the text, so the day must stay one digit:
            // the four rows give 04 to 07.
            list.SetElementText(detail, 55, 54 * i + 33, QStringLiteral("2024-03-0%1 09:30:00    每周    普通提醒").arg(i + 4),
                                QStringLiteral("宋体"), 10, QColor(100, 116, 139));
        }
        const int barTop = 588 - 8 - 30;
        Label(panel, QStringLiteral("提醒标题："), {26, barTop + 6}, Ink);
        Field(panel, QRect(109, barTop + 3, 423, 24), QString());
        // Placed here and not through Field, which adds one small button at most. They follow the
        // field so that they are stacked above its edit box.
        Button(panel, QStringLiteral("刷新小透明"), QRect(SearchBoxButtons[0], QSize(14, 14)));
        Button(panel, QStringLiteral("删除小透明"), QRect(SearchBoxButtons[1], QSize(14, 14)));
        const QStringList tags = {QStringLiteral("查询"), QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除")};
        const int xs[] = {548, 628, 708, 789};
        for (int i = 0; i < 4; ++i)
            Button(panel, tags.at(i), QRect(xs[i], barTop + 3, 68, 24));
    }

    static QByteArray SolidPngLine()
    {
        // One pixel is enough: the caller asks for an element 1070 wide and 1 high.
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(180, 180, 180));
        return SkinPicture::Encode(image);
    }

private slots:
    void initTestCase()
    {
        m_out = QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR));
        // Creates the folder itself along with any missing parents, and also succeeds when it is
        // already there.
        QVERIFY(m_out.mkpath(QStringLiteral(".")));
        // Never shown; it just tells the pixel ratio. Ratios between 1 and 2, such as 1.5, get no
        // suffix and so share file names with plain runs.
        QWidget probe;
        m_suffix = probe.devicePixelRatioF() >= 2.0 ? QStringLiteral("@2x") : QString();
        QVERIFY2(DefaultSession() != nullptr, "the default skin must read");
    }

    void mainWindowWithTheReminderList_data()
    {
        QTest::addColumn<QString>("festival");
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<QString>("name");
        // The last column is the file name, which has to differ in each row or one screenshot
        // would replace another.
        QTest::newRow("plain 1") << QString() << 1 << 0 << QStringLiteral("main-window");
        QTest::newRow("plain 2, transparency 30") << QString() << 2 << 30 << QStringLiteral("main-window-plain2");
        QTest::newRow("plain 3, transparency 20") << QString() << 3 << 20 << QStringLiteral("main-window-plain3");
        QTest::newRow("plain 4, transparency 10") << QString() << 4 << 10 << QStringLiteral("main-window-plain4");
        QTest::newRow("christmas") << QStringLiteral("圣诞") << 1 << 0 << QStringLiteral("main-window-christmas");
        QTest::newRow("spring festival") << QStringLiteral("春节") << 1 << 0 << QStringLiteral("main-window-spring");
    }

    void mainWindowWithTheReminderList()
    {
        QFETCH(QString, festival);
        QFETCH(int, plain);
        QFETCH(int, transparency);
        QFETCH(QString, name);
        // Declared before the window, which refers to it, so that it is destroyed after it; the
        // other tests keep the same order.
        auto session = DefaultSession(festival, plain, transparency);
        MainWindow main = mainWindow(*session, QStringLiteral("定时提醒"));
        // The controls have to be on the panel before paintPanel goes over it, and the screenshot
        // comes after both.
        reminderListPanel(main);
        paintPanel(main);
        save(*main.window, name);

        // The frame and the icon sit where the skin painter puts them.
        const QImage face = main.window->BackgroundBox()->RenderRect(QRect(0, 0, 1100, 728));
        QCOMPARE(face.pixelColor(0, 0), QColor(0x0F, 0x1B, 0x2D));
        QCOMPARE(face.pixelColor(1099, 727), QColor(0x0F, 0x1B, 0x2D));
        // The icon's pixel (9, 9) shows up at (14, 13), which puts the icon's corner at (5, 4).
        QCOMPARE(face.pixelColor(14, 13), SkinPicture::Decode(session->Item(QStringLiteral("图标"))).pixelColor(9, 9));

        // The refresh and clear buttons inside the search box show the box's own white all
        // round, whatever the background composed behind them.
        const QImage shot = main.window->grab().toImage();
        // Turns window coordinates into those of the picture: the blank point lies at (490, 681)
        // in the window and at (980, 1362) when the ratio is 2.
        const auto pixel = [&shot](QPoint at) {
            const qreal ratio = shot.devicePixelRatio();
            return shot.pixelColor(qRound(at.x() * ratio), qRound(at.y() * ratio));
        };
        const QPoint panel(2, 116);
        const QColor box = pixel(panel + SearchBoxBlank);
        // Checks the reference point first. If it were not the box's colour, comparing the corners
        // with it would prove nothing.
        QCOMPARE(box, main.window->Skin().SkinColour(QStringLiteral("外形框背景颜色")));
        for (const QPoint& button : SearchBoxButtons) {
            // The buttons are 14 pixels wide and high, so 0 and 13 are their outermost pixels.
            for (const QPoint& corner : {QPoint(0, 0), QPoint(13, 0), QPoint(0, 13), QPoint(13, 13)})
                QCOMPARE(pixel(panel + button + corner), box);
        }
    }

    void skinPanel()
    {
        auto session = DefaultSession();
        MainWindow main = mainWindow(*session, QStringLiteral("更换皮肤"));
        paintPanel(main);
        DrawnElementSet thumbnails;
        thumbnails.BindCanvas(main.panelBox);
        // The skin itself says how many plain backgrounds it has, numbered from 1; without that
        // item the number is 0 and no thumbnails are drawn.
        const int count = session->Store().ItemNumber(QStringLiteral("纯色图片数"));
        for (int n = 1; n <= count; ++n) {
            // The frame is 10 pixels larger than the thumbnail on each side and is added before
            // it: for n = 2 the frame starts at 320 and the thumbnail at 330.
            thumbnails.AddElement(QStringLiteral("背景图片框"), 70 + 250 * (n - 1), 180, 220, 160, 1,
                                  session->Item(QStringLiteral("缩略图背景框1")));
            // Both placeholders have the same number and take the same value, so n = 2 gives a
            // name ending in 22.
            const int id = thumbnails.AddElement(QStringLiteral("纯色图片%1%1").arg(n), 80 + 250 * (n - 1), 190, 200, 140,
                                                 1, session->Item(SkinItemNames::PlainThumbnail(n)));
            if (n == 2)
                main.panelBox->SetObjectEmphasis(id, 20);
        }
        Label(main.panel, QStringLiteral("纯色背景："), {16, 134}, Ink, 11, true);
        Label(main.panel, QStringLiteral("透明度："), {816, 518}, Ink);
        Field(main.panel, QRect(917, 516, 80, 22), QStringLiteral("0"), QStringLiteral("下拉"));
        // Paints again because the labels and the field were added after the first pass.
        paintPanel(main);
        save(*main.window, QStringLiteral("skin-panel"));
    }

    void settingsAndPasswordPanels()
    {
        auto session = DefaultSession();
        MainWindow main = mainWindow(*session, QStringLiteral("高级设置"));
        const struct
        {
            const char16_t* text;
            int x, y;
            bool ticked;
        } switches[] = {
            {u"需要提醒列表密码", 208, 136, true},  {u"需要添加提醒密码", 488, 136, false},
            {u"需要修改提醒密码", 744, 136, false}, {u"需要删除提醒密码", 208, 184, true},
            {u"需要通讯管理密码", 487, 184, false}, {u"需要记事管理密码", 744, 184, false},
            {u"保存添加提醒设置", 208, 232, false}, {u"开机显示今日提醒", 488, 232, true},
            {u"停止播放所有提醒音乐", 744, 232, false}, {u"显示提醒标题", 744, 280, true},
            {u"开机自动运行", 208, 428, false},
        };
        SkinEngine checks(*session);
        // Remembers which box gets which state, because the ticks are set in a second loop after
        // the panel has been painted.
        QList<std::pair<PictureButton*, bool>> boxes;
        for (const auto& s : switches) {
            boxes.append({Button(main.panel, QStringLiteral("选择"), QRect(s.x, s.y, 15, 15)), s.ticked});
            Label(main.panel, QString::fromUtf16(s.text), {s.x + 20, s.y - 1}, Ink);
        }
        Label(main.panel, QStringLiteral("计算机启动后"), {228, 327}, Ink);
        Field(main.panel, QRect(320, 325, 40, 20), QStringLiteral("0"));
        Field(main.panel, QRect(369, 325, 40, 20), QStringLiteral("30"));
        Button(main.panel, QStringLiteral("选择"), QRect(208, 328, 15, 15));
        paintPanel(main);
        // Painting comes first, while the boxes still have the plain tag they were made with; the
        // tick is then set on the painted panel.
        for (const auto& [box, ticked] : boxes)
            checks.SetCheckBox(box, ticked);
        save(*main.window, QStringLiteral("settings-panel"));

        MainWindow backup = mainWindow(*session, QStringLiteral("备份数据"));
        const char16_t* rows[] = {u"备份提醒：", u"备份通讯录：", u"备份记事本："};
        const int ys[] = {120, 238, 352};
        for (int i = 0; i < 3; ++i) {
            Label(backup.panel, QString::fromUtf16(rows[i]), {208, ys[i]}, Ink, 12, true);
            Button(backup.panel, QStringLiteral("备份"), QRect(296, ys[i] + 40, 90, 24));
            Button(backup.panel, QStringLiteral("恢复"), QRect(520, ys[i] + 40, 90, 24));
            Button(backup.panel, QStringLiteral("压缩"), QRect(744, ys[i] + 40, 90, 24));
        }
        paintPanel(backup);
        save(*backup.window, QStringLiteral("backup-panel"));

        MainWindow password = mainWindow(*session, QStringLiteral("密码管理"));
        Label(password.panel, QStringLiteral("密码："), {240, 250}, Ink, 12, true);
        Field(password.panel, QRect(300, 246, 400, 24), QString())->setEchoMode(QLineEdit::Password);
        Label(password.panel, QStringLiteral("初始密码：580417"), {360, 274}, QColor(100, 116, 139), 10);
        // This box is ticked through its tag and not through SetCheckBox, so it needs no step
        // after painting.
        auto* once = Button(password.panel, QStringLiteral("选择选中"), QRect(728, 252, 15, 15));
        Q_UNUSED(once);
        Label(password.panel, QStringLiteral("只需输入一次密码"), {750, 250}, Ink);
        Button(password.panel, QStringLiteral("确定"), QRect(514, 344, 68, 24));
        paintPanel(password);
        save(*password.window, QStringLiteral("password-panel"));
    }

    void messageAndConfirmationWindows_data()
    {
        QTest::addColumn<QString>("festival");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain 1") << QString() << QString();
        QTest::newRow("christmas") << QStringLiteral("圣诞") << QStringLiteral("-christmas");
        QTest::newRow("spring festival") << QStringLiteral("春节") << QStringLiteral("-spring");
    }

    void messageAndConfirmationWindows()
    {
        QFETCH(QString, festival);
        QFETCH(QString, suffix);
        auto session = DefaultSession(festival);
        for (const bool confirm : {false, true}) {
            SkinnedWindow window(*session);
            window.resize(460, 260);
            // The skin goes onto the background box first; the buttons and texts of the face are
            // then added on the same box.
            window.PaintSkin();
            DrawnFace face(window);
            face.button(QStringLiteral("关闭按钮"), QStringLiteral("关闭"), {427, 3});
            // With buttons 68 wide, one alone is centred at (460 - 68) / 2 = 196. Two with 22
            // pixels between them take 158, so they start at 151 and 241.
            if (confirm) {
                face.button(QStringLiteral("确定按钮"), QStringLiteral("确定"), {151, 196});
                face.button(QStringLiteral("取消按钮"), QStringLiteral("取消"), {241, 196});
            } else {
                face.button(QStringLiteral("确定按钮"), QStringLiteral("确定"), {196, 196});
            }
            const QString message = confirm ? QStringLiteral("是否真的要删除选中的提醒？")
                                            : QStringLiteral("提醒已保存。\r\n下次提醒时间：2024-03-05 09:30:00");
            // The place given here does not last: the text must exist before it can be measured,
            // and is moved to the middle below.
            const int text = face.text(QStringLiteral("提示内容"), {30, 80}, message, 11, Ink);
            DrawnElementSet& set = face.set();
            const int width = set.ElementWidth(text);
            const int height = set.ElementHeight(text);
            // Centres the text above the button row. For a height of 32 the top is 77 + 20 = 97 in
            // the confirmation window and 107 in the message window.
            set.MoveElement(text, (460 - width) / 2, (260 - height - 74) / 2 + 50 - 30 + (confirm ? 0 : 10));
            face.text(QStringLiteral("提示标题"), {28, 8}, QStringLiteral("提示："), 10, Qt::white, true);
            if (confirm) {
                const int note = face.text(QStringLiteral("提示内容1"), {0, 0}, QStringLiteral("周一例会，准备本周计划"), 11,
                                           QColor(220, 38, 38));
                // Uses the top of the text after its move, so the note keeps 10 pixels below it
                // wherever it ended up.
                set.MoveElement(note, (460 - set.ElementWidth(note)) / 2, set.ElementTop(text) + height + 10);
            }
            save(window, (confirm ? QStringLiteral("confirmation-window") : QStringLiteral("message-window")) + suffix);
        }
    }

    void reminderPopup()
    {
        auto session = DefaultSession();
        SkinnedWindow window(*session);
        // Places near the right and bottom edges are written as distances from these two, so a new
        // size moves those parts along.
        const int W = 480;
        const int H = 350;
        window.resize(W, H);
        window.PaintSkin();
        DrawnFace face(window);
        face.button(QStringLiteral("关闭按钮"), QStringLiteral("关闭"), {447, 3});
        face.button(QStringLiteral("最小化按钮"), QStringLiteral("最小化"), {416, 3});
        face.button(QStringLiteral("菜单按钮"), QStringLiteral("菜单"), {386, 3});
        face.button(QStringLiteral("确定按钮"), QStringLiteral("确定"), {W - 80, H - 60});
        face.button(QStringLiteral("上一页按钮"), QStringLiteral("上一页"), {8, H - 146});
        face.button(QStringLiteral("下一页按钮"), QStringLiteral("下一页"), {8, H - 103});
        face.button(QStringLiteral("暂停提醒按钮"), QStringLiteral("暂停提醒"), {8, H - 60});
        face.text(QStringLiteral("标题"), {30, 6}, QStringLiteral("提醒："), 10, Qt::white, true);
        face.text(QStringLiteral("提醒标题标签"), {12, 62}, QStringLiteral("提醒标题："), 11, Ink);
        face.text(QStringLiteral("提醒内容标签"), {12, 93}, QStringLiteral("提醒内容："), 11, Ink);
        // The two boxes are added before the texts that lie in them, in the order from back to
        // front.
        face.picture(QStringLiteral("提醒标题框"), {88, 58}, Frame({380, 24}));
        face.picture(QStringLiteral("提醒内容框"), {88, 90}, Frame({380, 150}));
        face.text(QStringLiteral("标题"), {94, 62}, QStringLiteral("周一例会，准备本周计划"), 11, Ink, true);
        face.text(QStringLiteral("内容"), {94, 96},
                  QStringLiteral("九点半在三楼会议室。\r\n带上上周的进度表和本周的计划草稿。"), 11, Ink);
        face.text(QStringLiteral("记录数标签"), {12, 134}, QStringLiteral("共有："), 11, Ink);
        face.text(QStringLiteral("记录数"), {22, 156}, QStringLiteral("1/3"), 11, Ink, true);
        face.text(QStringLiteral("提醒样式标签"), {88, H - 70}, QStringLiteral("正式提醒"), 11, QColor(37, 99, 235), true);
        face.text(QStringLiteral("时间标签"), {88, H - 48}, QStringLiteral("09:30:00"), 11, Ink);
        face.picture(QStringLiteral("再次提醒框"), {200, H - 51}, Frame({68, 22}));
        face.text(QStringLiteral("再次提醒"), {206, H - 48}, QStringLiteral("5"), 11, Ink);
        face.text(QStringLiteral("再次提醒标签"), {273, H - 48}, QStringLiteral("分钟后再次提醒"), 11, Ink);
        face.text(QStringLiteral("提醒时间标签"), {5, H - 20}, QStringLiteral("提醒时间：2024-03-04 09:30:00"), 10,
                  QColor(253, 224, 71));
        // Starts at x 0 to be measured, then ends 3 pixels from the right edge: a width of 120
        // would put it at 357.
        const int mode = face.text(QStringLiteral("提醒方式标签"), {0, H - 20}, QStringLiteral("提醒方式：[每周]"), 10, Qt::white);
        face.set().MoveElement(mode, W - 3 - face.set().ElementWidth(mode), H - 20);
        save(window, QStringLiteral("reminder-popup"));
    }

    void digitalClock()
    {
        auto session = DefaultSession();
        SkinnedWindow clock(*session);
        clock.resize(119, 51);
        // The options are built in place by a lambda that is called at once; all but the icon keep
        // their defaults.
        clock.PaintSkin(QRect(0, 50, 119, 51 - 74), [] {
            SkinEngine::PaintOptions options;
            options.icon = false;
            return options;
        }());
        DrawnFace face(clock);
        // Each string is the name of a skin item whose picture is one sign of the time, eight in
        // all, placed 12 pixels apart.
        const QStringList digits = {QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("点"), QStringLiteral("0"),
                                    QStringLiteral("5"), QStringLiteral("点"), QStringLiteral("0"), QStringLiteral("7")};
        const int xs[] = {12, 24, 36, 48, 60, 72, 84, 96};
        for (int i = 0; i < digits.size(); ++i)
            face.picture(QStringLiteral("数字"), {xs[i], 16}, session->Item(digits.at(i)));
        save(clock, QStringLiteral("digital-clock"));
    }

    void noticeCountdownAndEditor()
    {
        auto session = DefaultSession();
        SkinnedWindow notice(*session);
        notice.resize(499, 337);
        Label(&notice, QStringLiteral("提示："), {30, 6}, Qt::white, 10, true);
        auto* text = Label(&notice, QStringLiteral("    Tavrin已最小化到任务栏，鼠标点击任务栏上的Tavrin图标，可以再次打开主窗口，"
                                                   "鼠标右键点击Tavrin图标，会出现右键菜单！"),
                           {25, 60}, Ink);
        // Label sized itself for one long line, so wrapping has to be switched on and the size set
        // again by hand.
        text->setWordWrap(true);
        text->setGeometry(25, 60, 455, 53);
        Button(&notice, QStringLiteral("确定"), QRect(211, 280, 76, 29));
        Button(&notice, QStringLiteral("选择"), QRect(304, 290, 15, 15));
        Label(&notice, QStringLiteral("下次不再提示"), {328, 289}, Ink);
        Button(&notice, QStringLiteral("关闭"), QRect(499 - 30 - 3, 3, 30, 18));
        // Used again for the editor further down; the countdown window is painted without it.
        SkinEngine::PaintOptions fonts;
        fonts.fontFace = QStringLiteral("宋体");
        fonts.fontSize = 11;
        // Unlike the drawn faces, this window holds real widgets, which must exist before the
        // painter runs.
        notice.PaintSkin({}, fonts);
        save(notice, QStringLiteral("minimised-notice"));

        SkinnedWindow countdown(*session);
        countdown.resize(450, 280);
        Label(&countdown, QStringLiteral("关机："), {30, 6}, Qt::white, 10, true);
        Label(&countdown, QStringLiteral("计算机将在"), {32, 85}, Ink, 14, true);
        Label(&countdown, QStringLiteral("30"), {240, 80}, QColor(220, 38, 38), 22, true);
        Label(&countdown, QStringLiteral("秒后关机"), {290, 85}, Ink, 14, true);
        Button(&countdown, QStringLiteral("取消"), QRect(191, 200, 68, 24));
        Button(&countdown, QStringLiteral("关闭"), QRect(416, 3, 30, 18));
        countdown.PaintSkin();
        save(countdown, QStringLiteral("countdown-window"));

        SkinnedWindow editor(*session);
        editor.resize(860, 546);
        Label(&editor, QStringLiteral("添加定时提醒"), {30, 6}, Qt::white, 10, true);
        Button(&editor, QStringLiteral("关闭"), QRect(860 - 30 - 3, 3, 30, 18));
        // An empty button tag makes Field leave out the small button and give its room to the edit
        // box.
        const struct
        {
            const char16_t* label;
            int y;
            const char16_t* value;
            const char16_t* button;
            int width;
        } rows[] = {
            {u"提醒日期：", 72, u"2024-03-04", u"月历下拉", 160}, {u"提醒时间：", 110, u"09:30:00", u"", 160},
            {u"提醒方式：", 146, u"每周", u"下拉", 160},           {u"提醒任务：", 180, u"提醒", u"下拉", 160},
            {u"提醒类型：", 215, u"普通提醒", u"下拉", 160},       {u"提醒标题：", 251, u"周一例会，准备本周计划", u"", 705},
            {u"提醒音乐：", 380, u"", u"浏览", 705},               {u"提醒程序：", 415, u"", u"浏览", 705},
            {u"提醒网页：", 451, u"", u"清除", 705},
        };
        for (const auto& row : rows) {
            Label(&editor, QString::fromUtf16(row.label), {26, row.y + 2}, Ink);
            Field(&editor, QRect(117, row.y, row.width, 22), QString::fromUtf16(row.value), QString::fromUtf16(row.button));
        }
        const char16_t* days[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};
        // Marks Monday and Wednesday, at index 0 and 2, through the tag; boxes and day names are
        // both 40 pixels apart, each name 18 to the right of its box.
        for (int i = 0; i < 7; ++i) {
            Button(&editor, i == 0 || i == 2 ? QStringLiteral("选择选中") : QStringLiteral("选择"),
                   QRect(314 + 40 * i, 150, 15, 15));
            Label(&editor, QString::fromUtf16(days[i]), {332 + 40 * i, 149}, Ink);
        }
        auto* content = new QTextEdit(&editor);
        content->setGeometry(117, 283, 705, 77);
        content->setPlainText(QStringLiteral("九点半在三楼会议室。"));
        // Hidden outright, so showing the window does not bring it up. It is still a child when
        // PaintSkin runs but stays out of the picture.
        auto* combo = new QComboBox(&editor);
        combo->hide();
        Button(&editor, QStringLiteral("保存"), QRect(388, 488, 68, 24));
        Button(&editor, QStringLiteral("取消"), QRect(484, 488, 68, 24));
        // Made before PaintSkin like the other children, with a separator and a checkable entry to
        // show different kinds of row.
        auto* menu = new QMenu(&editor);
        menu->addAction(QStringLiteral("显示今日提醒窗口"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("关于"))->setCheckable(true);
        editor.PaintSkin({}, fonts);
        save(editor, QStringLiteral("reminder-editor"));

        // Returns at once, where exec would wait for a choice and hold up the test. A menu is a
        // window of its own and not part of the editor's screenshot, so it is grabbed separately.
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(menu->grab().toImage().save(m_out.filePath(QStringLiteral("menu") + m_suffix + QStringLiteral(".png"))));
        menu->hide();
    }
};

// Supplies main with the application object that widgets need. The include after it brings in the
// generated code for the Q_OBJECT class, which is needed here because the class is declared in a
// source file.
QTEST_MAIN(SkinGalleryTest)
#include "SkinGalleryTest.moc"
