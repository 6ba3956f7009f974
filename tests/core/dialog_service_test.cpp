/*
 * A table of a typed file name, the chosen dialog filter and the expected result, run through
 * WithFilterSuffix. A name with no extension gets the extension of the filter's first pattern. An
 * extension already typed is kept, even when the filter lists another. The wildcard filters, an
 * empty filter and an empty (cancelled) name leave the text unchanged.
 */
#include "core/dialog_service.h"

#include <gtest/gtest.h>

namespace {

struct SuffixCase {
    const char* name;
    const char* typed;
    const char* filter;
    const char* returned;
};

class FilterSuffix : public ::testing::TestWithParam<SuffixCase> {};

// One row runs per test instance, named after SuffixCase::name.
TEST_P(FilterSuffix, NameWithoutExtensionGetsTheChosenOne) {
    const SuffixCase& c = GetParam();
    EXPECT_EQ(WithFilterSuffix(QString::fromUtf8(c.typed), QString::fromUtf8(c.filter)),
              QString::fromUtf8(c.returned));
}

// DotInFolderOnly shows that only the last path part is searched for an extension. FirstOfSeveral
// shows that the first pattern wins, giving ".jpg".
INSTANTIATE_TEST_SUITE_P(
    DialogService, FilterSuffix,
    ::testing::Values(
        SuffixCase{"Markup", "/home/u/mydoc", "XML 函数文件 (*.krx)", "/home/u/mydoc.krx"},
        SuffixCase{"Plain", "/home/u/mydoc", "函数文件 (*.kr)", "/home/u/mydoc.kr"},
        SuffixCase{"FirstOfSeveral", "/tmp/p", "JPEG 图像 (*.jpg *.jpeg *.jfif)", "/tmp/p.jpg"},
        SuffixCase{"DotInFolderOnly", "/tmp/v1.2/mydoc", "XML 函数文件 (*.krx)",
                   "/tmp/v1.2/mydoc.krx"},
        SuffixCase{"OwnExtensionKept", "/tmp/mydoc.kr", "XML 函数文件 (*.krx)", "/tmp/mydoc.kr"},
        SuffixCase{"UnknownExtensionKept", "/tmp/p.xyz", "PNG 图像 (*.png)", "/tmp/p.xyz"},
        SuffixCase{"AllFiles", "/tmp/mydoc", "所有文件 (*)", "/tmp/mydoc"},
        SuffixCase{"AllFilesWithDot", "/tmp/mydoc", "所有文件 (*.*)", "/tmp/mydoc"},
        SuffixCase{"NoFilterChosen", "/tmp/mydoc", "", "/tmp/mydoc"},
        SuffixCase{"Cancelled", "", "XML 函数文件 (*.krx)", ""}),
    [](const ::testing::TestParamInfo<SuffixCase>& info) { return info.param.name; });

}  // namespace
