#pragma once

class DrawingHost;
class QImage;
class QWidget;
struct AppState;

// 导出图像, 复制到剪贴板, 打印 and 打印设置 on the picture as it stands on screen. A failure is
// reported to the user with the error report, never thrown back to the window.

// The save dialog, then the file in the format of its suffix; vector formats get the
// drawing itself, drawn again on their device.
void ExportPicture(const AppState& state, const QImage& picture);
void CopyPictureToClipboard(const QImage& picture);
// The picture at its logical size on the shared printer (a PDF file, named first, when the
// machine has no printer); the host's hourglass stands while the job is spooled.
void PrintPicture(const QImage& picture, DrawingHost& host);
void ShowPrinterSetup(QWidget* parent);
