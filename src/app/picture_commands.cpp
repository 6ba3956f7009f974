#include "app/picture_commands.h"

#include "app/app_state.h"
#include "app/drawing_host.h"
#include "core/dialog_service.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "platform/image_export.h"
#include "render/painter_surface.h"
#include "render/renderer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <functional>

namespace {

constexpr int PrinterError = 482;

// A drawing host that shows nothing: vector exports draw the picture again off screen.
class QuietSink : public StatusSink {};

// One printer for the whole run, so that the printer setup's choices hold for printing.
QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void RunReported(const std::function<void()>& command, int flags) {
    try {
        command();
    } catch (const ProgramError& error) {
        ShowErrorReport(error, flags);
    }
}

}  // namespace

void ExportPicture(const AppState& state, const QImage& picture) {
    const QString path = CurrentDialogService().saveFileName(
        QCoreApplication::translate("frmMain", "导出图像"), ImageExportFilter(), QString());
    if (path.isEmpty()) return;
    RunReported(
        [&] {
            const VectorPainter vectors = [&state](QPaintDevice& device, QSize logicalSize) {
                PainterSurface surface(&device, logicalSize);
                SettingsRecord view = state.settings;
                QuietSink quiet;
                Renderer renderer(view, state.table, surface, quiet);
                renderer.Init();
            };
            ExportImage(path, picture, vectors);
        },
        MessageFlags::ErrorReport);
}

void CopyPictureToClipboard(const QImage& picture) {
    RunReported(
        [&] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setImage(picture);
        },
        MessageFlags::IconExclamation);
}

void PrintPicture(const QImage& picture, DrawingHost& host) {
    QPrinter& printer = SharedPrinter();
    // Without a printer, Qt prints to a PDF file: ask for its name first.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QString path = CurrentDialogService().saveFileName(
            QCoreApplication::translate("frmMain", "打印到文件"),
            QCoreApplication::translate("frmMain", "PDF 文件 (*.pdf)"), QString());
        if (path.isEmpty()) return;
        printer.setOutputFileName(path);
    }
    host.setWaitCursor(true);
    host.showWaitCursor();  // the job holds the window until it is spooled
    try {
        QPainter painter;
        if (!painter.begin(&printer))
            throw ProgramError(PrinterError, QCoreApplication::translate("frmMain", "打印机错误"));
        // The picture keeps its size on paper: logical pixels at 96 per inch.
        const double scale = printer.resolution() / 96.0;
        const QSizeF logical = picture.deviceIndependentSize();
        painter.drawImage(QRectF(QPointF(0, 0), logical * scale), picture);
        painter.end();
    } catch (const ProgramError& error) {
        host.setWaitCursor(false);
        ShowErrorReport(error, MessageFlags::ErrorReport);
        return;
    }
    host.setWaitCursor(false);
}

void ShowPrinterSetup(QWidget* parent) {
    QPrintDialog dialog(&SharedPrinter(), parent);
    dialog.setObjectName(QStringLiteral("dlgPrinterSetup"));
    dialog.exec();
}
