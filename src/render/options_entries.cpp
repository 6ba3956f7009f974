/*
 * Moves settings between a SettingsRecord and the Options dialog's controls, keyed by control
 * name. Tables bind each control to the setting it edits. EntriesShowing walks these tables to
 * fill texts, checks, colours and choices. ReadOptionsEntries reads them back into a copy of the
 * current record and returns the new record, the control to refuse at the first bad entry, or
 * EntriesDeclined when the user rejects a fine plotting step. Reading runs in a fixed order: view
 * rectangle and scales, letters, number boxes, check boxes with their dependants, colours, units
 * and option choices.
 */
#include "render/options_entries.h"

#include "core/number_text.h"
#include "document/letter_change.h"
#include "expr/text_box.h"
#include "render/settings_letters.h"
#include "render/view.h"
#include "settings/settings_schema.h"
#include "settings/variant_conversion.h"

#include <cmath>
#include <optional>
#include <span>

namespace {

// Pairs a dialog control's name with the name of the setting it edits, looked up through
// FindSetting.
struct Binding {
    const char* control;
    const char* setting;
};

// Shown as checked when the setting is non-zero; read back as 1 or 0.
constexpr Binding checkBoxes[] = {
    {"chkShowAxesX", "ShowAxesX"},
    {"chkShowAxesY", "ShowAxesY"},
    {"chkShowScaleX", "ShowScaleX"},
    {"chkShowScaleY", "ShowScaleY"},
    {"chkScalePiX", "ScalePiX"},
    {"chkScalePiY", "ScalePiY"},
    {"chkShowGrid", "ShowGrid"},
    {"chkShowPolarAxes", "ShowPolarAxes"},
    {"chkShowPolarScale", "ShowPolarScale"},
    {"chkShowPolarGrid", "ShowPolarGrid"},
    {"chkShowFml", "ShowFormulae"},
    {"chkFmlTrans", "FormulaeTransparent"},
    {"chkLockSize", "LockSize"},
    {"chkDemoDraw", "DemoDraw"},
    {"chkMouseDrag", "MouseDrag"},
    {"chkDontCheckFileAssoc", "DontCheckFileAssoc"},
};

// Colour labels carry a colour number; on reading, only labels present in entries.colours are
// written back.
constexpr Binding colourLabels[] = {
    {"lbAxesClrX", "AxesColourX"},        {"lbAxesClrY", "AxesColourY"},
    {"lbScaleClrX", "ScaleClrX"},         {"lbScaleClrY", "ScaleClrY"},
    {"lbGridClr", "GridColour"},          {"lbPolarAxesClr", "PolarAxesColour"},
    {"lbPolarScaleClr", "PolarScaleClr"}, {"lbPolarGridClr", "PolarGridColour"},
    {"lbBackClr", "BackgroundColour"},
};

// Each holds a chosen index; a control missing from entries.choices is passed on as -1 for
// AssignNumber to accept or refuse.
constexpr Binding optionGroups[] = {
    {"OptParamPrec", "ParamPrecisionType"}, {"OptPolarPrec", "PolarPrecisionType"},
    {"optMouseShow", "MouseShowType"},      {"optMousePolar", "MouseShowPolarType"},
    {"cboLanguage", "InterfaceLanguage"},
};

// Besides the setting, it names the letter's role, used to map a refused role back to its box, and
// the DisplayLetters member that collects the box's text.
struct LetterBinding {
    const char* control;
    const char* setting;
    LetterRole role;
    QString DisplayLetters::*display;
};
const LetterBinding letterBoxes[] = {
    {"txX", "LetterX", LetterRole::X, &DisplayLetters::LetterX},
    {"txY", "LetterY", LetterRole::Y, &DisplayLetters::LetterY},
    {"txA", "LetterA", LetterRole::A, &DisplayLetters::LetterA},
    {"txRho", "LetterRho", LetterRole::Rho, &DisplayLetters::LetterRho},
    {"txTheta", "LetterTheta", LetterRole::Theta, &DisplayLetters::LetterTheta},
};

constexpr Binding unitBoxes[] = {{"txUnitX", "UnitX"}, {"txUnitY", "UnitY"}};

// Number boxes read by their leading number, in the order they are checked, split where
// the plotting-step question and the strictly numeric boxes come between.
constexpr Binding tickBoxes[] = {
    {"txAxesInitX", "AxesInitX"},
    {"txAxesInitY", "AxesInitY"},
    {"txAxesStepX", "AxesStepX"},
    {"txAxesStepY", "AxesStepY"},
};
// Kept apart because a step below 0.1 must be confirmed by the user before it is stored.
constexpr Binding stepBox{"txFuncPrec", "FunctionPrecision"};
// Whole numbers that must be typed as numeric text.
constexpr Binding countBoxes[] = {
    {"txParamPrec", "ParamPrecision"},
    {"txPolarPrec", "PolarPrecision"},
    {"txWei", "Wei"},
};
// Read leniently like the tick boxes, but only after the count boxes.
constexpr Binding laterBoxes[] = {
    {"txPolarAxesInterval", "PolarAxesInterval"},
    {"txAxesWidthX", "AxesWidthX"},
    {"txAxesWidthY", "AxesWidthY"},
    {"txGridWidth", "GridWidth"},
};

// The view is not a stored setting: the range boxes bind to the record's fields.
constexpr const char* rangeBoxes[] = {"txXMin", "txXMax", "txYMin", "txYMax"};
// Entry i here belongs to box i of rangeBoxes; both loops over the range rely on this order.
constexpr double SettingsRecord::*rangeFields[] = {&SettingsRecord::XMin, &SettingsRecord::XMax,
                                                   &SettingsRecord::YMin, &SettingsRecord::YMax};

// Dereferenced without a check, so every setting name in the tables must be known to FindSetting.
const SettingDefinition& settingNamed(const char* name) {
    return *FindSetting(QString::fromLatin1(name));
}

QString name(const char* control) {
    return QString::fromLatin1(control);
}

// The leading number of a box's text ("3abc" is 3); nullopt for a text that reads as an
// expression without a value (0/0, 1/0, ln[0]) rather than taking its leading number.
std::optional<double> leadingNumber(const QString& text) {
    // Evaluated with a fresh compiler state; only an undefined result prevents the fallback to the
    // leading number.
    if (expr::EvaluateText(text, expr::CompilerState(), 0).undefined()) return std::nullopt;
    return LeadingNumber(text);
}

EntriesRefused refuse(const QString& control) {
    return EntriesRefused{control};
}
EntriesRefused refuse(const char* control) {
    return EntriesRefused{name(control)};
}

}  // namespace

