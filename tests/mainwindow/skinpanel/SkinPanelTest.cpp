/*
 * Drives a real skin panel with simulated mouse and keyboard input and checks what reaches the
 * canvas, the session and the settings. A click on a thumbnail or a combo choice leads to an apply
 * on the session, whose applied signal the tests count, and to stored values read back through the
 * rig. The session is shared by the window and the panel, and is made anew before each test. Input
 * goes in canvas coordinates, worked out from the objects the panel has drawn.
 */
#include "DefaultSkinSession.h"
#include "WindowRig.h"

#include "mainwindow/skinpanel/SkinPanel.h"
#include "mainwindow/skinpanel/SkinPanelLayout.h"

#include "base/Clock.h"
#include "settings/SettingKeys.h"
#include "ui/AnimationBox.h"
#include "ui/SkinnedWindow.h"
#include "ui/skinfile/SkinItemNames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

namespace {

// The main window as far as a panel sees it: painted with its panel area below the
// navigation row.
struct MainWindowStandIn
{
    explicit MainWindowStandIn(SkinSession& session)
        : window(session)
    {
        window.resize(1100, 728);
        // The panel area starts at y = 116 and is 588 high, so it ends at 704, above the bottom of
        // the 728 high window.
        window.PaintSkin(QRect(0, 116, 1100, 588));
    }
    SkinnedWindow window;
};

// Middle of a canvas object in the box's own coordinates, so it can serve directly as a mouse
// position. The first thumbnail, at (80, 190) and 200 by 140, gives (180, 260).
QPoint Centre(const AnimationBox* box, int object)
{
    return {box->ObjectLeft(object) + box->ObjectWidth(object) / 2,
            box->ObjectTop(object) + box->ObjectHeight(object) / 2};
}

// Queues a left click instead of delivering it at once as QTest::mouseClick does, so it arrives
// when something next runs the event loop. The events must be on the heap, because postEvent takes
// ownership of them.
void PostClick(AnimationBox* box, QPoint at)
{
    const QPointF global = box->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(
        box,
        new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // On a release the buttons argument holds what is still pressed afterwards, hence NoButton,
    // while the button that caused the event remains the left one.
    QCoreApplication::postEvent(
        box,
        new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The default skin with two more plain backgrounds than the panel has room for.
std::unique_ptr<SkinSession> SessionWithSixBackgrounds(const SkinSession& base)
{
    SkinStore store;
    const SkinStore& from = base.Store();
    for (qsizetype i = 0; i < from.Size(); ++i) {
        const QString& name = from.Names().at(i);
        // Items are copied in their order, and only the background count is replaced, so the skin
        // announces six.
        store.Append(name, name == QStringLiteral("纯色图片数") ? QByteArray("6") : from.ItemAt(i));
    }
    for (int n = 5; n <= 6; ++n) {
        // Numbers 5 and 6 reuse the images of number 1. With real items present, a thumbnail that
        // is not drawn is explained by lack of room, not by a missing image.
        store.Append(SkinItemNames::PlainBackground(n), from.Item(SkinItemNames::PlainBackground(1)));
        store.Append(SkinItemNames::PlainThumbnail(n), from.Item(SkinItemNames::PlainThumbnail(1)));
    }
    return std::make_unique<SkinSession>(std::move(store), QString(), base.Background(), 0);
}

} // namespace

class SkinPanelTest : public QObject
{
    Q_OBJECT

private:
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 0, 0)};
    std::unique_ptr<SkinSession> m_session;

    // A panel shown in its window, with shortcuts to its controls. rig is declared before main, so
    // it is built first and destroyed last, and the services handed to the panel outlive the
    // window.
    struct Shown
    {
        explicit Shown(SkinSession& session, const Clock& clock)
            : rig(session, clock)
            , main(session)
        {
            panel = new SkinPanel(&main.window, rig.services);
            main.window.show();
            panel->show();
        }
        uitest::WindowRig rig;
        MainWindowStandIn main;
        SkinPanel* panel;

        AnimationBox* box() const { return panel->Canvas(); }
        // The controls are found by object name; if a name changes in the panel, findChild returns
        // null and the tests using it break.
        QLineEdit* transparencyBox() const { return panel->findChild<QLineEdit*>(QStringLiteral("透明度框")); }
        QComboBox* combo() const { return panel->findChild<QComboBox*>(QStringLiteral("透明度组合框")); }
        QLabel* waitLabel() const { return panel->findChild<QLabel*>(QStringLiteral("等待标签")); }
        void click(int n) const
        {
            // Press and release are delivered before this returns, so callers can check the result
            // of the choice straight away.
            QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, Centre(box(), panel->ThumbnailObject(n)));
        }
        // Replaces the box's text as a user would and confirms it with Return. Selecting the old
        // text first makes the typed keys overwrite it.
        void type(const QString& text) const
        {
            transparencyBox()->setFocus();
            transparencyBox()->selectAll();
            QTest::keyClicks(transparencyBox(), text);
            // An empty string sends no keys, so Backspace is needed to delete the selected old
            // text.
            if (text.isEmpty())
                QTest::keyClick(transparencyBox(), Qt::Key_Backspace);
            QTest::keyClick(transparencyBox(), Qt::Key_Return);
        }
    };

private slots:
    // Qt Test runs this before each test function and each data row, so a background or
    // transparency applied in one cannot carry over to the next.
    void init()
    {
        m_session = uitest::DefaultSkinSession();
        QVERIFY(m_session);
    }

