/*
 * Tests how a module's path is stored relative to the document that uses it and resolved back. In
 * every case RelativeModulePath writes backslashes and climbs out of the document's folder with
 * ..\, keeping the full path when the drive differs. ResolveModulePath returns forward slashes.
 */
#include "document/module_path.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* name;
    const char* document;
    const char* module;
    const char* stored;
    const char* resolved;  // what the stored path resolves back to
};

class ModulePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ModulePathTest, StoresRelativeAndResolvesBack) {
    const PathCase& c = GetParam();
    const QString document = QString::fromUtf8(c.document);
    const QString stored = RelativeModulePath(document, QString::fromUtf8(c.module));
    EXPECT_EQ(stored, QString::fromUtf8(c.stored));
    EXPECT_EQ(ResolveModulePath(document, stored), QString::fromUtf8(c.resolved));
}

// Folder names are compared case-sensitively, so Work and work count as different folders and the
// path climbs out of Work. When only the root is shared, the stored path climbs to the root.
const PathCase pathCases[] = {
    {"ParentFolder", "C:\\work\\doc\\a.kr", "C:\\work\\m.krm", "..\\m.krm", "C:/work/m.krm"},
    {"SameFolder", "C:\\work\\a.kr", "C:\\work\\m.krm", "m.krm", "C:/work/m.krm"},
    {"SiblingFolder", "C:\\work\\doc\\a.kr", "C:\\work\\lib\\m.krm", "..\\lib\\m.krm",
     "C:/work/lib/m.krm"},
    {"OtherDrive", "C:\\work\\a.kr", "D:\\m.krm", "D:\\m.krm", "D:/m.krm"},
    {"CaseMatters", "C:\\Work\\a.kr", "C:\\work\\m.krm", "..\\work\\m.krm", "C:/work/m.krm"},
    {"UnixParent", "/home/u/doc/a.krx", "/home/u/m.krmx", "..\\m.krmx", "/home/u/m.krmx"},
    {"UnixSubfolder", "/home/u/a.krx", "/home/u/lib/m.krmx", "lib\\m.krmx", "/home/u/lib/m.krmx"},
    {"UnixOnlyRootShared", "/mnt/a.kr", "/home/m.krm", "..\\home\\m.krm", "/home/m.krm"},
};

INSTANTIATE_TEST_SUITE_P(Paths, ModulePathTest, ::testing::ValuesIn(pathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModulePath, ResolveAcceptsBothSeparatorsAndAbsolutePaths) {
    // A module path that is empty is stored as empty.
    EXPECT_EQ(RelativeModulePath(QStringLiteral("/a/doc.kr"), QString()), QString());
    EXPECT_EQ(ResolveModulePath(QStringLiteral("/a/b/doc.kr"), QStringLiteral("../lib/m.krm")),
              QStringLiteral("/a/lib/m.krm"));
    EXPECT_EQ(ResolveModulePath(QStringLiteral("/a/b/doc.kr"), QStringLiteral("/opt/m.krm")),
              QStringLiteral("/opt/m.krm"));
    // A leading backslash counts as an absolute path, just like a leading slash.
    EXPECT_EQ(ResolveModulePath(QStringLiteral("/a/b/doc.kr"), QStringLiteral("\\opt\\m.krm")),
              QStringLiteral("/opt/m.krm"));
    // More "..\" than folders stops at the root.
    EXPECT_EQ(ResolveModulePath(QStringLiteral("/a/doc.kr"), QStringLiteral("..\\..\\..\\m.krm")),
              QStringLiteral("/m.krm"));
}

}  // namespace
