#include <QGuiApplication>

#include <gtest/gtest.h>

// For units that paint text or images: a GUI application on the offscreen platform (its
// constructor also takes the C library locale from the environment, as the program does).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
