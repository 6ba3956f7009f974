#pragma once

#include "settings/settings_record.h"

#include <QMap>
#include <QSizeF>
#include <QString>

#include <functional>
#include <variant>

class FunctionTable;

// What the controls of the options dialog hold, by control name, without the widgets:
// reading them into a settings record is the dialog's whole check, and tests drive it
// directly. A name that is absent reads as an empty box, a clear check box, no colour
// chosen or no option selected.
struct OptionsEntries {
    QMap<QString, QString> texts;  // text boxes: "txXMin" -> "-7.5"
    QMap<QString, bool> checks;    // check boxes, "chkLockSize" among them
    QMap<QString, int> colours;    // colour labels: "lbGridClr" -> 24-bit RGB
    QMap<QString, int>
        choices;  // option groups and the language box: "OptParamPrec" -> index, -1 for none
    // Per axis, the range box typed into last: a fault of the axis as a whole (its ends in
    // the wrong order, a scale that cannot be stored) is handed back there.
    QString lastEditedX = QStringLiteral("txXMin");
    QString lastEditedY = QStringLiteral("txYMin");
};

// The entries that show the record: the range boxes with its view, every other control
// with its setting, numbers as the general number text.
OptionsEntries EntriesShowing(const SettingsRecord& settings);

struct EntriesRefused {
    QString control;  // the control to hand back to the user, with "输入有误"
};
struct EntriesDeclined {};  // the user declined the question about a fine plotting step
using OptionsReading = std::variant<SettingsRecord, EntriesRefused, EntriesDeclined>;

// Reads the entries into a copy of current, checking them in the dialog's order: the
// ranges (the view and both scales follow from them and the surface size in twips), the
// letters (also against the definitions of the function table they would be renamed in),
// tick units and multipliers, the plotting step, the precisions and decimal places, the
// polar axes interval, the pen widths; then the check boxes, colours, units and options.
// Number boxes take their leading number ("3abc" is 3), except the precisions and the
// decimal places, which must be numeric text; a text that reads as an expression without
// a value (0/0, ln[0]) is refused. Every value must follow its setting's rule. A plotting
// step below 0.1 calls acceptFineStep first (after the checks before it passed); its
// false ends the reading. A colour or option that its rule refuses leaves the setting as
// it was, like an option group without a selection.
OptionsReading ReadOptionsEntries(const OptionsEntries& entries, const SettingsRecord& current,
                                  const FunctionTable& functions, QSizeF surfaceTwips,
                                  const std::function<bool()>& acceptFineStep);
