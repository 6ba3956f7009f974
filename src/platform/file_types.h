#pragma once

#include <QString>

#include <array>

// The four document types as desktop file types: a shared-mime-info package, the
// curvista.desktop entry and the icons under $XDG_DATA_HOME, Curvista as the default
// application in $XDG_CONFIG_HOME/mimeapps.list, and the program's own registry values
// (HKCR extension and class keys, HKLM InstallDir) in the per-user store. Everything is per
// user; nothing needs an administrator.

struct DocumentFileType {
    const char16_t* extension;    // ".kr"
    const char16_t* className;    // "VQ.KR.KRFile.1"
    const char16_t* contentType;  // "application/x-vq-function"
    const char16_t* description;  // "Curvista图像文件"
    int iconIndex;                // 1 documents, 2 modules
};

// In the order of the registration table: .kr, .krx, .krm, .krmx.
const std::array<DocumentFileType, 4>& DocumentFileTypes();

inline const QString DesktopEntryName = QStringLiteral("curvista.desktop");
inline const QString MimePackageName = QStringLiteral("vqsoft-curvista.xml");

// "\"<program>\" \"%1\"" and "\"<program>\",<index>", as the registry values hold them.
QString OpenCommand(const QString& programPath);
QString IconReference(const QString& programPath, int iconIndex);

// The eight comparisons of the check, each case-insensitive. For an extension: its registry
// class, the installed MIME package mapping the extension to the content type, and
// curvista.desktop as the default application for that type. For a class: its registry open
// command and the installed curvista.desktop starting this very program. Returns the number
// (1..8) of the first that differs, or 0 when all agree.
int FirstFileTypeDifference(const QString& programPath);

// Installs the MIME package, the desktop entry and the icons, refreshes the MIME and desktop
// databases when their tools are on PATH, makes Curvista the default for the four types and
// writes the registry values in their fixed order. Returns an empty text on success, else
// what could not be written (the writes after the failed one are skipped).
QString RegisterFileTypes(const QString& programPath);

enum class FileTypeCheck { Skipped, AlreadyRegistered, Declined, Registered, Failed };

// The start-up check: nothing at all when DontCheckFileAssoc is 1; else the comparisons, the
// question 54100 on a difference, and the registration on Yes. A failed registration is
// reported once (exclamation icon) and start-up goes on.
FileTypeCheck CheckFileTypeRegistration(const QString& programPath);
