#pragma once

#include <QDialog>

// "关于 Curvista": the program's name and version, what it does, its licence and the
// versions of Qt and Boost it runs with (lblTitle, lblDescription, lblLicence, lblVersions;
// cmdOK closes).
class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The line with the library versions: Qt as loaded at run time, Boost as compiled in
    // (it is header-only).
    static QString LibraryVersions();
};
