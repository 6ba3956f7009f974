/*
 * Tests the markup reader and the string builder. An element is either <name/value>, whose value
 * runs up to the closing bracket, or <name>content</name>, whose content comes back raw with
 * nested elements of the same name skipped. Missing or unclosed elements yield the failure marker.
 * NextElement walks sibling elements by advancing a position the caller holds. Utf8Decode and
 * Utf8Encode convert file bytes, and CStringBuilder joins pieces into text, UTF-16 bytes or a
 * chosen code page.
 */
#include "document/markup_parser.h"
#include "document/string_builder.h"

#include <gtest/gtest.h>

using namespace mXMLParser;

namespace {

struct LookupCase {
    const char* name;
    const char* text;
    const char* element;
    const char* expected;
};

class GetElementTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(GetElementTest, FindsValueOrContent) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(GetElement(QString::fromUtf8(c.text), QString::fromUtf8(c.element)),
              QString::fromUtf8(c.expected));
}

// Cases show the following rules. A value may contain slashes, and a name must match in full, so
// countx is skipped. A blank may follow the name. A lone < is plain text. The first match in
// document order wins, even inside another element.
const LookupCase lookupCases[] = {
    {"ValueElement", "<version/9>", "version", "9"},
    {"ValueKeepsSlashes", "<def/y=x/2>", "def", "y=x/2"},
    {"ContentElement", "<prop><show/1></prop>", "prop", "<show/1>"},
    {"LongerNameIsSkipped", "<countx/5><count/3>", "count", "3"},
    {"NameFollowedByBlank", "<count /4>", "count", "4"},
    {"MissingElement", "<a/1>", "b", "^ERROR"},
    {"UnclosedContent", "<prop><show/1>", "prop", "^ERROR"},
    {"ValueWithoutEnd", "<count/3", "count", "^ERROR"},
    {"NestedSameNameSkipped", "<d><d>inner</d>outer</d>", "d", "<d>inner</d>outer"},
    {"ChildrenOfAnyNameSkipped", "<f><x><y/1></x><?pi ?></z></f>", "f", "<x><y/1></x><?pi ?></z>"},
    {"ClosingTagWithBlanks", "<f>1</f  >", "f", "1"},
    {"ClosingTagOfLongerNameIgnored", "<f>1</fx></f>", "f", "1</fx>"},
    {"FirstShowInDocumentOrder", "<d1><show/1></d1><prop><show/0></prop>", "show", "1"},
    {"EmptyValue", "<template/>", "template", ""},
    {"LoneAngleBracketIsText", "<f>a < b</f>", "f", "a < b"},
};

INSTANTIATE_TEST_SUITE_P(Lookups, GetElementTest, ::testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkupParser, NextElementWalksSiblingsInOrder) {
    const QString text = QStringLiteral("<count/2><func><def/a></func><func><def/b></func>");
    qsizetype position = 0;
    // After each match the position sits just past the element's closing bracket.
    EXPECT_EQ(GetElement(NextElement(text, u"func", position), u"def"), QStringLiteral("a"));
    EXPECT_EQ(text.at(position - 1), u'>');
    EXPECT_EQ(GetElement(NextElement(text, u"func", position), u"def"), QStringLiteral("b"));
    EXPECT_EQ(position, text.size());
    // Once nothing is left, NotFound is returned and the position stays at the end.
    EXPECT_EQ(NextElement(text, u"func", position), NotFound);
    EXPECT_EQ(position, text.size());
}

TEST(MarkupParser, NestingIsBoundedWithoutRecursingWithoutEnd) {
    QString deep = QStringLiteral("<r>");
    for (int i = 0; i < 10000; ++i)
        deep += QStringLiteral("<a>");
    for (int i = 0; i < 10000; ++i)
        deep += QStringLiteral("</a>");
    deep += QStringLiteral("</r>");
    // 10000 nested levels exceed MaxNesting, so the lookup fails instead of recursing that deep.
    EXPECT_EQ(GetElement(deep, u"r"), NotFound);

    QString shallow = QStringLiteral("<r>");
    for (int i = 0; i < MaxNesting - 1; ++i)
        shallow += QStringLiteral("<a>");
    for (int i = 0; i < MaxNesting - 1; ++i)
        shallow += QStringLiteral("</a>");
    shallow += QStringLiteral("</r>");
    // r plus MaxNesting - 1 levels inside it is still accepted, which marks the limit.
    EXPECT_NE(GetElement(shallow, u"r"), NotFound);
}

TEST(MarkupParser, Utf8DecodeDropsByteOrderMarkAndRefusesBadBytes) {
    // A leading byte order mark is dropped. An invalid byte or a truncated sequence makes decoding
    // fail as a whole.
    EXPECT_EQ(Utf8Decode(QByteArray("\xEF\xBB\xBF<a/\xCF\x81>")), QStringLiteral("<a/ρ>"));
    EXPECT_EQ(Utf8Decode(QByteArray("<a/\xFF>")), std::nullopt);
    EXPECT_EQ(Utf8Decode(QByteArray("<a/\xCF")), std::nullopt);
    EXPECT_EQ(Utf8Encode(QStringLiteral("θ")), QByteArray("\xCE\xB8"));
}

TEST(StringBuilder, JoinsPiecesOnceAndEncodes) {
    CStringBuilder builder;
    EXPECT_EQ(builder.ToString(), QString());
    builder.Append(QStringLiteral("a")).AppendLine(QStringLiteral("ρ")).Append(QStringLiteral("b"));
    // AppendLine is counted as two pieces, the text and the line break, so three calls make four
    // pieces.
    EXPECT_EQ(builder.pieceCount(), 4);
    EXPECT_EQ(builder.ToString(), QStringLiteral("aρ\r\nb"));
    // ToArray gives UTF-16 little-endian bytes: ten bytes for five code units.
    EXPECT_EQ(builder.ToArray(), QByteArray("a\0\xC1\x03\r\0\n\0b\0", 10));
    EXPECT_EQ(builder.ToAnsiArrayByCP(936), QByteArray("a\xA6\xD1\r\nb"));
    EXPECT_EQ(builder.ToAnsiArrayByCP(65001), QByteArray("a\xCF\x81\r\nb"));
    builder.Append(QStringLiteral("\U0001F600"));
    // A character that the code page cannot represent makes the whole conversion return nullopt.
    EXPECT_EQ(builder.ToAnsiArrayByCP(936), std::nullopt);
    builder.Reset();
    EXPECT_EQ(builder.pieceCount(), 0);
    EXPECT_EQ(builder.ToString(), QString());
}

}  // namespace
