/*
 * Tests changing the display letters, the characters shown for x, y, the constant, ρ and θ.
 * RefusedLetter checks a proposed set against the table and names a role it refuses, or returns
 * nullopt. RenameDisplayLetters rewrites every definition from the old set to the new one.
 * RecompileExpressionRecords compiles the rewritten definitions against the modules using the new
 * set. The tests expect renaming to leave each code unchanged and a rename followed by its reverse
 * to restore every record exactly.
 */
#include "document_test_support.h"

#include "document/letter_change.h"
#include "document/record_builder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// x, y, a, ρ, θ in that order.
DisplayLetters letters(const char16_t* x, const char16_t* y, const char16_t* a, const char16_t* rho,
                       const char16_t* theta) {
    return DisplayLetters{QString::fromUtf16(x), QString::fromUtf16(y), QString::fromUtf16(a),
                          QString::fromUtf16(rho), QString::fromUtf16(theta)};
}

// This default-constructed set is the one DocumentFixture reads with, so the fixture's definitions
// are in these letters.
const DisplayLetters Defaults;

// letter_kinds.kr: one record of every kind, the expressions using the constant letter and
// the constants e, π and °, the parametric curve the parameter t.
struct LetterKindsFixture : DocumentFixture {
    LetterKindsFixture() {
        EXPECT_TRUE(read(DataPath(QStringLiteral("letter_kinds.kr"))));
        // The tests below refer to records by slot, such as 2 and 5, out of these 11.
        EXPECT_EQ(table.FunctionCount, 11);
    }
};

struct AcceptedSet {
    const char* name;
    DisplayLetters next;
};

class AcceptedLettersTest : public ::testing::TestWithParam<AcceptedSet> {};

// Renamed, every definition still compiles to the code it had; renamed back, every
// definition and code is what it was.
TEST_P(AcceptedLettersTest, RenamingKeepsTheMeaningAndRenamingBackRestoresTheText) {
    LetterKindsFixture f;
    const DisplayLetters& next = GetParam().next;
    // A copy is taken before renaming so that both the codes and the round trip can be compared
    // with it.
    const FunctionTable before = f.table;
    // Each accepted set must pass the check in both directions before any renaming is done.
    ASSERT_EQ(RefusedLetter(f.table, Defaults, next), std::nullopt);

    RenameDisplayLetters(f.table, Defaults, next);
    // Only a copy is recompiled, so the check on f.table in the loop shows that renaming alone
    // never touches Code.
    FunctionTable recompiled = f.table;
    const DocumentOutcome outcome = RecompileExpressionRecords(recompiled, f.modules, next);
    ASSERT_TRUE(outcome) << outcome.error.text.toStdString();
    for (int slot = 1; slot <= before.FunctionCount; ++slot) {
        EXPECT_EQ(recompiled[slot].Code, before[slot].Code)
            << f.table[slot].Definition.toStdString();
        EXPECT_EQ(f.table[slot].Code, before[slot].Code);
    }

    ASSERT_EQ(RefusedLetter(f.table, next, Defaults), std::nullopt);
    RenameDisplayLetters(f.table, next, Defaults);
    for (int slot = 1; slot <= before.FunctionCount; ++slot)
        EXPECT_EQ(f.table[slot], before[slot]);
}

// Several sets give a role a letter that another role held before; for example, x and the constant
// trade letters. These cases check that such exchanges still round-trip.
INSTANTIATE_TEST_SUITE_P(
    LetterSets, AcceptedLettersTest,
    ::testing::Values(
        AcceptedSet{"every_letter_latin", letters(u"u", u"w", u"k", u"r", u"s")},
        AcceptedSet{"greek_with_polar_swapped", letters(u"α", u"β", u"γ", u"θ", u"ρ")},
        AcceptedSet{"cartesian_and_polar_crossed", letters(u"θ", u"ρ", u"a", u"y", u"x")},
        AcceptedSet{"x_and_constant_swapped", letters(u"a", u"y", u"x", u"ρ", u"θ")},
        AcceptedSet{"x_takes_the_old_constant", letters(u"a", u"y", u"w", u"ρ", u"θ")},
        AcceptedSet{"x_and_y_swapped", letters(u"y", u"x", u"a", u"ρ", u"θ")},
        AcceptedSet{"constant_greek", letters(u"x", u"y", u"λ", u"ρ", u"θ")}),
    [](const auto& info) { return std::string(info.param.name); });

