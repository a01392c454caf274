/*
 * Runs four test runners in turn under one QApplication; OR-ing their results keeps a failure
 * without stopping later ones.
 */
#include "ListTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed |= RunDrawnListTest(argc, argv);
    failed |= RunDrawnListDriverTest(argc, argv);
    failed |= RunDrawnListLayoutTest(argc, argv);
    failed |= RunDrawnListAccessibleTest(argc, argv);
    return failed;
}
