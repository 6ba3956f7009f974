#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The program-wide settings record: every stored setting of the options (names as stored,
// see settings_schema.cpp for types, defaults and valid values) and the current view, which
// is never stored. The application owns one record and passes it by reference; a new record
// holds every default and the view of a reset. Colours are 24-bit RGB with red in the low
// byte; scales are twips per world unit; flags are 0 or 1.
struct SettingsRecord {
    SettingsRecord();

    int ShowGrid{}, GridColour{}, GridWidth{};
    double GridSize{}, GridSizeY{};
    int ShowPolarGrid{}, PolarGridColour{};
    int ShowAxesX{}, ShowAxesY{}, AxesColourX{}, AxesColourY{}, AxesWidthX{}, AxesWidthY{};
    int ShowPolarAxes{}, PolarAxesColour{};
    double PolarAxesInterval{};  // degrees
    double AxesInitX{}, AxesStepX{}, AxesInitY{}, AxesStepY{};
    int ShowScaleX{}, ShowScaleY{}, ScaleClrX{}, ScaleClrY{}, ScalePiX{}, ScalePiY{};
    int ShowPolarScale{}, PolarScaleClr{};
    int BackgroundColour{};
    int ShowFormulae{}, FormulaeTransparent{}, LockSize{}, DemoDraw{};
    QChar LetterX, LetterY, LetterA, LetterRho, LetterTheta;
    QString UnitX, UnitY;
    double FunctionPrecision{};  // pixels per sample
    int ParamPrecisionType{}, ParamPrecision{}, PolarPrecisionType{}, PolarPrecision{};
    int Wei{};
    int MouseShowType{}, MouseShowPolarType{}, MouseDrag{};
    int InterfaceLanguage{};  // see InterfaceLanguage in setting_rules.h
    int ShowTipsAtStartup{};
    int DontCheckFileAssoc{};

    // The view in world units (render owns its use).
    double CentreX = 0, CentreY = 0;
    double XMin = -10, XMax = 10, YMin = -10, YMax = 10;
};

// What a one-character setting holds after a text is assigned to it: the text's first
// character, a blank for an empty text.
QChar LetterFromText(QStringView text);
