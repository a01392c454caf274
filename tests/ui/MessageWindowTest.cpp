// ShowMessage and AskConfirm: wrapping and placing the texts, and the answers.
#include "DefaultSkinSession.h"

#include "ui/AnimationBox.h"
#include "ui/ProgramFont.h"
#include "ui/help/ConfirmWindow.h"
#include "ui/help/MessageWindow.h"
#include "ui/help/ProgramMessages.h"
#include "ui/help/TextWrap.h"

#include <QFontMetrics>
#include <QTest>
#include <QTimer>

using namespace tavrin;

namespace {

// Has to be the font the message window draws with. The tests wrap the text themselves and compare
// the result with the window's, and another font would break the lines elsewhere.
QFont MessageFont()
{
    return ProgramFont::Make(QStringLiteral("宋体"), 11);
}

// Needs at least three lines at the wrap width and has no line breaks of its own, so a break found
// in the shown text comes from wrapping. It mixes Chinese with Latin words and blanks.
const QString LongMessage = QStringLiteral(
    "数据库文件 tx6.dat 无法打开。请检查程序主目录中的 data 文件夹是否存在、是否可以写入，"
    "以及磁盘空间是否足够；如果文件已经损坏，可以在“备份数据”中从最近的备份恢复，"
    "恢复之前请先关闭其他正在使用这些文件的程序。");

// Presses and releases an element as the pointer would.
void Click(MessageWindow& window, const QString& element)
{
    // Emits the box's signals directly, so the window need not be exposed and no position is
    // looked up. The element must exist by name; a failed check leaves this helper but not the
    // test that called it.
    const int id = window.Element(element);
    QVERIFY2(id > 0, qPrintable(element));
    emit window.BackgroundBox()->objectPressed(id, Qt::LeftButton);
    emit window.BackgroundBox()->objectReleased(id, Qt::LeftButton);
}

} // namespace

// ShowMessage and AskConfirm return only after their window has closed. Tests of them therefore
// connect to opened first and answer from a zero timer, which runs while the call is waiting. The
// other tests open a window object directly, with nothing waiting.
class MessageWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> m_session;

