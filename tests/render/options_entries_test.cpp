/*
 * Checks ReadOptionsEntries, which turns the options dialog's box texts, check boxes and choices
 * into a new SettingsRecord. It may instead hand back the name of a box it refuses, or be declined
 * when its question about a fine plotting step is answered no. EntriesShowing fills the entries
 * from a record, typed then overwrites box texts and notes the last edited range box of each axis,
 * and read runs the reader with a callback that counts questions and gives a fixed answer.
 * Refusals are checked by box name, and accepted values are compared setting by setting through
 * the settings schema. Each edge value is also loaded back from its stored form.
 */
#include "render/options_entries.h"

#include "core/number_text.h"
#include "document/function_table.h"
#include "settings/settings_schema.h"
#include "settings/startup_view.h"
#include "settings/variant_conversion.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Across the startup view's 15 by 10 units this is 600 twips a unit.
const QSizeF Surface(9000, 6000);  // twips

SettingsRecord startingSettings() {
    SettingsRecord s;
    SetStartupView(s, Surface);  // x -7.5 .. 7.5, y -5 .. 5
    return s;
}

void addFunction(FunctionTable& table, const QString& definition, const QString& code) {
    // FunctionCount is raised first, so the records fill entries 1, 2, ... in turn.
    FunctionRecord& record = table[++table.FunctionCount];
    record.Definition = definition;
    record.Code = code;
}

// The entries showing the settings after typing: "txXMin=0" replaces a box's text, and a
// range box typed into becomes the last edited one of its axis.
OptionsEntries typed(const SettingsRecord& settings, const QStringList& actions) {
    OptionsEntries entries = EntriesShowing(settings);
    for (const QString& action : actions) {
        // The text before the first '=' names the box, and the rest is its new text.
        const qsizetype equals = action.indexOf(u'=');
        const QString box = action.left(equals);
        entries.texts[box] = action.mid(equals + 1);
        if (box == u"txXMin" || box == u"txXMax") entries.lastEditedX = box;
        if (box == u"txYMin" || box == u"txYMax") entries.lastEditedY = box;
    }
    return entries;
}

// The stored settings of a record as their texts, to compare records setting by setting.
QStringList settingTexts(const SettingsRecord& record) {
    QStringList texts;
    // A value with no text form shows as "?", which still compares.
    for (const SettingDefinition& setting : SettingsSchema())
        texts.append(QLatin1StringView(setting.name) + u'=' +
                     VariantToText(SettingValue(setting, record)).value_or(u"?"_s));
    return texts;
}

struct Reading {
    OptionsReading result;
    // How many times the fine-step question was asked.
    int questions = 0;
};

Reading read(const OptionsEntries& entries, const SettingsRecord& current,
             const FunctionTable& functions = FunctionTable(), bool acceptFineStep = true) {
    // Starts as declined and is overwritten by the reader's result.
    Reading reading{EntriesDeclined{}};
    reading.result = ReadOptionsEntries(entries, current, functions, Surface, [&] {
        ++reading.questions;
        return acceptFineStep;
    });
    return reading;
}

struct RefusalCase {
    const char* name;
    QStringList actions;
    const char* refused;  // the box handed back
};

class RefusedEntriesTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedEntriesTest, NameTheBoxToHandBack) {
    const RefusalCase& c = GetParam();
    FunctionTable functions;
    // A function that uses the letter a sits in the table, so the reader meets the letter boxes
    // alongside a definition.
    addFunction(functions, u"sin(x)*a"_s, u"y,x,sin,a,*"_s);
    const Reading reading =
        read(typed(startingSettings(), c.actions), startingSettings(), functions);
    const auto* refused = std::get_if<EntriesRefused>(&reading.result);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->control, QString::fromLatin1(c.refused));
    // Each refusal comes before any question is asked.
    EXPECT_EQ(reading.questions, 0);
}

