/*
 * Holds the settings table and the functions that walk it. They put defaults into a record, take
 * stored values in through type conversion and rule checks, and give record values back out with
 * the type code to write them. The table's order is the load order; the save order swaps two
 * pairs. A compile-time check ties each row's field type to its default, rule and stored type, so
 * the std::get calls in the visitors match the alternative they read.
 */
#include "settings/settings_schema.h"

#include "core/number_text.h"
#include "settings/registry_value.h"
#include "settings/variant_conversion.h"

#include <algorithm>
#include <cmath>

namespace {

// Red sits in the low byte. For example, rgb(144, 192, 255) = 144 + 192·256 + 255·65536 =
// 0xFFC090.
constexpr int rgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

using R = SettingsRecord;
constexpr StoredType Dword = StoredType::Dword, Text = StoredType::Text;
constexpr SettingGroup A = SettingGroup::A;
using enum SettingRule;

// Each row holds the name, stored type, group, field, default, rule and whether a reset applies
// the default. Int fields are stored as dwords. Double fields are stored as text, and letters and
// units as strings.
constexpr SettingDefinition schema[] = {
    {"ShowGrid", Dword, A, &R::ShowGrid, 1, Flag, true},
    {"GridColour", Dword, A, &R::GridColour, rgb(144, 192, 255), Colour, true},
    {"GridWidth", Dword, A, &R::GridWidth, 1, PenWidth, true},
    {"GridSize", Text, A, &R::GridSize, 600.0, Positive, true},
    {"GridSizeY", Text, A, &R::GridSizeY, 600.0, Positive, true},
    {"ShowPolarGrid", Dword, A, &R::ShowPolarGrid, 0, Flag, true},
    {"PolarGridColour", Dword, A, &R::PolarGridColour, rgb(255, 192, 144), Colour, true},
    {"ShowAxesX", Dword, A, &R::ShowAxesX, 1, Flag, true},
    {"ShowAxesY", Dword, A, &R::ShowAxesY, 1, Flag, true},
    {"AxesColourX", Dword, A, &R::AxesColourX, 0, Colour, true},
    {"AxesColourY", Dword, A, &R::AxesColourY, 0, Colour, true},
    {"AxesWidthX", Dword, A, &R::AxesWidthX, 1, PenWidth, true},
    {"AxesWidthY", Dword, A, &R::AxesWidthY, 1, PenWidth, true},
    {"ShowPolarAxes", Dword, A, &R::ShowPolarAxes, 0, Flag, true},
    {"PolarAxesColour", Dword, A, &R::PolarAxesColour, 0, Colour, true},
    {"PolarAxesInterval", Text, A, &R::PolarAxesInterval, 30.0, Positive, true},
    {"AxesInitX", Text, A, &R::AxesInitX, 1.0, Positive, true},
    {"AxesStepX", Text, A, &R::AxesStepX, 10.0, AboveOne, true},
    {"AxesInitY", Text, A, &R::AxesInitY, 1.0, Positive, true},
    {"AxesStepY", Text, A, &R::AxesStepY, 10.0, AboveOne, true},
    {"ShowScaleX", Dword, A, &R::ShowScaleX, 1, Flag, true},
    {"ShowScaleY", Dword, A, &R::ShowScaleY, 1, Flag, true},
    {"ScaleClrX", Dword, A, &R::ScaleClrX, 0, Colour, true},
    {"ScaleClrY", Dword, A, &R::ScaleClrY, 0, Colour, true},
    {"ScalePiX", Dword, A, &R::ScalePiX, 0, Flag, true},
    {"ScalePiY", Dword, A, &R::ScalePiY, 0, Flag, true},
    {"ShowPolarScale", Dword, A, &R::ShowPolarScale, 0, Flag, true},
    {"PolarScaleClr", Dword, A, &R::PolarScaleClr, 0, Colour, true},
    {"BackgroundColour", Dword, A, &R::BackgroundColour, rgb(255, 255, 255), Colour, true},
    {"ShowFormulae", Dword, A, &R::ShowFormulae, 1, Flag, true},
    {"FormulaeTransparent", Dword, A, &R::FormulaeTransparent, 1, Flag, true},
    {"LockSize", Dword, A, &R::LockSize, 1, Flag, true},
    {"DemoDraw", Dword, A, &R::DemoDraw, 0, Flag, true},
    {"LetterX", Text, A, &R::LetterX, u'x', Letter, true},
    {"LetterY", Text, A, &R::LetterY, u'y', Letter, true},
    {"LetterA", Text, A, &R::LetterA, u'a', Letter, true},
    {"LetterRho", Text, A, &R::LetterRho, u'\u03C1', Letter, true},
    {"LetterTheta", Text, A, &R::LetterTheta, u'\u03B8', Letter, true},
    {"UnitX", Text, A, &R::UnitX, std::u16string_view(), Unit, true},
    {"UnitY", Text, A, &R::UnitY, std::u16string_view(), Unit, true},
    {"FunctionPrecision", Text, A, &R::FunctionPrecision, 1.0, NotNegative, true},
    {"ParamPrecisionType", Dword, A, &R::ParamPrecisionType, 1, Choice3, true},
    {"ParamPrecision", Dword, A, &R::ParamPrecision, 2, AnyNumber, true},
    {"PolarPrecisionType", Dword, A, &R::PolarPrecisionType, 0, Choice3, true},
    {"PolarPrecision", Dword, A, &R::PolarPrecision, 5, Precision, true},
    {"Wei", Dword, A, &R::Wei, 2, Digit, true},
    {"MouseShowType", Dword, A, &R::MouseShowType, 0, Flag, true},
    {"MouseShowPolarType", Dword, A, &R::MouseShowPolarType, 0, Flag, true},
    {"MouseDrag", Dword, A, &R::MouseDrag, 1, Flag, true},
    {"InterfaceLanguage", Dword, A, &R::InterfaceLanguage, 0, Language, true},
    // The tip dialog owns this one: a reset leaves it, and a new record starts it at 0.
    {"ShowTipsAtStartup", Dword, A, &R::ShowTipsAtStartup, 0, Flag, false},
    {"DontCheckFileAssoc", Dword, SettingGroup::SavedOnly, &R::DontCheckFileAssoc, 0, Flag, true},
};

// Field indexes are 0 int, 1 double, 2 QChar and 3 QString, and the default must use the same
// index. Number rules go only with int and double fields, and Letter only with QChar. The Dword
// stored type goes only with int fields. So every QString field has the Unit rule, and every
// double field is stored as text.
constexpr bool schemaIsConsistent() {
    for (const SettingDefinition& setting : schema) {
        if (setting.field.index() != setting.defaultValue.index()) return false;
        const bool number = setting.field.index() <= 1;
        if (number != IsNumberRule(setting.rule)) return false;
        if ((setting.rule == Letter) != (setting.field.index() == 2)) return false;
        if ((setting.stored == StoredType::Dword) != (setting.field.index() == 0)) return false;
    }
    return true;
}
// A row that breaks any of these ties stops the build.
static_assert(schemaIsConsistent(), "a setting's field, default and stored type disagree");

// Merges several lambdas into one visitor, so std::visit can call the one that fits the field's
// pointer type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A number stored as text comes back rounded to 15 significant digits: the rule must hold
// for that value too, or a value accepted now would be refused at the next start
// (a multiplier of 1.0000000000000002 is stored as "1").
bool followsRule(const SettingDefinition& setting, double value) {
    if (!NumberFollowsRule(setting.rule, value)) return false;
    // Dword settings keep their exact whole number, so only settings stored as text are checked
    // again after rounding to 15 significant digits.
    return setting.stored == StoredType::Dword ||
           NumberFollowsRule(setting.rule, RoundTo15Digits(value));
}

}  // namespace

