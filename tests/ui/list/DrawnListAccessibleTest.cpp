// What a screen reader finds on a canvas with a drawn list: one list item per shown row,
// read as the row's texts, following scrolling, selection and rebuilding.
#include "FilledList.h"
#include "ListTests.h"

#include "ui/list/DrawnListAccessible.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Style = DrawnListLayout::Style;

struct ReadList : FilledList
{
    ReadList(int count, Style style)
        : FilledList(count, style)
    {
        box.show();
    }

    QAccessibleInterface* reader() { return QAccessible::queryAccessibleInterface(&box); }

    // The names of the list items, in order.
    QStringList items()
    {
        QStringList names;
        QAccessibleInterface* canvas = reader();
        for (int i = 0; i < canvas->childCount(); ++i) {
            QAccessibleInterface* child = canvas->child(i);
            if (child->role() == QAccessible::ListItem)
                names << child->text(QAccessible::Name);
        }
        return names;
    }

    QString textsOf(int record)
    {
        const ListRecord& r = rows.Records()[static_cast<size_t>(record - 1)];
        return QStringList{r.date, r.time, r.mode, r.type, r.title}.join(QLatin1Char(' '));
    }
};

} // namespace

class DrawnListAccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DrawnListAccessible::Install(); }

    void theShownRowsAreListItemsReadAsTheirTexts()
    {
        ReadList r(30, Style::SingleLine);
        QAccessibleInterface* canvas = r.reader();
        QVERIFY(canvas);
        QCOMPARE(canvas->role(), QAccessible::List);
        QCOMPARE(canvas->childCount(), 19);
        QStringList expected;
        for (int record = 1; record <= 19; ++record)
            expected << r.textsOf(record);
        QCOMPARE(r.items(), expected);

        // Each item knows its place, its parent and where it is on the screen.
        for (const int index : {0, 7, 18}) {
            QAccessibleInterface* item = canvas->child(index);
            QCOMPARE(canvas->indexOfChild(item), index);
            QCOMPARE(item->parent(), canvas);
            QVERIFY(item->isValid());
            const QPoint centre = r.box.mapToGlobal(CentreOf(r.list, r.list.RowArea(index + 1)));
            QVERIFY(item->rect().contains(centre));
            QCOMPARE(canvas->childAt(centre.x(), centre.y()), item);
        }
        // The same row is the same item when asked again.
        QCOMPARE(canvas->child(3), canvas->child(3));
    }

    void itemsFollowScrollingSelectionAndShorterLists()
    {
        ReadList r(30, Style::MultiLine);
        r.driver.Refill(25);
        const int perPage = r.list.RowsPerPage();
        QStringList items = r.items();
        QCOMPARE(items.size(), perPage);
        // The last page starts at record 21.
        const int first = r.list.ScrollPosition();
        QCOMPARE(first, 30 - perPage + 1);
        QVERIFY2(items.first().startsWith(r.rows.Records()[static_cast<size_t>(first - 1)].title), qPrintable(items.first()));

        r.list.SetSelectedId(r.rows.Records()[26].id);
        r.list.PlaceSelection();
        QAccessibleInterface* canvas = r.reader();
        for (int i = 0; i < canvas->childCount(); ++i)
            QCOMPARE(canvas->child(i)->state().selected, i == 27 - first);

        // Fewer records than rows: only the filled rows are items.
        r.rows.Records().resize(3);
        r.driver.Refill(1);
        QCOMPARE(r.items().size(), 3);
        QVERIFY(r.items().last().contains(r.rows.Records()[2].title));

        // A hidden list is not showing.
        r.box.hide();
        QVERIFY(canvas->child(0)->state().invisible);
    }

    void aCanvasWithoutAListHasNoItems()
    {
        AnimationBox plain;
        auto* label = new QLabel(QStringLiteral("标签"), &plain);
        Q_UNUSED(label);
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&plain);
        QVERIFY(canvas);
        QCOMPARE(canvas->role(), QAccessible::Client);
        QCOMPARE(canvas->childCount(), 1);

        // A list destroyed on its canvas takes its items with it; a rebuilt one brings them back.
        ReadList r(5, Style::SingleLine);
        QAccessibleInterface* listed = r.reader();
        QAccessibleInterface* item = listed->child(0);
        r.list.DestroyList();
        QCOMPARE(listed->childCount(), 0);
        QCOMPARE(listed->role(), QAccessible::Client);
        QVERIFY(!item->isValid());
        DrawnListLayout::Reminders(Style::SingleLine).Build(r.list, &r.box, DrawnListLayout::PanelArea(1096, 588), 9);
        r.list.ClearRows();
        r.driver.Refill(1);
        QCOMPARE(r.items().size(), 5);
        QVERIFY(item->isValid());
    }
};

int RunDrawnListAccessibleTest(int argc, char** argv)
{
    DrawnListAccessibleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrawnListAccessibleTest.moc"