    void sitsInThePanelAreaHiddenWithOneThumbnailPerBackground()
    {
        uitest::WindowRig rig(*m_session, m_clock);
        MainWindowStandIn main(*m_session);
        SkinPanel panel(&main.window, rig.services);
        // The panel leaves 2 pixels free at each side of the 1100 wide window: 1100 - 2 * 2 =
        // 1096.
        QCOMPARE(panel.geometry(), QRect(2, 116, 1096, 588));
        QVERIFY(panel.isHidden());

        const int count = m_session->Store().ItemNumber(QStringLiteral("纯色图片数"));
        QCOMPARE(count, 4);
        for (int n = 1; n <= count; ++n) {
            const int object = panel.ThumbnailObject(n);
            QVERIFY2(object != 0, qPrintable(QString::number(n)));
            QCOMPARE(panel.Canvas()->ObjectName(object), SkinPanelLayout::ThumbnailName(n));
            const QRect at(panel.Canvas()->ObjectLeft(object), panel.Canvas()->ObjectTop(object),
                           panel.Canvas()->ObjectWidth(object), panel.Canvas()->ObjectHeight(object));
            QCOMPARE(at, SkinPanelLayout::ThumbnailRect(n));
            // The frame lies under the thumbnail: a point on its rim belongs to the frame.
            const int rim = panel.Canvas()->ObjectAt(SkinPanelLayout::FrameRect(n).topLeft() + QPoint(2, 2));
            // The frames share one name, unlike the thumbnails. The point 2 pixels in from the
            // corner lies within the 10 pixel border that the thumbnail leaves uncovered.
            QCOMPARE(panel.Canvas()->ObjectName(rim), QStringLiteral("背景图片框"));
        }

        // Inside a panel-sized container the panel fills it.
        QWidget area(&main.window);
        area.setGeometry(SkinPanel::PlaceInMainWindow);
        // Declared after its parent, so it is destroyed first and the parent never deletes an
        // object that lives on the stack.
        SkinPanel inside(&area, rig.services);
        QCOMPARE(inside.geometry(), QRect(0, 0, 1096, 588));
    }

    void drawsOnlyTheThumbnailsThatFit()
    {
        auto six = SessionWithSixBackgrounds(*m_session);
        uitest::WindowRig rig(*six, m_clock);
        MainWindowStandIn main(*six);
        SkinPanel panel(&main.window, rig.services);
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(panel.ThumbnailObject(n) != 0, qPrintable(QString::number(n)));
        // ThumbnailObject answers 0 for a background that was not drawn: the fifth frame would end
        // at 1290, past the panel's 1096.
        QCOMPARE(panel.ThumbnailObject(5), 0);
        QCOMPARE(panel.ThumbnailObject(6), 0);
        QCOMPARE(panel.Canvas()->FindObject(SkinPanelLayout::ThumbnailName(5)), 0);
    }