private slots:
    void initTestCase()
    {
        m_session = uitest::DefaultSkinSession();
        QVERIFY(m_session);
    }

    void wrapsAtTheBoxWidthAndAtTheTextsOwnBreaks()
    {
        const QFont font = MessageFont();
        const QStringList lines = TextWrap::Lines(LongMessage, font, MessageWindow::WrapWidth);
        QVERIFY(lines.size() >= 3);
        const QFontMetrics metrics(font);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= MessageWindow::WrapWidth, qPrintable(line));
        // Nothing is lost but the blanks at the breaks.
        QCOMPARE(QString(lines.join(QString())).remove(u' '), QString(LongMessage).remove(u' '));

        // A carriage return with its line feed counts as one break, while two line feeds leave an
        // empty line between them.
        QCOMPARE(TextWrap::Lines(QStringLiteral("一\r\n二\n\n三"), font, 400),
                 (QStringList{QStringLiteral("一"), QStringLiteral("二"), QString(), QStringLiteral("三")}));
        // An empty text gives no lines at all, not one empty line.
        QVERIFY(TextWrap::Lines(QString(), font, 400).isEmpty());
        // An English sentence breaks between words.
        const QStringList words = TextWrap::Lines(QStringLiteral("the quick brown fox jumps over the lazy dog"), font, 120);
        for (const QString& line : words)
            QVERIFY2(!line.startsWith(u' ') && !line.endsWith(u' '), qPrintable(line));
        // Joining with single blanks restores the sentence, so each break used up exactly one
        // blank and no word was split.
        QCOMPARE(words.join(u' '), QStringLiteral("the quick brown fox jumps over the lazy dog"));
    }

    void aLongMessageIsWrappedAndCentredAsABlock()
    {
        MessageWindow window(*m_session);
        window.Open(LongMessage, {});
        const DrawnElementSet& set = window.Elements();
        const int message = window.Element(QStringLiteral("提示内容"));
        // The window must show the same wrapping as the helper gives for this font and width.
        QCOMPARE(set.ElementText(message), TextWrap::Wrapped(LongMessage, MessageFont(), MessageWindow::WrapWidth));
        QVERIFY(set.ElementText(message).contains(QStringLiteral("\r\n")));
        const int width = set.ElementWidth(message);
        const int height = set.ElementHeight(message);
        QCOMPARE(set.ElementLeft(message), (MessageWindow::Width - width) / 2);
        // Vertically the block is centred in the window's height less 74 and then moved down by
        // 20, which is 50 - 30. A message 20 higher therefore starts 10 further up.
        QCOMPARE(set.ElementTop(message), (MessageWindow::Height - height - 74) / 2 + 50 - 30);
        QVERIFY(width <= MessageWindow::WrapWidth);
    }

    void theTitleIsItsFirstLineOrTiShiWhenEmpty()
    {
        MessageWindow window(*m_session);
        window.Open(QStringLiteral("已保存"), {});
        const int title = window.Element(QStringLiteral("提示标题"));
        // An empty title is replaced by 提示：, so the title line is not left blank.
        QCOMPARE(window.Elements().ElementText(title), QStringLiteral("提示："));
        QCOMPARE(window.Elements().ElementLeft(title), 28);
        QCOMPARE(window.Elements().ElementTop(title), 8);

        // Opening the same window again replaces the texts. The second line of a title is dropped,
        // not wrapped or drawn below. The element is looked up again by name, so the test does not
        // rely on its id staying the same.
        window.Open(QStringLiteral("已保存"), QStringLiteral("备份：\n第二行不显示"));
        QCOMPARE(window.Elements().ElementText(window.Element(QStringLiteral("提示标题"))), QStringLiteral("备份："));
    }

    void closingEmptiesTheTextsWhicheverButtonClosedIt()
    {
        for (const QString& button : {QStringLiteral("确定按钮"), QStringLiteral("关闭按钮")}) {
            MessageWindow window(*m_session);
            window.Open(QStringLiteral("提醒已保存。"), QStringLiteral("添加："));
            window.show();
            // The drawn message is what a screen reader reads of the window.
            QCOMPARE(window.accessibleDescription(), QStringLiteral("提醒已保存。"));
            QVERIFY(window.Element(QStringLiteral("确定按钮")) > 0);
            // With a single button OK stands at 196; the confirmation puts its two buttons on
            // either side of this place.
            QCOMPARE(window.Elements().ElementLeft(window.Element(QStringLiteral("确定按钮"))), 196);
            Click(window, button);
            QVERIFY(!window.isVisible());
            QVERIFY(window.accessibleDescription().isEmpty());
            // The texts are gone after closing, so a caller that needs them has to read them while
            // the window is open.
            QVERIFY(window.Text().isEmpty());
            QVERIFY(window.Title().isEmpty());
            // A plain message has no yes: the answer stays 0 even when OK closed it.
            QCOMPARE(window.Answer(), 0);
        }
    }

    void confirmationAnswersYesOnlyForOk()
    {
        const struct {
            const char* button;
            bool yes;
        } cases[] = {{"确定按钮", true}, {"取消按钮", false}, {"关闭按钮", false}};
        for (const auto& c : cases) {
            ProgramMessages messages(*m_session);
            // The entry is captured by reference, which works because AskConfirm below does not
            // return until the window has closed, still within this turn of the loop. The timer
            // belongs to the window, so it is dropped if the window is destroyed first.
            connect(&messages, &ProgramMessages::opened, this, [&c](MessageWindow* window) {
                QTimer::singleShot(0, window, [window, &c] { Click(*window, QString::fromUtf8(c.button)); });
            });
            QCOMPARE(messages.AskConfirm(QStringLiteral("是否真的要删除选中的提醒？")), c.yes);
            // No window is still counted as open once the answer has been returned.
            QCOMPARE(messages.OpenCount(), 0);
        }
    }

    void keysAnswerAsTheButtonsDo_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        // The message rows expect false throughout, since ShowMessage gives no answer; what they
        // test is that the key closes the window.
        QTest::newRow("message, Return") << false << int(Qt::Key_Return) << false;
        QTest::newRow("message, Enter") << false << int(Qt::Key_Enter) << false;
        QTest::newRow("message, Escape") << false << int(Qt::Key_Escape) << false;
        QTest::newRow("confirmation, Return") << true << int(Qt::Key_Return) << true;
        QTest::newRow("confirmation, Enter") << true << int(Qt::Key_Enter) << true;
        QTest::newRow("confirmation, Escape") << true << int(Qt::Key_Escape) << false;
    }

    void keysAnswerAsTheButtonsDo()
    {
        QFETCH(bool, confirm);
        QFETCH(int, key);
        QFETCH(bool, yes);
        ProgramMessages messages(*m_session);
        bool openAfterOtherKey = false;
        connect(&messages, &ProgramMessages::opened, this, [&](MessageWindow* window) {
            QTimer::singleShot(0, window, [&, window] {
                // Space is sent first to show that other keys leave the window open. The result is
                // kept in a variable and checked after the call, because a failed check in here
                // would leave only the lambda.
                QTest::keyClick(window, Qt::Key_Space);
                openAfterOtherKey = window->isVisible();
                QTest::keyClick(window, Qt::Key(key));
            });
        });
        const QString text = QStringLiteral("是否真的要关闭退出？");
        // The comma expression shows the message and then yields false, so both kinds of window
        // can share the comparison below.
        const bool answer = confirm ? messages.AskConfirm(text) : (messages.ShowMessage(text), false);
        QVERIFY2(openAfterOtherKey, "only Return, Enter and Escape answer");
        QCOMPARE(answer, yes);
        QCOMPARE(messages.OpenCount(), 0);
    }

    // Uses real mouse events, because the helper that emits signals skips the search for the
    // object under the pointer, which is what matters here.
    void aPressThatBeganOffOkDoesNotAnswerYes()
    {
        ConfirmWindow window(*m_session);
        window.Open(QStringLiteral("是否真的要关闭退出？"), {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AnimationBox* box = window.BackgroundBox();
        const DrawnElementSet& set = window.Elements();
        const int ok = window.Element(QStringLiteral("确定按钮"));
        const QPoint onOk(set.ElementLeft(ok) + 30, set.ElementTop(ok) + 12);
        const QPoint body(60, 160);
        // Confirms that the point chosen from the button's corner really hits OK, so a missing
        // answer below cannot be due to a bad position.
        QCOMPARE(box->ObjectAt(onOk), ok);

        QTest::mouseMove(box, body);
        QTest::mousePress(box, Qt::LeftButton, {}, body);
        QTest::mouseMove(box, onOk);
        // The button is released on OK, but the press was on the window's body, so this is not a
        // click and the window stays open.
        QTest::mouseRelease(box, Qt::LeftButton, {}, onOk);
        QVERIFY(window.isVisible());
        QCOMPARE(window.Answer(), 0);

        // A full click at the same point does answer, which shows that the earlier release was
        // ignored because of where the press began.
        QTest::mouseClick(box, Qt::LeftButton, {}, onOk);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.Answer(), 1);
    }

    void theNoteIsARedLineUnderTheMessageOnlyWhenGiven()
    {
        ConfirmWindow window(*m_session);
        window.Open(QStringLiteral("是否真的要关闭退出？"), {}, QStringLiteral("退出后不再提醒！"));
        const DrawnElementSet& set = window.Elements();
        const int message = window.Element(QStringLiteral("提示内容"));
        const int note = window.Element(QStringLiteral("提示内容1"));
        QVERIFY(set.IsElementVisible(note));
        QCOMPARE(set.ElementText(note), QStringLiteral("退出后不再提醒！"));
        // The note follows the message's measured height, so a message of several lines pushes it
        // down.
        QCOMPARE(set.ElementTop(note), set.ElementTop(message) + set.ElementHeight(message) + ConfirmWindow::NoteGap);
        QCOMPARE(set.ElementLeft(note), (MessageWindow::Width - set.ElementWidth(note)) / 2);
        // The buttons are 90 apart, and 196, the place of a lone OK, is exactly halfway between
        // 151 and 241.
        QCOMPARE(window.Elements().ElementLeft(window.Element(QStringLiteral("确定按钮"))), 151);
        QCOMPARE(window.Elements().ElementLeft(window.Element(QStringLiteral("取消按钮"))), 241);

        // The window is used again, so a note left from the first opening has to be hidden when
        // none is given.
        window.Open(QStringLiteral("是否真的要关闭退出？"), {}, {});
        QVERIFY(!window.Elements().IsElementVisible(window.Element(QStringLiteral("提示内容1"))));
    }

    void showMessageReturnsWhenTheWindowCloses()
    {
        ProgramMessages messages(*m_session);
        QString shown;
        connect(&messages, &ProgramMessages::opened, this, [&shown](MessageWindow* window) {
            shown = window->Text();
            QVERIFY(window->isModal());
            QTimer::singleShot(0, window, [window] { Click(*window, QStringLiteral("确定按钮")); });
        });
        // The sink is a callable that other code can be given to report texts. Calling it goes the
        // same way as a message: opened is emitted, and the call returns once the window is
        // closed.
        messages.MessageSink()(QStringLiteral("创建提醒数据失败！"));
        QCOMPARE(shown, QStringLiteral("创建提醒数据失败！"));
        QCOMPARE(messages.OpenCount(), 0);
    }

    // The second message is opened from inside the first one's wait, so the calls are nested and
    // the inner one must return first.
    void aSecondMessageWaitsOnTopOfTheFirst()
    {
        ProgramMessages messages(*m_session);
        QStringList order;
        int opened = 0;
        connect(&messages, &ProgramMessages::opened, this, [&](MessageWindow* window) {
            ++opened;
            if (opened == 1) {
                // While the first waits, a second one arrives and is answered first.
                QTimer::singleShot(0, window, [&messages, &order, window] {
                    // Waits here until the second window closes. Its own opened signal finds the
                    // counter at 2 and takes the other branch, which clicks OK; only then is the
                    // first window answered.
                    messages.ShowMessage(QStringLiteral("第二条"));
                    order << QStringLiteral("second closed");
                    Click(*window, QStringLiteral("确定按钮"));
                });
            } else {
                // The first window is still open beneath the second.
                QCOMPARE(messages.OpenCount(), 2);
                QTimer::singleShot(0, window, [window] { Click(*window, QStringLiteral("确定按钮")); });
            }
        });
        messages.ShowMessage(QStringLiteral("第一条"));
        order << QStringLiteral("first closed");
        // The second finishes first, because the first call could not return while the timer
        // routine was still running inside it.
        QCOMPARE(order, (QStringList{QStringLiteral("second closed"), QStringLiteral("first closed")}));
    }

    void closeAllEndsEveryWaitingWindowWithNo()
    {
        ProgramMessages messages(*m_session);
        connect(&messages, &ProgramMessages::opened, this,
                [&messages](MessageWindow* window) { QTimer::singleShot(0, window, [&messages] { messages.CloseAll(); }); });
        // CloseAll runs during this wait and ends it. No button was chosen, and that counts as no.
        QVERIFY(!messages.AskConfirm(QStringLiteral("是否真的要关闭退出？")));
        QCOMPARE(messages.OpenCount(), 0);
    }
};

QTEST_MAIN(MessageWindowTest)
#include "MessageWindowTest.moc"