OptionsEntries EntriesShowing(const SettingsRecord& s) {
    OptionsEntries entries;
    // A setting whose value has no text form shows as an empty box.
    auto settingText = [&](const char* setting) {
        return VariantToText(SettingValue(settingNamed(setting), s)).value_or(QString());
    };
    auto settingNumber = [&](const char* setting) {
        return SettingValue(settingNamed(setting), s).toInt();
    };
    // Range boxes show the record's current view, written by NumberText.
    for (std::size_t i = 0; i < std::size(rangeBoxes); ++i)
        entries.texts.insert(name(rangeBoxes[i]), NumberText(s.*rangeFields[i]));
    for (const LetterBinding& b : letterBoxes)
        entries.texts.insert(name(b.control), settingText(b.setting));
    using Boxes = std::span<const Binding>;
    // All text groups are shown alike; their split matters only for the order of reading.
    for (Boxes group : {Boxes(unitBoxes), Boxes(tickBoxes), Boxes(&stepBox, 1), Boxes(countBoxes),
                        Boxes(laterBoxes)}) {
        for (const Binding& b : group)
            entries.texts.insert(name(b.control), settingText(b.setting));
    }
    for (const Binding& b : checkBoxes)
        entries.checks.insert(name(b.control), settingNumber(b.setting) != 0);
    for (const Binding& b : colourLabels)
        entries.colours.insert(name(b.control), settingNumber(b.setting));
    for (const Binding& b : optionGroups)
        entries.choices.insert(name(b.control), settingNumber(b.setting));
    return entries;
}

