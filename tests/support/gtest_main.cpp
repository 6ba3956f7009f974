#include <gtest/gtest.h>

#include <clocale>

// Every Qt program takes its C library locale from the environment when its application
// object starts; the tests do the same, so that a run under a comma-decimal locale checks
// what users of such a locale get.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
