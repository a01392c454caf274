// The date boxes in both shapes: where the boxes and their labels sit, what they accept,
// their normalisation, and the calendar button.
#include "base/Clock.h"
#include "ui/DateBoxGroup.h"
#include "ui/PictureButton.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

namespace {

// The texts come in the order of the child list, not by position on screen, so the expected lists
// depend on the order in which the labels are created.
QStringList LabelTexts(const QWidget& group)
{
    QStringList texts;
    for (const TransparentLabel* label : group.findChildren<TransparentLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class DateBoxGroupTest : public QObject
{
    Q_OBJECT

private:
    // Year 2024 and month 3 of this moment replace a year or month that is out of range, so the
    // expected values below depend on it.
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 30, 0)};

private slots:
    void theReminderShapeHasFramedDigitBoxesDashesAndTheButton()
    {
        DateBoxGroup group(m_clock);
        QCOMPARE(group.size(), QSize(128, DateBoxGroup::Height));
        // The places add up from the left: 40 for the year and a gap of 8 give 48, then 26 + 8
        // gives 82. The day box ends at 108, and the button follows after 4 more pixels at 112.
        QCOMPARE(group.YearBox()->geometry(), QRect(0, 0, 40, 21));
        QCOMPARE(group.MonthBox()->geometry(), QRect(48, 0, 26, 21));
        QCOMPARE(group.DayBox()->geometry(), QRect(82, 0, 26, 21));
        QVERIFY(group.YearBox()->hasFrame());
        QCOMPARE(LabelTexts(group), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));
        QVERIFY(group.CalendarButton());
        QCOMPARE(group.CalendarButton()->geometry(), QRect(112, 3, 15, 15));
        QCOMPARE(group.CalendarButton()->objectName(), QStringLiteral("月历下拉按钮"));

        // Digits only; leaving a box normalises the group.
        QTest::keyClicks(group.MonthBox(), QStringLiteral("1x3"));
        // The x is refused as it is typed, which leaves 13: digits, but no month.
        QCOMPARE(group.MonthBox()->text(), QStringLiteral("13"));
        group.show();
        QSignalSpy normalised(&group, &DateBoxGroup::normalised);
        // The event is sent straight to the box, so the result doesn't depend on the test window
        // holding the keyboard focus.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(group.MonthBox(), &out);
        QCOMPARE(normalised.size(), 1);
        // 13 is past 12, so the clock's month 3 takes its place, padded to two digits.
        QCOMPARE(group.MonthBox()->text(), QStringLiteral("03"));

        QSignalSpy asked(&group, &DateBoxGroup::calendarRequested);
        group.CalendarButton()->click();
        QCOMPARE(asked.size(), 1);
    }

    void theFrameShapeSitsAtTheEditorsPlacesWithItsLabels()
    {
        // The frame is declared before the group, so the group is destroyed first. The other way
        // round, the frame would delete a child that lives on the stack.
        ShapeBox frame;
        frame.resize(160, 22);
        DateBoxGroup group(m_clock,
                           {QStringLiteral("y"), QStringLiteral("m"), QStringLiteral("d"), 3, 58, 97,
                            QStringLiteral("月历下拉按钮1"), QRect(142, 4, 15, 15)},
                           &frame);
        QCOMPARE(group.geometry(), frame.rect());
        // The left edges 3, 58 and 97 are those passed to the constructor. All three boxes start
        // at y 1 and are 20 high inside the 22 high frame.
        QCOMPARE(group.YearBox()->geometry(), QRect(3, 1, 36, 20));
        QCOMPARE(group.MonthBox()->geometry(), QRect(58, 1, 20, 20));
        QCOMPARE(group.DayBox()->geometry(), QRect(97, 1, 20, 20));
        QCOMPARE(group.YearBox()->objectName(), QStringLiteral("y"));
        QVERIFY(!group.DayBox()->hasFrame());
        QCOMPARE(group.YearBox()->maxLength(), 4);
        QCOMPARE(group.MonthBox()->maxLength(), 2);
        QCOMPARE(LabelTexts(group), (QStringList{QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")}));
        const QList<TransparentLabel*> labels = group.findChildren<TransparentLabel*>();
        // Each label starts one pixel after its box ends: 3 + 36 + 1 = 40, 58 + 20 + 1 = 79 and 97
        // + 20 + 1 = 118.
        QCOMPARE(labels[0]->geometry(), QRect(40, 1, 14, 20));
        QCOMPARE(labels[1]->geometry(), QRect(79, 1, 14, 20));
        QCOMPARE(labels[2]->geometry(), QRect(118, 1, 14, 20));
        QCOMPARE(group.CalendarButton()->geometry(), QRect(142, 4, 15, 15));
        QCOMPARE(frame.findChild<PictureButton*>(QStringLiteral("月历下拉按钮1")), group.CalendarButton());

        // Without a button name there is no button.
        ShapeBox birthday;
        birthday.resize(187, 22);
        DateBoxGroup plain(m_clock, {QStringLiteral("y"), QStringLiteral("m"), QStringLiteral("d"), 3, 70, 120, {}, {}},
                           &birthday);
        QVERIFY(!plain.CalendarButton());
        plain.SetCalendarButtonShown(true);
        // There is no button to show, so the call before this must leave the boxes alone: the day
        // box is still at 120.
        QCOMPARE(plain.DayBox()->geometry(), QRect(120, 1, 20, 20));
    }

    // Each row holds year, month and day as typed and as they must read afterwards. A day is cut
    // to the length of its month, so 31 February 2012 becomes the 29th of a leap year. An empty
    // day in April gives 30, the last of the month and not the clock's 5.
    void normalising_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a day past February's end") << QStringList{"2012", "2", "31"} << QStringList{"2012", "02", "29"};
        QTest::newRow("a year out of range") << QStringList{"1800", "7", "4"} << QStringList{"2024", "07", "04"};
        // The month is settled before the day: 13 turns into March, which has a 30th, so the day
        // stays.
        QTest::newRow("a month out of range") << QStringList{"2023", "13", "30"} << QStringList{"2023", "03", "30"};
        QTest::newRow("an empty day") << QStringList{"2023", "04", ""} << QStringList{"2023", "04", "30"};
        QTest::newRow("already right") << QStringList{"2049", "12", "31"} << QStringList{"2049", "12", "31"};
    }

    void normalising()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        ShapeBox frame;
        frame.resize(187, 22);
        DateBoxGroup group(m_clock, {QStringLiteral("y"), QStringLiteral("m"), QStringLiteral("d"), 3, 70, 120, {}, {}},
                           &frame);
        group.SetFields({typed[0], typed[1], typed[2]});
        // This call also rewrites the three boxes, so it must come before their texts are read.
        const DateTime date = group.NormalisedDate();
        QCOMPARE((QStringList{group.YearBox()->text(), group.MonthBox()->text(), group.DayBox()->text()}), shown);
        QCOMPARE(date, DateTime::fromParts(shown[0].toInt(), shown[1].toInt(), shown[2].toInt()));

        // The group has no boxes for the time of day, so 4:05:06 leaves no trace in the fields.
        group.SetDate(DateTime::fromParts(2001, 2, 3, 4, 5, 6));
        QCOMPARE(group.Fields(), (DateFields{"2001", "02", "03"}));
    }
};

QTEST_MAIN(DateBoxGroupTest)
#include "DateBoxGroupTest.moc"