QString SettingsKeyPath() {
    // The trailing backslash lets SettingPath append a value name directly; for example,
    // "GridSize" gives ...\Settings\GridSize.
    return QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\Settings\\");
}

QString SettingPath(const SettingDefinition& setting) {
    return SettingsKeyPath() + QLatin1StringView(setting.name);
}

std::span<const SettingDefinition> SettingsSchema() {
    return schema;
}

// Copies pointers in table order, then swaps two pairs. In the table LetterX precedes LetterY, so
// after the swap LetterY is saved first; the same holds for UnitY and UnitX.
std::vector<const SettingDefinition*> SettingsSaveOrder() {
    std::vector<const SettingDefinition*> order;
    for (const SettingDefinition& setting : schema)
        order.push_back(&setting);
    // Finds a row by exact comparison of its name.
    auto position = [&](const char* name) {
        return std::find_if(order.begin(), order.end(), [&](const SettingDefinition* s) {
            return std::string_view(s->name) == name;
        });
    };
    std::iter_swap(position("LetterX"), position("LetterY"));
    std::iter_swap(position("UnitX"), position("UnitY"));
    return order;
}

// A linear, case-sensitive search; nullptr when no row has that name.
const SettingDefinition* FindSetting(QStringView name) {
    for (const SettingDefinition& setting : schema) {
        if (name == QLatin1StringView(setting.name)) return &setting;
    }
    return nullptr;
}

