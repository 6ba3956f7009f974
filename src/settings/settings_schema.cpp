#include "settings/settings_schema.h"

#include "settings/registry_value.h"
#include "settings/variant_conversion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int rgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

constexpr bool flag(double v) {
    return v == 0 || v == 1;
}
constexpr bool colour(double v) {
    return v >= 0 && v <= 0xFFFFFF;
}
constexpr bool choiceOf3(double v) {
    return v == 0 || v == 1 || v == 2;
}
constexpr bool digit(double v) {
    return v >= 0 && v <= 9;
}
constexpr bool positive(double v) {
    return v > 0;
}
constexpr bool aboveOne(double v) {
    return v > 1;
}
// The options dialog stores the absolute value of the step, and a step of 0 has a meaning
// in the plot driver (one world unit).
constexpr bool notNegative(double v) {
    return v >= 0;
}

using R = SettingsRecord;
constexpr StoredType Dword = StoredType::Dword, Text = StoredType::Text;
constexpr SettingGroup A = SettingGroup::A;

constexpr SettingDefinition schema[] = {
    {"ShowGrid", Dword, A, &R::ShowGrid, 1, flag, true},
    {"GridColour", Dword, A, &R::GridColour, rgb(144, 192, 255), colour, true},
    {"GridWidth", Dword, A, &R::GridWidth, 1, nullptr, true},
    {"GridSize", Text, A, &R::GridSize, 600.0, positive, true},
    {"GridSizeY", Text, A, &R::GridSizeY, 600.0, positive, true},
    {"ShowPolarGrid", Dword, A, &R::ShowPolarGrid, 0, flag, true},
    {"PolarGridColour", Dword, A, &R::PolarGridColour, rgb(255, 192, 144), colour, true},
    {"ShowAxesX", Dword, A, &R::ShowAxesX, 1, flag, true},
    {"ShowAxesY", Dword, A, &R::ShowAxesY, 1, flag, true},
    {"AxesColourX", Dword, A, &R::AxesColourX, 0, colour, true},
    {"AxesColourY", Dword, A, &R::AxesColourY, 0, colour, true},
    {"AxesWidthX", Dword, A, &R::AxesWidthX, 1, nullptr, true},
    {"AxesWidthY", Dword, A, &R::AxesWidthY, 1, nullptr, true},
    {"ShowPolarAxes", Dword, A, &R::ShowPolarAxes, 0, flag, true},
    {"PolarAxesColour", Dword, A, &R::PolarAxesColour, 0, colour, true},
    {"PolarAxesInterval", Text, A, &R::PolarAxesInterval, 30.0, positive, true},
    {"AxesInitX", Text, A, &R::AxesInitX, 1.0, nullptr, true},
    {"AxesStepX", Text, A, &R::AxesStepX, 10.0, aboveOne, true},
    {"AxesInitY", Text, A, &R::AxesInitY, 1.0, nullptr, true},
    {"AxesStepY", Text, A, &R::AxesStepY, 10.0, aboveOne, true},
    {"ShowScaleX", Dword, A, &R::ShowScaleX, 1, flag, true},
    {"ShowScaleY", Dword, A, &R::ShowScaleY, 1, flag, true},
    {"ScaleClrX", Dword, A, &R::ScaleClrX, 0, colour, true},
    {"ScaleClrY", Dword, A, &R::ScaleClrY, 0, colour, true},
    {"ScalePiX", Dword, A, &R::ScalePiX, 0, flag, true},
    {"ScalePiY", Dword, A, &R::ScalePiY, 0, flag, true},
    {"ShowPolarScale", Dword, A, &R::ShowPolarScale, 0, flag, true},
    {"PolarScaleClr", Dword, A, &R::PolarScaleClr, 0, colour, true},
    {"BackgroundColour", Dword, A, &R::BackgroundColour, rgb(255, 255, 255), colour, true},
    {"ShowFormulae", Dword, A, &R::ShowFormulae, 1, flag, true},
    {"FormulaeTransparent", Dword, A, &R::FormulaeTransparent, 1, flag, true},
    {"LockSize", Dword, A, &R::LockSize, 1, flag, true},
    {"DemoDraw", Dword, A, &R::DemoDraw, 0, flag, true},
    {"LetterX", Text, A, &R::LetterX, u'x', nullptr, true},
    {"LetterY", Text, A, &R::LetterY, u'y', nullptr, true},
    {"LetterA", Text, A, &R::LetterA, u'a', nullptr, true},
    {"LetterRho", Text, A, &R::LetterRho, u'\u03C1', nullptr, true},
    {"LetterTheta", Text, A, &R::LetterTheta, u'\u03B8', nullptr, true},
    {"UnitX", Text, A, &R::UnitX, std::u16string_view(), nullptr, true},
    {"UnitY", Text, A, &R::UnitY, std::u16string_view(), nullptr, true},
    {"FunctionPrecision", Text, A, &R::FunctionPrecision, 1.0, notNegative, true},
    {"ParamPrecisionType", Dword, A, &R::ParamPrecisionType, 1, choiceOf3, true},
    {"ParamPrecision", Dword, A, &R::ParamPrecision, 2, nullptr, true},
    {"PolarPrecisionType", Dword, A, &R::PolarPrecisionType, 0, choiceOf3, true},
    {"PolarPrecision", Dword, A, &R::PolarPrecision, 5, nullptr, true},
    {"Wei", Dword, A, &R::Wei, 2, digit, true},
    {"MouseShowType", Dword, A, &R::MouseShowType, 0, flag, true},
    {"MouseShowPolarType", Dword, A, &R::MouseShowPolarType, 0, flag, true},
    {"MouseDrag", Dword, A, &R::MouseDrag, 1, flag, true},
    // The tip dialog owns this one: a reset leaves it, and a new record starts it at 0.
    {"ShowTipsAtStartup", Dword, A, &R::ShowTipsAtStartup, 0, flag, false},
    {"DontCheckFileAssoc", Dword, SettingGroup::SavedOnly, &R::DontCheckFileAssoc, 0, flag, true},
};

