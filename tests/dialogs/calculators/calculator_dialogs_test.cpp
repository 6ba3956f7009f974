/*
 * Runs both calculator test classes inside one QApplication and ORs their qExec results, so a
 * failure in either class gives a nonzero exit status.
 */
#include "dialog_tests.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        FunCalTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        GeoLineTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