OptionsReading ReadOptionsEntries(const OptionsEntries& entries, const SettingsRecord& current,
                                  const FunctionTable& functions, QSizeF surfaceTwips,
                                  const std::function<bool()>& acceptFineStep) {
    // All changes go into this copy; a refusal or decline returns without it, so the current
    // record is never partly changed.
    SettingsRecord next = current;
    auto text = [&](const char* control) { return entries.texts.value(name(control)); };
    // False when the box has no number or its number breaks its setting's rule.
    auto readLenient = [&](const Binding& b) {
        const std::optional<double> value = leadingNumber(text(b.control));
        return value && AssignNumber(settingNamed(b.setting), next, *value);
    };
    auto readNumeric = [&](const Binding& b) {
        const std::optional<double> value = NumericTextValue(text(b.control));
        return value && AssignNumber(settingNamed(b.setting), next, *value);
    };

    for (std::size_t i = 0; i < std::size(rangeBoxes); ++i) {
        const std::optional<double> value = leadingNumber(text(rangeBoxes[i]));
        // A missing, undefined or infinite value refuses that range box before any later field is
        // read.
        if (!(value && std::isfinite(*value))) return refuse(rangeBoxes[i]);
        next.*rangeFields[i] = *value;
    }
    // An empty or reversed range is blamed on the box last edited in that direction; e.g. XMin 5
    // with XMax 5 refuses entries.lastEditedX.
    if (!(next.XMin < next.XMax)) return refuse(entries.lastEditedX);
    if (!(next.YMin < next.YMax)) return refuse(entries.lastEditedY);
    // The grid sizes are derived from the new view and the surface's size in twips, then checked
    // against their settings' rules, so a derived scale that breaks them refuses the last edited
    // range box.
    SetViewScales(next, surfaceTwips.width(), surfaceTwips.height());
    if (!AssignNumber(settingNamed("GridSize"), next, next.GridSize))
        return refuse(entries.lastEditedX);
    if (!AssignNumber(settingNamed("GridSizeY"), next, next.GridSizeY))
        return refuse(entries.lastEditedY);

    // All five letters are gathered first because RefusedLetter judges the new set as a whole,
    // against the function table and the current letters.
    DisplayLetters letters;
    for (const LetterBinding& b : letterBoxes)
        letters.*b.display = text(b.control);
    // A refused role is mapped back to the one box bound to that role.
    if (const std::optional<LetterRole> role =
            RefusedLetter(functions, LettersOf(current), letters)) {
        for (const LetterBinding& b : letterBoxes)
            if (b.role == *role) return refuse(b.control);
    }
    for (const LetterBinding& b : letterBoxes)
        if (!AssignText(settingNamed(b.setting), next, letters.*b.display))
            return refuse(b.control);

    for (const Binding& b : tickBoxes)
        if (!readLenient(b)) return refuse(b.control);

    const std::optional<double> step = leadingNumber(text(stepBox.control));
    if (!(step && std::isfinite(*step))) return refuse(stepBox.control);
    // Declining gives EntriesDeclined rather than a refusal. The test uses the signed value and
    // the stored step is its absolute value, e.g. -0.5 asks first and then stores 0.5.
    if (*step < 0.1 && !acceptFineStep()) return EntriesDeclined{};
    if (!AssignNumber(settingNamed(stepBox.setting), next, std::abs(*step)))
        return refuse(stepBox.control);

    // These accept only text that is wholly numeric, unlike the lenient boxes, which take a
    // leading number.
    for (const Binding& b : countBoxes)
        if (!readNumeric(b)) return refuse(b.control);
    for (const Binding& b : laterBoxes)
        if (!readLenient(b)) return refuse(b.control);

    // Check boxes missing from entries.checks read as unchecked; AssignNumber's result is not
    // tested here.
    for (const Binding& b : checkBoxes)
        AssignNumber(settingNamed(b.setting), next, entries.checks.value(name(b.control)) ? 1 : 0);
    // A hidden parent hides its dependants, whatever their boxes show.
    if (!next.ShowPolarAxes) next.ShowPolarScale = 0;
    if (!next.ShowFormulae) next.FormulaeTransparent = 1;
    // Colours are applied after the check boxes and their dependants; their AssignNumber results
    // are not tested.
    for (const Binding& b : colourLabels) {
        if (entries.colours.contains(name(b.control)))
            AssignNumber(settingNamed(b.setting), next, entries.colours.value(name(b.control)));
    }
    for (const Binding& b : unitBoxes)
        if (!AssignText(settingNamed(b.setting), next, text(b.control))) return refuse(b.control);
    // Option choices come last and cannot refuse the reading.
    for (const Binding& b : optionGroups)
        AssignNumber(settingNamed(b.setting), next, entries.choices.value(name(b.control), -1));
    // Reached only when every box was accepted; the finished record is the result.
    return next;
}