// Even where no record would be rewritten wrongly, a display letter that a parametric curve
// uses as its parameter would make its legend read "t=cos[t]": refused. Renaming never
// touches the parametric parameter itself.
TEST(LetterChangeTest, ParametricCurveKeepsItsParameter) {
    LetterKindsFixture f;
    const DisplayLetters uv = letters(u"u", u"v", u"a", u"ρ", u"θ");
    ASSERT_EQ(RefusedLetter(f.table, Defaults, uv), std::nullopt);
    // With y shown as v, record 2 reads v^2+a*π, while record 5's parameter t stays as it is.
    RenameDisplayLetters(f.table, Defaults, uv);
    EXPECT_EQ(f.table[2].Definition, QStringLiteral("v^2+a*π"));
    EXPECT_EQ(f.table[5].Definition, QStringLiteral("a*cos[3t];sin[2t]"));
    // t is record 5's parameter, so offering it as the X letter is refused even though no
    // definition would be rewritten wrongly.
    EXPECT_EQ(RefusedLetter(f.table, uv, letters(u"t", u"v", u"a", u"ρ", u"θ")), LetterRole::X);
    RenameDisplayLetters(f.table, uv, Defaults);
    // DocumentText writes the parametric record with its kind and parameter in front of the
    // definition.
    EXPECT_EQ(DocumentText(f.table[5], Defaults), QStringLiteral("C;t;a*cos[3t];sin[2t]"));
}

struct RefusedSet {
    const char* name;
    DisplayLetters next;
    LetterRole role;
};

class RefusedLettersTest : public ::testing::TestWithParam<RefusedSet> {};

TEST_P(RefusedLettersTest, NamesTheRefusedRole) {
    LetterKindsFixture f;
    EXPECT_EQ(RefusedLetter(f.table, Defaults, GetParam().next), GetParam().role);
}

// Refused sets cover the parametric parameter, the constants e, π and ° in either case, a letter
// shared by two roles, empty or two-character letters, digits, operators and upper-case letters.
// When a changed role clashes with one left unchanged, the changed role is reported. When x and θ
// both change to s, θ is reported.
INSTANTIATE_TEST_SUITE_P(
    LetterSets, RefusedLettersTest,
    ::testing::Values(
        RefusedSet{"constant_as_the_parameter", letters(u"x", u"y", u"t", u"ρ", u"θ"),
                   LetterRole::A},
        RefusedSet{"x_as_the_parameter", letters(u"t", u"v", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"theta_as_the_parameter", letters(u"x", u"y", u"a", u"ρ", u"t"),
                   LetterRole::Theta},
        RefusedSet{"x_as_e", letters(u"e", u"y", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"y_as_capital_e", letters(u"x", u"E", u"a", u"ρ", u"θ"), LetterRole::Y},
        RefusedSet{"theta_as_pi", letters(u"x", u"y", u"a", u"ρ", u"π"), LetterRole::Theta},
        RefusedSet{"constant_as_capital_pi", letters(u"x", u"y", u"Π", u"ρ", u"θ"), LetterRole::A},
        RefusedSet{"rho_as_degree", letters(u"x", u"y", u"a", u"°", u"θ"), LetterRole::Rho},
        RefusedSet{"x_shares_y", letters(u"y", u"y", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"theta_shares_x", letters(u"x", u"y", u"a", u"ρ", u"x"), LetterRole::Theta},
        RefusedSet{"x_shares_rho", letters(u"ρ", u"y", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"two_changed_to_one", letters(u"s", u"y", u"a", u"ρ", u"s"), LetterRole::Theta},
        RefusedSet{"x_empty", letters(u"", u"y", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"y_two_characters", letters(u"x", u"yy", u"a", u"ρ", u"θ"), LetterRole::Y},
        RefusedSet{"constant_a_digit", letters(u"x", u"y", u"1", u"ρ", u"θ"), LetterRole::A},
        RefusedSet{"x_an_operator", letters(u"×", u"y", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"x_upper_case", letters(u"X", u"y", u"a", u"ρ", u"θ"), LetterRole::X},
        RefusedSet{"theta_upper_case", letters(u"x", u"y", u"a", u"ρ", u"Θ"), LetterRole::Theta}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-letter custom function keeps its name; a letter renamed onto it would swallow it.
TEST(LetterChangeTest, LetterOntoAOneLetterFunctionNameIsRefused) {
    FunctionTable table;
    // The record is built by hand with a call to a custom function named by the single letter f.
    FunctionRecord& record = table[++table.FunctionCount];
    record.Definition = QStringLiteral("f[x]+a");
    record.Code = QStringLiteral("y,x,f,a,+");
    // f as the X or constant letter would make f[x] read as that letter, so both are refused.
    EXPECT_EQ(RefusedLetter(table, Defaults, letters(u"f", u"y", u"a", u"ρ", u"θ")), LetterRole::X);
    EXPECT_EQ(RefusedLetter(table, Defaults, letters(u"x", u"y", u"f", u"ρ", u"θ")), LetterRole::A);
    // Nor may a role whose letter the record does not use: f means the function there.
    EXPECT_EQ(RefusedLetter(table, Defaults, letters(u"x", u"y", u"a", u"ρ", u"f")),
              LetterRole::Theta);
    // A letter that the record does not use at all is accepted.
    EXPECT_EQ(RefusedLetter(table, Defaults, letters(u"x", u"y", u"a", u"ρ", u"g")), std::nullopt);
}

}  // namespace