    void pointerOverAThumbnailEmphasisesIt()
    {
        Shown shown(*m_session, m_clock);
        AnimationBox* box = shown.box();
        const int second = shown.panel->ThumbnailObject(2);
        QTest::mouseMove(box, Centre(box, second));
        // The emphasis may follow the move only after events have run, so the check is retried
        // until it holds or times out.
        QTRY_COMPARE(box->ObjectEmphasis(second), SkinPanel::ThumbnailEmphasis);
        QCOMPARE(box->ObjectEmphasis(shown.panel->ThumbnailObject(1)), 0);
        // This point is above and to the left of the first frame, which starts at (70, 180), so
        // the pointer is over no thumbnail.
        QTest::mouseMove(box, QPoint(20, 20));
        QTRY_COMPARE(box->ObjectEmphasis(second), 0);
    }

    void choosingAPlainColourStoresItAndRepaintsEveryWindow()
    {
        Shown shown(*m_session, m_clock);
        // A non-zero picture number is stored first, so the 0 found after the click shows that
        // choosing a colour resets it.
        shown.rig.settings.Write(SettingKeys::BackgroundPicture, QStringLiteral("7"));
        // See-through enough for the panel to show the new colour under the content rectangle.
        shown.type(QStringLiteral("30"));
        // These are held as QImage values, so they keep the old pixels for comparison after the
        // repaint.
        const QImage mainBefore = shown.main.window.BackgroundBox()->BackgroundImage();
        const QImage panelBefore = shown.box()->BackgroundImage();
        bool waitShownWhileApplying = false;
        // The label is hidden again by the time the click returns, so its visibility has to be
        // sampled from inside the signal. The lambda refers to locals of this test; the connection
        // goes when init() replaces the session that sends the signal.
        connect(m_session.get(), &SkinSession::applied, this,
                [&] { waitShownWhileApplying = shown.waitLabel()->isVisible(); });
        QSignalSpy applied(m_session.get(), &SkinSession::applied);

        shown.click(2);

        QCOMPARE(applied.count(), 1);
        QCOMPARE(m_session->Background(), m_session->Item(QStringLiteral("纯色图片2")));
        QCOMPARE(shown.rig.setting("pf", "cstp"), QStringLiteral("2"));
        QCOMPARE(shown.rig.setting("pf", "bjtp"), QStringLiteral("0"));
        QCOMPARE(m_session->Transparency(), 30);
        QVERIFY(waitShownWhileApplying);
        QVERIFY(shown.waitLabel()->isHidden());
        QVERIFY(!shown.panel->IsApplying());
        QVERIFY(shown.main.window.BackgroundBox()->BackgroundImage() != mainBefore);
        QVERIFY(shown.box()->BackgroundImage() != panelBefore);
    }

