#pragma once

#include <QString>

// The program's name and version as the about box and the update check show and send them.
QString ProgramName();      // "Curvista"
QString ProgramVersion();   // "major.minor.patch"
QString ProgramRevision();  // the last part of the version
QString ProgramLicence();   // one line for the about box