// The visitor is chosen by the field's alternative, and the consistency check guarantees the
// default holds the matching one.
void ApplyDefault(const SettingDefinition& setting, SettingsRecord& record) {
    std::visit(
        Overloaded{
            [&](int R::*field) { record.*field = std::get<int>(setting.defaultValue); },
            [&](double R::*field) { record.*field = std::get<double>(setting.defaultValue); },
            [&](QChar R::*field) {
                record.*field = QChar(std::get<char16_t>(setting.defaultValue));
            },
            [&](QString R::*field) {
                const std::u16string_view text =
                    std::get<std::u16string_view>(setting.defaultValue);
                // An empty default view, as the units have, gives an empty QString.
                record.*field = QString::fromUtf16(text.data(), qsizetype(text.size()));
            },
        },
        setting.field);
}

bool AssignNumber(const SettingDefinition& setting, SettingsRecord& record, double value) {
    // The rule is checked on the unrounded value first, then again below on the whole number.
    if (!followsRule(setting, value)) return false;
    if (auto field = std::get_if<double R::*>(&setting.field)) {
        record.** field = value;
        return true;
    }
    if (auto field = std::get_if<int R::*>(&setting.field)) {
        // Rounds half to even, so Wei 2.5 becomes 2 and 3.5 becomes 4. If no int32 results, the
        // value is refused.
        const std::optional<std::int32_t> whole = ToInt32HalfEven(value);
        if (!whole || !NumberFollowsRule(setting.rule, *whole)) return false;
        record.** field = *whole;
        return true;
    }
    // Letter and unit fields take no number.
    return false;
}

bool AssignText(const SettingDefinition& setting, SettingsRecord& record, const QString& text) {
    if (auto field = std::get_if<QChar R::*>(&setting.field)) {
        // "xyz" keeps only 'x'. An empty text gives a blank, which must itself pass the letter
        // rule.
        const QChar letter = LetterFromText(text);
        if (!LetterFollowsRule(letter)) return false;
        record.** field = letter;
        return true;
    }
    if (auto field = std::get_if<QString R::*>(&setting.field)) {
        // The length counts UTF-16 code units, at most UnitMaxLength (6).
        if (!UnitFollowsRule(text)) return false;
        record.** field = text;
        return true;
    }
    return false;
}

bool AssignStoredValue(const SettingDefinition& setting, SettingsRecord& record,
                       const QVariant& value) {
    // Int fields convert the variant to int32, double fields to double, and letter and unit fields
    // to text; a failed conversion is a refusal.
    if (std::holds_alternative<int R::*>(setting.field)) {
        const std::optional<std::int32_t> n = VariantToInt32(value);
        return n && AssignNumber(setting, record, *n);
    }
    if (std::holds_alternative<double R::*>(setting.field)) {
        const std::optional<double> x = VariantToDouble(value);
        return x && AssignNumber(setting, record, *x);
    }
    const std::optional<QString> text = VariantToText(value);
    return text && AssignText(setting, record, *text);
}

QVariant SettingValue(const SettingDefinition& setting, const SettingsRecord& record) {
    return std::visit(Overloaded{
                          [&](int R::*field) { return QVariant(record.*field); },
                          [&](double R::*field) { return QVariant(record.*field); },
                          [&](QChar R::*field) { return QVariant(QString(record.*field)); },
                          [&](QString R::*field) { return QVariant(record.*field); },
                      },
                      setting.field);
}

// There are three cases: dword settings as Dword, double fields as String holding the number's
// text, and letters and units by the type their value chooses.
int SettingWriteType(const SettingDefinition& setting) {
    if (setting.stored == StoredType::Dword) return RegistryType::Dword;
    if (std::holds_alternative<double R::*>(setting.field)) return RegistryType::String;
    return RegistryType::ChooseFromValue;
}
