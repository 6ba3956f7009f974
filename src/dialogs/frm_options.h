#pragma once

#include "render/options_entries.h"
#include "settings/settings_record.h"

#include <QDialog>
#include <QSizeF>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class ColourLabel;
class FunctionTable;
class GreekLetterTarget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// "综合设置": the settings of the record and the visible ranges of the Cartesian view, on
// five tabs. The dialog edits a working copy; nothing changes until "确定" (cmdOK). Then
// every entry is checked first (ReadOptionsEntries over the controls) — a rejected entry shows
// "输入有误", brings its box to the front focused and selected, and leaves the record, the function
// table and the store as they were, with the dialog open — then the definitions follow the renamed
// letters, the record takes every value (the scales from the ranges and the drawing surface), the
// settings are saved, redraw is called and the dialog closes with Accepted.
//
// With the aspect lock on, the other axis follows an edited range box when that box is
// left (or on "确定"), never while it is typed into.
//
// surfaceTwips is the drawing surface's width and height in twips; a surface without area
// fits nothing and leaves both scales as they are. The record and the function table are
// the caller's and must outlive the dialog.
class frmOptions : public QDialog {
public:
    frmOptions(SettingsRecord& settings, FunctionTable& functions, QSizeF surfaceTwips,
               std::function<void()> redraw, QWidget* parent = nullptr);

private:
    enum RangeEnd { XMin, XMax, YMin, YMax };
    enum Axis { AxisX, AxisY };

    QWidget* buildCartesianTab();
    QWidget* buildPolarTab();
    QWidget* buildScalesTab();
    QWidget* buildPrecisionTab();
    QWidget* buildMiscTab();
    QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength = 0);
    QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption);
    ColourLabel* makeColour(QWidget* parent, const char* name);
    QButtonGroup* makeOptions(QWidget* parent, const char* name, const QStringList& captions);

    void Form_Load();
    void fillControls(const OptionsEntries& entries, bool withMouseAngle);
    OptionsEntries entries() const;
    void applyDependencies();
    void rangeChanged(RangeEnd end);
    void followEditedRange();
    // With the lock: the other axis follows the given one (its range is kept).
    void fitOtherAxis(Axis given);
    void writeRangeBoxes(std::initializer_list<RangeEnd> ends);

    void chkLockSize_Click(bool checked);
    void cmRestoreAxes_Click();
    void cmdDefault_Click();
    void cmdOK_Click();
    // Shows "输入有误" and hands the control back to the user: its tab in front, focused,
    // and a box's text selected.
    void refuse(QWidget* control);

    SettingsRecord& m_settings;
    FunctionTable& m_functions;
    std::function<void()> m_redraw;

    // The working copy of the view (its centre and ranges) and the lock, as the range boxes
    // and the lock box edit them.
    double m_width;
    double m_height;
    SettingsRecord m_view;
    bool m_lock = false;
    bool m_updating = false;           // set while the dialog writes into the range boxes itself
    std::optional<Axis> m_editedAxis;  // a range box changed and the lock has not followed yet
    std::array<RangeEnd, 2> m_lastEdited{XMin, YMin};  // per axis, the end the user typed last

    QTabWidget* m_tabs = nullptr;
    std::array<QLineEdit*, 4> m_rangeBoxes{};
    QGroupBox* m_mousePolarFrame = nullptr;
    QButtonGroup* m_paramPrec = nullptr;
    QButtonGroup* m_polarPrec = nullptr;
    QButtonGroup* m_mouseShow = nullptr;
    QButtonGroup* m_mousePolar = nullptr;
    QComboBox* m_language = nullptr;  // takes effect at the next start
    GreekLetterTarget* m_greekTarget = nullptr;
};

// Opens the options dialog modally: the menu command and the last step of ResetSettings.
void ShowOptionsDialogModal(SettingsRecord& settings, FunctionTable& functions, QSizeF surfaceTwips,
                            std::function<void()> redraw, QWidget* parent = nullptr);
