#pragma once

#include <QString>
#include <QStringList>

// The help menu's files and the ordinary calculator. Each reports its own failure with the
// program's message.

// The manual, AppFolder/help/index.html (help/en/index.html in English), for the program's own help
// window: its path, or an empty text after "启动帮助文件失败!" (exclamation) when it is missing.
QString FindHelpContents(const QString& appFolder);
QString HelpFilePath(const QString& appFolder);

// AppFolder/whatsnew.txt; "更新日志文件丢失!" (exclamation) when that fails.
bool OpenWhatsNew(const QString& appFolder);

// The desktop's calculator: the first of CalculatorPrograms() found on PATH, started on its
// own. When none is found or it cannot start, the error report of error 53 (flags 48).
bool StartCalculator();
// The full path of the first calculator on PATH, or an empty text.
QString FindCalculator();
const QStringList& CalculatorPrograms();