// Cases type into the startup view, x -7.5 .. 7.5 and y -5 .. 5: txXMin=7.5 equals XMax, and
// txYMin=6 exceeds YMax. Where both x ends are typed and bad, txXMax, the last typed, is handed
// back.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedEntriesTest,
    testing::Values(
        RefusalCase{"XMinEqualToXMax", {"txXMin=7.5"}, "txXMin"},
        RefusalCase{"YMinAboveYMax", {"txYMin=6"}, "txYMin"},
        RefusalCase{"YMaxBelowYMin", {"txYMax=-6"}, "txYMax"},
        RefusalCase{"NoNumberInEitherXEnd", {"txXMin=nan", "txXMax=NaN"}, "txXMax"},
        RefusalCase{"XEndOverflows", {"txXMax=1e400"}, "txXMax"},
        RefusalCase{"XSpanOverflows", {"txXMin=-1e308", "txXMax=1e308"}, "txXMax"},
        RefusalCase{"YSpanTooSmallForAScale", {"txYMin=0", "txYMax=1e-320"}, "txYMax"},
        RefusalCase{"LetterXEmpty", {"txX="}, "txX"},
        RefusalCase{"LetterXTwoCharacters", {"txX=xy"}, "txX"},
        RefusalCase{"LettersXAndYEqual", {"txX=y"}, "txX"},
        RefusalCase{"LetterYTakesX", {"txY=x"}, "txY"},
        RefusalCase{"LettersRhoAndThetaEqual", {"txTheta=ρ"}, "txTheta"},
        RefusalCase{"LetterAEqualsX", {"txA=x"}, "txA"},
        RefusalCase{"LetterAEqualsY", {"txA=y"}, "txA"},
        RefusalCase{"LetterAEqualsRho", {"txA=ρ"}, "txA"},
        RefusalCase{"LetterAEqualsTheta", {"txA=θ"}, "txA"},
        RefusalCase{"LetterXEqualsTheta", {"txX=θ"}, "txX"},
        RefusalCase{"LetterRhoEqualsY", {"txRho=y"}, "txRho"},
        RefusalCase{"LetterXTheConstantE", {"txX=e"}, "txX"},
        RefusalCase{"LetterYTheConstantUpperE", {"txY=E"}, "txY"},
        RefusalCase{"LetterThetaTheConstantPi", {"txTheta=π"}, "txTheta"},
        RefusalCase{"LetterRhoTheDegreeSign", {"txRho=°"}, "txRho"},
        RefusalCase{"LetterADigit", {"txA=1"}, "txA"},
        RefusalCase{"LetterYBlank", {"txY= "}, "txY"},
        RefusalCase{"LetterXOperator", {"txX=+"}, "txX"},
        RefusalCase{"XMultiplier1", {"txAxesStepX=1"}, "txAxesStepX"},
        RefusalCase{"XMultiplierStoredAs1", {"txAxesStepX=1.0000000000000002"}, "txAxesStepX"},
        RefusalCase{"YMultiplierBelow1", {"txAxesStepY=0.5"}, "txAxesStepY"},
        RefusalCase{"XMultiplierWithoutANumber", {"txAxesStepX=nan"}, "txAxesStepX"},
        RefusalCase{"YMultiplierOverflows", {"txAxesStepY=1e999"}, "txAxesStepY"},
        RefusalCase{"XTickUnit0", {"txAxesInitX=0"}, "txAxesInitX"},
        RefusalCase{"YTickUnitNegative", {"txAxesInitY=-1"}, "txAxesInitY"},
        RefusalCase{"PlottingStepOverflows", {"txFuncPrec=1e400"}, "txFuncPrec"},
        RefusalCase{
            "PlottingStepStoredAsInfinity", {"txFuncPrec=1.7976931348623157e308"}, "txFuncPrec"},
        RefusalCase{"ParametricPrecisionNotNumeric", {"txParamPrec=2a"}, "txParamPrec"},
        RefusalCase{"ParametricPrecisionBeyondWholeNumbers", {"txParamPrec=1e10"}, "txParamPrec"},
        RefusalCase{"PolarPrecisionEmpty", {"txPolarPrec="}, "txPolarPrec"},
        RefusalCase{"PolarPrecision0", {"txPolarPrec=0"}, "txPolarPrec"},
        RefusalCase{"PolarPrecisionRoundsTo0", {"txPolarPrec=0.5"}, "txPolarPrec"},
        RefusalCase{"DecimalPlacesNotNumeric", {"txWei=a"}, "txWei"},
        RefusalCase{"DecimalPlacesTwoDigits", {"txWei=10"}, "txWei"},
        RefusalCase{"DecimalPlacesNegative", {"txWei=-1"}, "txWei"},
        RefusalCase{"PolarAxesInterval0", {"txPolarAxesInterval=0"}, "txPolarAxesInterval"},
        RefusalCase{
            "PolarAxesIntervalNegative", {"txPolarAxesInterval=-30"}, "txPolarAxesInterval"},
        RefusalCase{
            "PolarAxesIntervalWithoutANumber", {"txPolarAxesInterval=nan"}, "txPolarAxesInterval"},
        RefusalCase{"AxisWidth0", {"txAxesWidthX=0"}, "txAxesWidthX"},
        RefusalCase{"GridWidthBeyondWholeNumbers", {"txGridWidth=1e10"}, "txGridWidth"},
        RefusalCase{"UnitOfSevenCharacters", {"txUnitX=每立方厘米千克"}, "txUnitX"},

        // Texts without a value, most of them with a leading number that would pass.
        RefusalCase{"XMin0By0", {"txXMin=0/0"}, "txXMin"},
        RefusalCase{"XMinMinus1By0", {"txXMin=-1/0"}, "txXMin"},
        RefusalCase{"XMax0By0", {"txXMax=0/0"}, "txXMax"},
        RefusalCase{"YMax1By0", {"txYMax=1/0"}, "txYMax"},
        RefusalCase{"YMinSqrtOfMinus1", {"txYMin=sqrt[-1]"}, "txYMin"},
        RefusalCase{"XTickUnitLnOf0", {"txAxesInitX=1+ln[0]"}, "txAxesInitX"},
        RefusalCase{"YMultiplier2Plus0By0", {"txAxesStepY=2+0/0"}, "txAxesStepY"},
        RefusalCase{"PlottingStep1By0", {"txFuncPrec=1/0"}, "txFuncPrec"},
        RefusalCase{"PlottingStep0By0AsksNothing", {"txFuncPrec=0/0"}, "txFuncPrec"},
        RefusalCase{"PolarAxesInterval30PlusLnOf0",
                    {"txPolarAxesInterval=30+ln[0]"},
                    "txPolarAxesInterval"},
        RefusalCase{"AxisWidth2By0", {"txAxesWidthY=2/0"}, "txAxesWidthY"},
        RefusalCase{"GridWidthSqrtOfMinus1", {"txGridWidth=1+sqrt[-1]"}, "txGridWidth"},
        RefusalCase{"ParametricPrecision0By0", {"txParamPrec=0/0"}, "txParamPrec"},
        RefusalCase{"PolarPrecision1By0", {"txPolarPrec=1/0"}, "txPolarPrec"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value at the edge of its setting's rule: the dialog shows it, reads it back
// unchanged, and the load takes it from the form in which it is stored.
struct EdgeCase {
    const char* name;
    // Applies the edge values to a record of the startup settings.
    void (*change)(SettingsRecord& settings);
};

class RuleEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(RuleEdgeTest, ShowsReadsBackAndLoads) {
    SettingsRecord settings = startingSettings();
    GetParam().change(settings);
    // Entries showing the changed record are read against the unchanged startup settings, so every
    // changed value must come from the entries.
    const Reading reading = read(EntriesShowing(settings), startingSettings());
    const auto* next = std::get_if<SettingsRecord>(&reading.result);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(settingTexts(*next), settingTexts(settings));

    for (const SettingDefinition& setting : SettingsSchema()) {
        const QVariant value = SettingValue(setting, *next);
        // Dword settings are stored as their value, all others as their text.
        const QVariant stored = setting.stored == StoredType::Dword
                                    ? value
                                    : QVariant(VariantToText(value).value_or(QString()));
        SettingsRecord loaded;
        // A fresh record must accept the stored form and give back the same text for that setting.
        EXPECT_TRUE(AssignStoredValue(setting, loaded, stored)) << setting.name;
        EXPECT_EQ(VariantToText(SettingValue(setting, loaded)), VariantToText(value))
            << setting.name;
    }
}

// Values on the accepted side of each refused case's rule: widths and polar precision of 1, 0 and
// 9 decimal places, multipliers just above 1, a plotting step of 0, and six-character units
// against the refused seven.
INSTANTIATE_TEST_SUITE_P(
    Edges, RuleEdgeTest,
    testing::Values(
        EdgeCase{"Defaults", [](SettingsRecord&) {}},
        EdgeCase{"NarrowestPens",
                 [](SettingsRecord& s) { s.GridWidth = s.AxesWidthX = s.AxesWidthY = 1; }},
        EdgeCase{"WidePens", [](SettingsRecord& s) { s.GridWidth = s.AxesWidthY = 1000; }},
        EdgeCase{"CoarsestPolarSampling", [](SettingsRecord& s) { s.PolarPrecision = 1; }},
        EdgeCase{"PolarSamplingBeyondTheArrows", [](SettingsRecord& s) { s.PolarPrecision = 12; }},
        EdgeCase{"NegativeParametricPrecision", [](SettingsRecord& s) { s.ParamPrecision = -3; }},
        EdgeCase{"NoDecimalPlaces", [](SettingsRecord& s) { s.Wei = 0; }},
        EdgeCase{"NineDecimalPlaces", [](SettingsRecord& s) { s.Wei = 9; }},
        EdgeCase{"TinyTickUnits",
                 [](SettingsRecord& s) { s.AxesInitX = 1e-300, s.AxesInitY = 1e300; }},
        EdgeCase{"MultipliersJustAbove1",
                 [](SettingsRecord& s) { s.AxesStepX = 1.01, s.AxesStepY = 1.00000000000001; }},
        EdgeCase{"TinyPolarInterval", [](SettingsRecord& s) { s.PolarAxesInterval = 1e-300; }},
        EdgeCase{"PlottingStep0", [](SettingsRecord& s) { s.FunctionPrecision = 0; }},
        EdgeCase{"SixCharacterUnits",
                 [](SettingsRecord& s) {
                     s.UnitX = u"每立方厘米千"_s;
                     // The trailing spaces count toward the six characters.
                     s.UnitY = u"m/s²  "_s;
                 }},
        EdgeCase{"GreekAndSwappedLetters",
                 [](SettingsRecord& s) {
                     // The letters of x and y may be exchanged, and θ and ρ may be Latin letters.
                     s.LetterX = u'y', s.LetterY = u'x', s.LetterA = u'φ';
                     s.LetterRho = u'r', s.LetterTheta = u't';
                 }},
        EdgeCase{"EveryFlagOffAndPolarReadout",
                 [](SettingsRecord& s) {
                     s.ShowGrid = s.ShowAxesX = s.ShowAxesY = s.ShowScaleX = s.ShowScaleY = 0;
                     s.ShowFormulae = s.LockSize = s.MouseDrag = 0;
                     s.MouseShowType = s.MouseShowPolarType = 1;
                     s.ParamPrecisionType = s.PolarPrecisionType = 2;
                 }},
        EdgeCase{"EnglishInterface", [](SettingsRecord& s) { s.InterfaceLanguage = 1; }},
        EdgeCase{"ExtremeColours",
                 [](SettingsRecord& s) { s.GridColour = 0, s.BackgroundColour = 0xFFFFFF; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsEntriesTest, ViewAndScalesFollowTheRanges) {
    const Reading reading =
        read(typed(startingSettings(), {"txXMin=0", "txXMax=30", "txYMin=-10", "txYMax=10"}),
             startingSettings());
    // The centres are the middles of the typed ranges, and the grid sizes are twips a unit: 9000 /
    // 30 = 300 across and 6000 / 20 = 300 down.
    const auto& next = std::get<SettingsRecord>(reading.result);
    EXPECT_EQ(next.XMin, 0);
    EXPECT_EQ(next.YMax, 10);
    EXPECT_EQ(next.CentreX, 15);
    EXPECT_EQ(next.CentreY, 0);
    EXPECT_EQ(next.GridSize, 300);
    EXPECT_EQ(next.GridSizeY, 300);
}

TEST(OptionsEntriesTest, FinePlottingStepAsksFirst) {
    struct Row {
        const char* step;
        bool accept;
        int questions;
        double stored;  // NaN: declined
    };
    // A step of 0.1 passes without a question and 0.09 asks one. -2 asks and is stored as 2 when
    // accepted, and a no declines the whole reading.
    const Row rows[] = {
        {"0.1", true, 0, 0.1},
        {"0.09", true, 1, 0.09},
        {"-2", true, 1, 2},
        {"-2", false, 1, NAN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        const Reading reading = read(typed(startingSettings(), {u"txFuncPrec="_s + row.step}),
                                     startingSettings(), FunctionTable(), row.accept);
        EXPECT_EQ(reading.questions, row.questions);
        if (std::isnan(row.stored)) {
            EXPECT_TRUE(std::holds_alternative<EntriesDeclined>(reading.result));
        } else {
            ASSERT_TRUE(std::holds_alternative<SettingsRecord>(reading.result));
            EXPECT_EQ(std::get<SettingsRecord>(reading.result).FunctionPrecision, row.stored);
        }
    }
}

TEST(OptionsEntriesTest, HiddenParentsDecideTheirDependants) {
    OptionsEntries entries = EntriesShowing(startingSettings());
    entries.checks[u"chkShowPolarAxes"_s] = false;
    entries.checks[u"chkShowPolarScale"_s] = true;
    entries.checks[u"chkShowFml"_s] = false;
    entries.checks[u"chkFmlTrans"_s] = false;
    // Polar scale is stored off though checked, its polar axes being off; transparency is stored
    // on though unchecked, the formulae being off.
    const auto next = std::get<SettingsRecord>(read(entries, startingSettings()).result);
    EXPECT_EQ(next.ShowPolarScale, 0);
    EXPECT_EQ(next.FormulaeTransparent, 1);
}

TEST(OptionsEntriesTest, OptionGroupWithoutSelectionKeepsItsSetting) {
    SettingsRecord current = startingSettings();
    current.PolarPrecisionType = 2;
    OptionsEntries entries = EntriesShowing(current);
    // -1 means no option in the group is selected.
    entries.choices[u"OptPolarPrec"_s] = -1;
    entries.choices[u"OptParamPrec"_s] = 0;
    const auto next = std::get<SettingsRecord>(read(entries, current).result);
    EXPECT_EQ(next.PolarPrecisionType, 2);
    EXPECT_EQ(next.ParamPrecisionType, 0);
}

TEST(OptionsEntriesTest, LanguageBoxChoosesTheInterfaceLanguage) {
    const SettingsRecord current = startingSettings();
    OptionsEntries entries = EntriesShowing(current);
    // The startup settings show language index 0.
    EXPECT_EQ(entries.choices.value(u"cboLanguage"_s, -1), 0);
    entries.choices[u"cboLanguage"_s] = 1;
    EXPECT_EQ(std::get<SettingsRecord>(read(entries, current).result).InterfaceLanguage, 1);
    // An index outside the languages (no selection, -1) keeps the setting.
    entries.choices[u"cboLanguage"_s] = -1;
    EXPECT_EQ(std::get<SettingsRecord>(read(entries, current).result).InterfaceLanguage, 0);
}

TEST(OptionsEntriesTest, ALetterTakenByADefinitionIsRefused) {
    FunctionTable functions;
    // A parametric definition written in t.
    addFunction(functions, u"cos[3t];sin[2t]"_s, u"C;t;3,x,*,cos;2,x,*,sin"_s);
    const Reading reading =
        read(typed(startingSettings(), {"txA=t"}), startingSettings(), functions);
    ASSERT_TRUE(std::holds_alternative<EntriesRefused>(reading.result));
    EXPECT_EQ(std::get<EntriesRefused>(reading.result).control, u"txA"_s);
}

}  // namespace
