// The help window's topics and the minimised notice's "下次不再提示".
#include "DefaultSkinSession.h"
#include "WindowRig.h"

#include "base/Clock.h"

#include "settings/SettingsFile.h"
#include "ui/AnimationBox.h"
#include "ui/PictureButton.h"
#include "ui/TransparentLabel.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/MinimisedNotice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTest>

using namespace tavrin;

// The tests share one skin session and build their own windows on it. A skin applied by one test
// would still be in force for the next, so a test that changes it has to apply another before it
// ends.
class HelpWindowTest : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and passed by reference to the windows, so it has to outlive
    // them.
    std::unique_ptr<SkinSession> m_session;
    // A fixed time for the rigs, so that results do not depend on when the tests run.
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 0, 0)};

    static void clickLabel(QWidget* label)
    {
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    }

private slots:
    // When this function fails, Qt Test runs none of the tests, so they can use the session
    // without checking it.
    void initTestCase()
    {
        m_session = uitest::DefaultSkinSession();
        QVERIFY(m_session);
    }

    void opensOnTheWelcomeAndEachTopicShowsItsTextOrGuidePage()
    {
        HelpWindow help(*m_session);
        QCOMPARE(help.size(), QSize(HelpWindow::Width, HelpWindow::Height));
        QCOMPARE(help.CurrentTopic(), HelpWindow::Topic::Welcome);
        QCOMPARE(help.DescriptionLabel()->text(), HelpTopics::Html(HelpTopics::Welcome()));
        QCOMPARE(help.GuidePages().size(), 2);

        // Welcome comes last because the window already opens on it; clicked first, it would prove
        // nothing. The order also covers changes from text to page, page to page and page to text.
        const struct {
            HelpWindow::Topic topic;
            QString text;
            int page; // -1: the text is shown
        } cases[] = {
            {HelpWindow::Topic::Licence, HelpTopics::LicenceAgreement(), -1},
            {HelpWindow::Topic::Guide, {}, 0},
            {HelpWindow::Topic::Guide2, {}, 1},
            {HelpWindow::Topic::UpdateNotes, HelpTopics::UpdateNotes(), -1},
            {HelpWindow::Topic::Welcome, HelpTopics::Welcome(), -1},
        };
        // A child widget does not count as visible while its window is hidden, so the visibility
        // checks below need this.
        help.show();
        for (const auto& c : cases) {
            clickLabel(help.TopicLabel(c.topic));
            QCOMPARE(help.CurrentTopic(), c.topic);
            QCOMPARE(help.DescriptionLabel()->isVisible(), c.page < 0);
            if (c.page < 0)
                QCOMPARE(help.DescriptionLabel()->text(), HelpTopics::Html(c.text));
            // For a text topic c.page is -1 and matches neither index, so both pages must be
            // hidden. For Guide2 it is 1: page 0 hidden, page 1 shown.
            for (int page = 0; page < 2; ++page)
                QCOMPARE(help.Elements().IsElementVisible(help.GuidePages().at(page)), page == c.page);
            // Every caption is set again, and only the current one stands out.
            for (const HelpWindow::Topic topic :
                 {HelpWindow::Topic::Welcome, HelpWindow::Topic::Licence, HelpWindow::Topic::Guide,
                  HelpWindow::Topic::Guide2, HelpWindow::Topic::UpdateNotes}) {
                QCOMPARE(help.TopicLabel(topic)->text(), HelpWindow::TopicName(topic));
                QCOMPARE(help.TopicLabel(topic)->font().bold(), topic == c.topic);
            }
        }
    }

    // Both pages occupy the same rectangle, so a page is shown by changing visibility and not by
    // moving it.
    void guidePagesAreDrawnAtTheirPlaceAndSize()
    {
        HelpWindow help(*m_session);
        for (const int id : help.GuidePages()) {
            QCOMPARE(help.Elements().ElementName(id), QStringLiteral("操作指南"));
            QCOMPARE(help.Elements().ElementLeft(id), 112);
            QCOMPARE(help.Elements().ElementTop(id), 64);
            QCOMPARE(help.Elements().ElementWidth(id), 860);
            QCOMPARE(help.Elements().ElementHeight(id), 558);
        }
        const QImage first = help.BackgroundBox()->ObjectImage(help.GuidePages().at(0));
        const QImage second = help.BackgroundBox()->ObjectImage(help.GuidePages().at(1));
        QVERIFY(!first.isNull());
        // The pages share name, place and size; their pictures are what tells them apart.
        QVERIFY(first != second);
    }

    void theTextTopicsFitTheDescriptionLabel()
    {
        HelpWindow help(*m_session);
        TransparentLabel* label = help.DescriptionLabel();
        for (const QString& text : {HelpTopics::Welcome(), HelpTopics::LicenceAgreement(), HelpTopics::UpdateNotes()}) {
            // Lays the text out again in a separate document with the label's font and width,
            // which gives the height it needs. A longer text fails here once it outgrows the
            // label.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setHtml(HelpTopics::Html(text));
            // Without a width the document would not wrap its lines, and the height would come out
            // too small.
            document.setTextWidth(label->width());
            QVERIFY2(document.size().height() <= label->height(), qPrintable(QString::number(document.size().height())));
        }
        // The update notes run from newer to older, so 8.6 stands before 8.0.
        QVERIFY(HelpTopics::UpdateNotes().indexOf(QStringLiteral("8.6")) < HelpTopics::UpdateNotes().indexOf(QStringLiteral("8.0")));
    }

    void topicTextsBecomeTitledParagraphsListsAndHeadings()
    {
        QTextDocument document;
        // One sample for the different kinds of line: a title, a blank line, an indented
        // paragraph, a heading ending in a colon, two bullets and a closing line. The <b> is there
        // to be shown as text, so it must be escaped and not taken as markup.
        document.setHtml(HelpTopics::Html(QStringLiteral("标题\n\n    一段话 <b>\n要点：\n  ● 一\n  ● 二\n结尾")));
        // Finds the block by the position of the text's first occurrence. A search text must
        // therefore not appear earlier in the sample: 一 would land in the paragraph 一段话, while 二
        // occurs once.
        const auto blockOf = [&document](const char16_t* text) {
            return document.findBlock(static_cast<int>(document.toPlainText().indexOf(QString::fromUtf16(text))));
        };
        const auto bold = [](const QTextBlock& block) {
            // Looks at the first fragment only, which is enough for a line in a single style.
            return block.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
        };
        QCOMPARE(blockOf(u"标题").text(), QStringLiteral("标题"));
        QVERIFY(bold(blockOf(u"标题")));
        const QTextBlock paragraph = blockOf(u"一段话");
        QCOMPARE(paragraph.text(), QStringLiteral("一段话 <b>"));
        QVERIFY(!bold(paragraph));
        QCOMPARE(paragraph.blockFormat().textIndent(), 30.0);
        QCOMPARE(paragraph.blockFormat().topMargin(), 10.0);
        QVERIFY(bold(blockOf(u"要点")));
        QVERIFY(blockOf(u"二").textList());
        // A count of 2 means both bullets belong to one list and did not become two lists of one.
        QCOMPARE(blockOf(u"二").textList()->count(), 2);
        // An ordinary line after the bullets ends the list.
        QVERIFY(!blockOf(u"结尾").textList());
    }

    void aSkinChangeKeepsTheGuidePageOfTheCurrentTopic()
    {
        HelpWindow help(*m_session);
        help.show();
        help.ShowTopic(HelpWindow::Topic::Guide2);
        // Applied while the window is open, so the window has to take on the new skin and still
        // show the second page.
        m_session->Apply(m_session->Item(QStringLiteral("纯色图片2")), 20);
        QCOMPARE(help.CurrentTopic(), HelpWindow::Topic::Guide2);
        // Still two: the skin change must not add pages to those already there.
        QCOMPARE(help.GuidePages().size(), 2);
        QVERIFY(!help.Elements().IsElementVisible(help.GuidePages().at(0)));
        QVERIFY(help.Elements().IsElementVisible(help.GuidePages().at(1)));
        QVERIFY(!help.DescriptionLabel()->isVisible());
        // The session is shared, so the skin used above is replaced before the following tests.
        m_session->Apply(m_session->Item(QStringLiteral("纯色图片1")), 0);
    }

    void doNotShowAgainIsToggledByTheBoxAndItsLabelAndStored()
    {
        // The notice works on the rig's services; the checks read the same rig's file and
        // settings.
        uitest::WindowRig rig(*m_session, m_clock);
        SettingsFile& settings = rig.file;
        MinimisedNotice notice(rig.services);
        notice.show();
        QSignalSpy changed(&rig.settings, &LiveSettings::changed);
        QVERIFY(!notice.DoNotShowAgain());

        QTest::mouseClick(notice.CheckBox(), Qt::LeftButton);
        QVERIFY(notice.DoNotShowAgain());
        QCOMPARE(settings.ReadSetting(QStringLiteral("xxtips"), QStringLiteral("zxhtips")), QStringLiteral("1"));
        // The label toggles just as the box does, so this second click takes the tick away again.
        clickLabel(notice.CheckLabel());
        QVERIFY(!notice.DoNotShowAgain());
        QCOMPARE(settings.ReadSetting(QStringLiteral("xxtips"), QStringLiteral("zxhtips")), QStringLiteral("0"));
        // One notification for each of the two toggles. The count is read before the file is
        // written directly below.
        QCOMPARE(changed.count(), 2);

        // A notice opened while the flag is set shows it ticked.
        settings.WriteSetting(QStringLiteral("xxtips"), QStringLiteral("zxhtips"), QStringLiteral("1"));
        // The flag was written straight to the file, so a new notice has to read it as it is
        // created.
        MinimisedNotice again(rig.services);
        QVERIFY(again.DoNotShowAgain());
    }

    // The label that saw the press gets the release wherever the pointer is by then.
    void labelsClickOnlyWhenTheReleaseIsOnThem()
    {
        // Both events go straight to the label, with positions relative to it. The release can
        // thus lie outside the label, as it does when the pointer is dragged away with the button
        // held.
        const auto pressAndReleaseAt = [](QWidget* label, QPoint release) {
            QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(label, Qt::LeftButton, {}, release);
        };
        HelpWindow help(*m_session);
        help.show();
        TransparentLabel* licence = help.TopicLabel(HelpWindow::Topic::Licence);
        // 40 beyond the right edge, so no click; the second try, 2 inside the edge, is one. The
        // topic staying on Welcome in between shows that the first had no effect.
        pressAndReleaseAt(licence, QPoint(licence->width() + 40, 5));
        QCOMPARE(help.CurrentTopic(), HelpWindow::Topic::Welcome);
        pressAndReleaseAt(licence, QPoint(licence->width() - 2, 5));
        QCOMPARE(help.CurrentTopic(), HelpWindow::Topic::Licence);

        uitest::WindowRig rig(*m_session, m_clock);
        MinimisedNotice notice(rig.services);
        notice.show();
        // 30 above the label, so the tick must stay off.
        pressAndReleaseAt(notice.CheckLabel(), QPoint(5, -30));
        QVERIFY(!notice.DoNotShowAgain());
        pressAndReleaseAt(notice.CheckLabel(), QPoint(6, 6));
        QVERIFY(notice.DoNotShowAgain());
    }

    void theNoticeClosesByEitherButton()
    {
        uitest::WindowRig rig(*m_session, m_clock);
        for (const bool ok : {true, false}) {
            // A new notice for each button, since the click closes it.
            MinimisedNotice notice(rig.services);
            notice.show();
            QTest::mouseClick(ok ? notice.OkButton() : notice.CloseButton(), Qt::LeftButton);
            QVERIFY(!notice.isVisible());
        }
        MinimisedNotice notice(rig.services);
        // The button is 30 × 18 and keeps 3 from the top and right edges, hence the width less 30
        // and less 3.
        QCOMPARE(notice.CloseButton()->geometry(), QRect(MinimisedNotice::Width - 30 - 3, 3, 30, 18));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