    void onlyALeftClickOnAThumbnailChooses()
    {
        Shown shown(*m_session, m_clock);
        QSignalSpy applied(m_session.get(), &SkinSession::applied);
        AnimationBox* box = shown.box();
        // Right button; a press on one thumbnail let go over another; the frame's rim.
        QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, Centre(box, shown.panel->ThumbnailObject(3)));
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, Centre(box, shown.panel->ThumbnailObject(3)));
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, Centre(box, shown.panel->ThumbnailObject(4)));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, SkinPanelLayout::FrameRect(3).topLeft() + QPoint(2, 2));
        QCOMPARE(applied.count(), 0);
        // An empty setting shows that none of these clicks stored a colour either.
        QVERIFY(shown.rig.setting("pf", "cstp").isEmpty());
    }

    // Rows for the test of the same name without _data. Refused input expects 10, the value
    // applied at the start of that test, while 0 is a valid entry and must not be taken for a
    // missing one.
    void transparencyBoxTakesOnlyWhatStartUpAccepts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("applied");
        // 10 is in force.
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("within") << QStringLiteral("45") << 45;
        QTest::newRow("highest") << QStringLiteral("90") << 90;
        QTest::newRow("above") << QStringLiteral("95") << 10;
        QTest::newRow("negative") << QStringLiteral("-5") << 10;
        QTest::newRow("letters") << QStringLiteral("abc") << 10;
        QTest::newRow("number then letters") << QStringLiteral("30abc") << 10;
        QTest::newRow("empty") << QString() << 10;
    }

    void transparencyBoxTakesOnlyWhatStartUpAccepts()
    {
        QFETCH(QString, typed);
        QFETCH(int, applied);
        Shown shown(*m_session, m_clock);
        m_session->Apply(m_session->Background(), 10);
        // Nothing was typed yet: the box follows a transparency applied to the session from
        // elsewhere.
        QCOMPARE(shown.transparencyBox()->text(), QStringLiteral("10"));

        shown.type(typed);
        QCOMPARE(shown.transparencyBox()->text(), QString::number(applied));
        // Confirming settles only the text, so a click follows to show that the same number is
        // applied and stored.
        shown.click(3);
        QCOMPARE(m_session->Transparency(), applied);
        QCOMPARE(shown.rig.setting("pf", "pftmd"), QString::number(applied));
        QCOMPARE(shown.transparencyBox()->text(), QString::number(applied));
    }

    void aThumbnailClickReadsTheBoxEvenWhenItWasNotConfirmed()
    {
        Shown shown(*m_session, m_clock);
        m_session->Apply(m_session->Background(), 10);
        // setText emits neither returnPressed nor editingFinished, so 95 is still in the box when
        // the click comes and the click itself has to refuse it.
        shown.transparencyBox()->setText(QStringLiteral("95"));
        shown.click(1);
        QCOMPARE(m_session->Transparency(), 10);
        QCOMPARE(shown.transparencyBox()->text(), QStringLiteral("10"));
    }

    void aComboItemSetsTheBoxStoresAndAppliesTheBackgroundInForce()
    {
        Shown shown(*m_session, m_clock);
        const QByteArray background = m_session->Item(QStringLiteral("纯色图片3"));
        m_session->Apply(background, 0);
        // Created after the Apply above, so it counts only what the combo box causes.
        QSignalSpy applied(m_session.get(), &SkinSession::applied);
        QComboBox* combo = shown.combo();
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(0), QStringLiteral("0"));
        QCOMPARE(combo->itemText(3), QStringLiteral("30"));

        // activated is the signal for a choice by the user; setCurrentIndex would not send it.
        // Index 2 stands for 20.
        emit combo->activated(2);

        QCOMPARE(applied.count(), 1);
        QCOMPARE(m_session->Transparency(), 20);
        QCOMPARE(m_session->Background(), background);
        QCOMPARE(shown.transparencyBox()->text(), QStringLiteral("20"));
        QCOMPARE(shown.rig.setting("pf", "pftmd"), QStringLiteral("20"));
        // Changing the transparency alone leaves the stored colour number unwritten.
        QVERIFY(shown.rig.setting("pf", "cstp").isEmpty());
    }

    void aSecondClickWhileApplyingIsIgnored()
    {
        Shown shown(*m_session, m_clock);
        QSignalSpy applied(m_session.get(), &SkinSession::applied);
        // Waiting in the queue, these reach the panel while the first choice lets pending
        // events run.
        PostClick(shown.box(), Centre(shown.box(), shown.panel->ThumbnailObject(3)));
        shown.click(2);
        // Had the queued click on thumbnail 3 been acted on, the count would be 2 and the stored
        // colour 3.
        QCOMPARE(applied.count(), 1);
        QCOMPARE(shown.rig.setting("pf", "cstp"), QStringLiteral("2"));
        QCOMPARE(m_session->Background(), m_session->Item(QStringLiteral("纯色图片2")));

        // Once applied, the next click counts again.
        QCoreApplication::processEvents();
        shown.click(3);
        // Two also rules out a late effect of the queued click: if it had been delivered only by
        // processEvents, this would be the third apply.
        QCOMPARE(applied.count(), 2);
        QCOMPARE(shown.rig.setting("pf", "cstp"), QStringLiteral("3"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SkinPanelTest)
#include "SkinPanelTest.moc"