constexpr bool schemaIsConsistent() {
    for (const SettingDefinition& setting : schema) {
        if (setting.field.index() != setting.defaultValue.index()) return false;
        const bool number = setting.field.index() <= 1;
        if (!number && setting.valid != nullptr) return false;
        if ((setting.stored == StoredType::Dword) != (setting.field.index() == 0)) return false;
    }
    return true;
}
static_assert(schemaIsConsistent(), "a setting's field, default and stored type disagree");

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

bool isValidNumber(const SettingDefinition& setting, double value) {
    return std::isfinite(value) && (setting.valid == nullptr || setting.valid(value));
}

}  // namespace

QString SettingsKeyPath() {
    return QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\Settings\\");
}

QString SettingPath(const SettingDefinition& setting) {
    return SettingsKeyPath() + QLatin1StringView(setting.name);
}

std::span<const SettingDefinition> SettingsSchema() {
    return schema;
}

std::vector<const SettingDefinition*> SettingsSaveOrder() {
    std::vector<const SettingDefinition*> order;
    for (const SettingDefinition& setting : schema)
        order.push_back(&setting);
    auto position = [&](const char* name) {
        return std::find_if(order.begin(), order.end(), [&](const SettingDefinition* s) {
            return std::string_view(s->name) == name;
        });
    };
    std::iter_swap(position("LetterX"), position("LetterY"));
    std::iter_swap(position("UnitX"), position("UnitY"));
    return order;
}

const SettingDefinition* FindSetting(QStringView name) {
    for (const SettingDefinition& setting : schema) {
        if (name == QLatin1StringView(setting.name)) return &setting;
    }
    return nullptr;
}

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
                record.*field = QString::fromUtf16(text.data(), qsizetype(text.size()));
            },
        },
        setting.field);
}

bool AssignStoredValue(const SettingDefinition& setting, SettingsRecord& record,
                       const QVariant& value) {
    return std::visit(Overloaded{
                          [&](int R::*field) {
                              const std::optional<std::int32_t> n = VariantToInt32(value);
                              if (!n || !isValidNumber(setting, *n)) return false;
                              record.*field = *n;
                              return true;
                          },
                          [&](double R::*field) {
                              const std::optional<double> x = VariantToDouble(value);
                              if (!x || !isValidNumber(setting, *x)) return false;
                              record.*field = *x;
                              return true;
                          },
                          [&](QChar R::*field) {
                              const std::optional<QString> text = VariantToText(value);
                              if (!text) return false;
                              record.*field = LetterFromText(*text);
                              return true;
                          },
                          [&](QString R::*field) {
                              const std::optional<QString> text = VariantToText(value);
                              if (!text) return false;
                              record.*field = *text;
                              return true;
                          },
                      },
                      setting.field);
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

int SettingWriteType(const SettingDefinition& setting) {
    if (setting.stored == StoredType::Dword) return RegistryType::Dword;
    if (std::holds_alternative<double R::*>(setting.field)) return RegistryType::String;
    return RegistryType::ChooseFromValue;
}
