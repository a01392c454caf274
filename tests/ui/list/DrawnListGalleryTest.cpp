// Screenshots of the drawn list on a skinned test panel, for review: the reminder list in
// both styles inside the main window's panel area, and the today's-reminders window
// (drawn-list-*.png in the build folder; "@2x" when run at a device pixel ratio of 2).
#include "ListTestPanel.h"

#include "ui/SkinEngine.h"
#include "ui/SkinSession.h"
#include "ui/SkinnedWindow.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"
#include "ui/list/DrawnListDriver.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Style = DrawnListLayout::Style;

// Reads the default skin and wraps it in a session, or returns null when the skin can't be read,
// so the caller has to check before use.
std::unique_ptr<SkinSession> DefaultSession()
{
    std::optional<SkinStore> store
        = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN), SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)),
                         QString::fromLatin1(SkinFile::ProductText));
    if (!store)
        return nullptr;
    // The background is taken while the store is still whole; the next statement moves the store
    // into the session.
    const QByteArray background = SkinChoice::Background(*store, {}, 1);
    return std::make_unique<SkinSession>(std::move(*store), QString(), background, 0);
}

// A window painted from the skin with one panel whose background box carries a list.
struct ListWindow
{
    // Members are destroyed bottom up: the driver goes before the rows and the list it was built
    // on, and the window, which holds the panel carrying the box, goes last. Reordering these
    // fields would change that.
    std::unique_ptr<SkinnedWindow> window;
    AnimationBox* box = nullptr;
    DrawnList list;
    std::unique_ptr<ListTestRows> rows;
    std::unique_ptr<DrawnListDriver> driver;

    ListWindow(SkinSession& session, QSize size, const QRect& panelArea)
        : window(std::make_unique<SkinnedWindow>(session))
    {
        window->resize(size);
        window->PaintSkin(panelArea);
        auto* panel = new QWidget(window.get());
        panel->setGeometry(panelArea);
        box = new AnimationBox(panel);
        auto* work = new AnimationBox(panel);
        // Needs the skin already painted on the window: this cuts out the part behind the panel,
        // at the screen's pixel ratio, for the panel to be painted over.
        const QImage background = window->BackgroundBox()->RenderRect(panelArea, window->devicePixelRatioF());
        SkinEngine painter(session);
        painter.PaintPanel(panel, box, work, panelArea, background, 0);
    }

    void fill(const DrawnListLayout& layout, const QRect& area, std::vector<ListRecord> records, Style style)
    {
        layout.Build(list, box, area, 10);
        rows = std::make_unique<ListTestRows>(std::move(records), style, 10);
        driver = std::make_unique<DrawnListDriver>(list, *rows, box);
        // Empties the page, selection included, and drops the scroll range to 1 before the driver
        // writes the records.
        list.ClearRows();
        driver->Refill(1);
    }
};

} // namespace

// initTestCase runs once and prepares the folder, the name suffix and the session; both picture
// tests then build a window of their own on that shared session. The checks make sure a picture
// could be taken, while its look is left to the eye.
class DrawnListGalleryTest : public QObject
{
    Q_OBJECT

private:
    QDir m_out;
    QString m_suffix;
    std::unique_ptr<SkinSession> m_session;

    // A failed QVERIFY leaves this helper but not the test that called it, so keep it the last
    // step of a test. The window must be on screen before the grab.
    void save(QWidget& window, const QString& name)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(m_out.filePath(name + m_suffix + QStringLiteral(".png"))));
    }

    // Pointer over a row and a row selected, as a user leaves them.
    static void pointAndSelect(ListWindow& w, int selectedRow, int hoverRow)
    {
        Move(w.box, CentreOf(w.list, w.list.RowArea(selectedRow)), false);
        Click(w.box, CentreOf(w.list, w.list.RowArea(selectedRow)));
        Move(w.box, CentreOf(w.list, w.list.RowArea(hoverRow)), false);
    }

private slots:
    void initTestCase()
    {
        m_out = QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR));
        QVERIFY(m_out.mkpath(QStringLiteral(".")));
        QWidget probe;
        // A ratio such as 1.5 gets no suffix and so writes to the same names as 1.
        m_suffix = probe.devicePixelRatioF() >= 2.0 ? QStringLiteral("@2x") : QString();
        m_session = DefaultSession();
        // A failure here makes Qt Test skip the picture tests, which dereference the session
        // unchecked.
        QVERIFY2(m_session != nullptr, "the default skin must read");
    }

    void reminderList_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("multi-line") << static_cast<int>(Style::MultiLine) << QStringLiteral("drawn-list-multi-line");
        QTest::newRow("single-line") << static_cast<int>(Style::SingleLine) << QStringLiteral("drawn-list-single-line");
    }

    void reminderList()
    {
        QFETCH(int, style);
        QFETCH(QString, name);
        const Style listStyle = static_cast<Style>(style);
        ListWindow w(*m_session, {1100, 728}, QRect(2, 116, 1096, 588));
        std::vector<ListRecord> records = MakeRecords(240);
        records[2].title = QStringLiteral("很长的标题：") + QString(60, QChar(0x957F)) + QStringLiteral("结尾看不到");
        records[4].title = QStringLiteral("第一行显示\r\n第二行不显示");
        w.fill(DrawnListLayout::Reminders(listStyle), DrawnListLayout::PanelArea(1096, 588), std::move(records),
               listStyle);
        w.driver->Refill(1);
        pointAndSelect(w, 2, 4);
        // The thumb a little way down, hovered.
        Wheel(w.box, CentreOf(w.list, w.list.RowArea(1)), -120);
        Move(w.box, CentreOf(w.list, w.list.ThumbElement()), false);
        Move(w.box, CentreOf(w.list, w.list.RowArea(4)), false);
        // The wheel step must leave the selected record on the page; scrolled out of it, the
        // highlight would be hidden and missing from the picture.
        QVERIFY(w.list.Elements().IsElementVisible(w.list.HighlightElement()));
        save(*w.window, name);
    }

    void todayWindow()
    {
        ListWindow w(*m_session, {480, 360}, QRect(0, 0, 480, 360));
        // 14 records against the 9 rows of this layout, so there is something to scroll.
        std::vector<ListRecord> records = MakeRecords(14);
        const DrawnListLayout layout = DrawnListLayout::TodayReminders();
        w.fill(layout, DrawnListLayout::TodayArea(480, 360), std::move(records), Style::SingleLine);
        save(*w.window, QStringLiteral("drawn-list-today"));
    }
};

QTEST_MAIN(DrawnListGalleryTest)
#include "DrawnListGalleryTest.moc"
