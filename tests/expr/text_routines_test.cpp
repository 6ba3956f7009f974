/*
 * Exercises the expression text helpers: character classes, reading identifiers from a 1-based
 * position, counting substrings, and renaming letters inside an expression. CharClass gives
 * letters and underscore 1, digits 2, and operators such as '+' 0. Code 160 is still 0 while 161,
 * π and 0xD800 are 3.
 */
#include "expr/text_routines.h"

#include <gtest/gtest.h>

using namespace expr;

TEST(TextRoutines, CharClasses) {
    EXPECT_EQ(CharClass(u'A'), 1);
    EXPECT_EQ(CharClass(u'_'), 1);
    EXPECT_EQ(CharClass(u'7'), 2);
    EXPECT_EQ(CharClass(160), 0);
    EXPECT_EQ(CharClass(161), 3);
    EXPECT_EQ(CharClass(u'π'), 3);
    EXPECT_EQ(CharClass(0xD800), 3);
    EXPECT_EQ(CharClass(u'+'), 0);
}

TEST(TextRoutines, Identifiers) {
    // Positions are 1-based: position 2 is the 'x', so "x1" is read up to the '+'. Starting on the
    // leading digit yields an empty string.
    EXPECT_EQ(ReadIdentifier(u"2x1+y", 2), QStringLiteral("x1"));
    EXPECT_EQ(ReadIdentifier(u"2x1+y", 1), QString());
    EXPECT_EQ(ReadIdentifier(u"αβ2γ*", 1), QStringLiteral("αβ2γ"));
    // The multiplication and minus signs end an identifier, but the degree sign stays part of it.
    EXPECT_EQ(ReadIdentifier(u"x×2", 1), QStringLiteral("x"));
    EXPECT_EQ(ReadIdentifier(u"x−1", 1), QStringLiteral("x"));
    EXPECT_EQ(ReadIdentifier(u"x°", 1), QStringLiteral("x°"));
    EXPECT_EQ(TokenAt(u"sin[x]", 1), QStringLiteral("sin"));
    EXPECT_EQ(TokenAt(u"sin[x]", 4), QStringLiteral("["));
    // An empty string passes as an identifier.
    EXPECT_TRUE(IsIdentifier(u""));
    EXPECT_TRUE(IsIdentifier(u"f_2"));
    EXPECT_FALSE(IsIdentifier(u"2f"));
    EXPECT_FALSE(IsIdentifier(u"f g"));
    EXPECT_FALSE(IsIdentifier(u"f×g"));
}

TEST(TextRoutines, CountOccurrences) {
    EXPECT_EQ(CountOccurrences(u"1,2,+", u","), 2);
    // Matches may overlap: "aa" starts at positions 1, 2 and 3 of "aaaa".
    EXPECT_EQ(CountOccurrences(u"aaaa", u"aa"), 3);
    EXPECT_EQ(CountOccurrences(u"a", u"aa"), 0);
}

TEST(TextRoutines, RenameLetters) {
    const QStringList x{QStringLiteral("x")}, t{QStringLiteral("t")};
    // Only whole identifiers equal to x change, so "xy" is left as it is.
    EXPECT_EQ(RenameLetters(u"x+xy+sin[x]", x, t), QStringLiteral("t+xy+sin[t]"));
    // Renames happen at once rather than in turn, so x and y swap instead of both becoming x.
    EXPECT_EQ(RenameLetters(u"2x*y", {QStringLiteral("x"), QStringLiteral("y")},
                            {QStringLiteral("y"), QStringLiteral("x")}),
              QStringLiteral("2y*x"));
    // The replacement text goes in as written and is not renamed again.
    EXPECT_EQ(RenameLetters(u"x,x,*", x, {QStringLiteral("x,1,+")}),
              QStringLiteral("x,1,+,x,1,+,*"));
}
