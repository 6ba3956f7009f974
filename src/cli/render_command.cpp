/*
 * Draws a document into a picture file without a window. Options are parsed into RenderOptions,
 * and the settings come from the store or the defaults. Grid sizes are applied before
 * SetStartupView and the centre after it. The document is read into a Workspace and drawn once
 * onto a raster surface. If that drawing reports an axes failure, the command stops before writing
 * anything. Otherwise ExportImage receives the picture and a callback that redraws the document
 * onto any paint device from a copy of the same settings.
 */
#include "cli/arguments.h"
#include "cli/commands.h"

#include "cli/workspace.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "platform/image_export.h"
#include "render/painter_surface.h"
#include "render/renderer.h"
#include "render/settings_letters.h"
#include "render/status_sink.h"
#include "settings/startup_view.h"

#include <QGuiApplication>

#include <cmath>

namespace cli {

namespace {

// Printed after the reason for a refused option value, if there is one.
const QString renderUsage = QStringLiteral(
    "usage: curvista-cli render DOC -o OUT [--size WxH] [--defaults] [--centre CX,CY] "
    "[--scale SX[,SY]]");

// The largest picture a render makes: 32767 pixels a side, 2^28 pixels in all (1 GiB).
constexpr int MaxSide = 32767;
constexpr qint64 MaxPixels = qint64(1) << 28;

struct RenderOptions {
    QString document, output;
    // The picture size used when --size is not given.
    QSize size{1280, 800};
    bool defaults = false;
    // Each stays unset unless its option is given. The centre overrides CentreX/CentreY, and the
    // scale overrides GridSize/GridSizeY.
    std::optional<std::pair<double, double>> centre, scale;
};

// "A" or "A,B" of finite numbers; with one number, both halves get it when allowSingle.
std::optional<std::pair<double, double>> numberPair(const QString& text, bool allowSingle) {
    // "2,3" gives (2,3). "2" gives (2,2) when allowSingle and nullopt otherwise. "1,2,3" is
    // refused.
    const QStringList parts = text.split(u',');
    if (parts.size() > 2 || (parts.size() == 1 && !allowSingle)) return std::nullopt;
    const auto first = NumericTextValue(parts[0]);
    // The last part, which is the first one again when only one number was given.
    const auto second = NumericTextValue(parts.value(parts.size() - 1));
    // Refuses inf and NaN as well as text that is not a number.
    if (!first || !second || !std::isfinite(*first) || !std::isfinite(*second)) return std::nullopt;
    return std::make_pair(*first, *second);
}

std::optional<QSize> pictureSize(const QString& text) {
    // Lowered so that both "1920x1080" and "1920X1080" split into two parts.
    const QStringList parts = text.toLower().split(u'x');
    if (parts.size() != 2) return std::nullopt;
    bool okW = false, okH = false;
    const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
    // The product is taken in 64 bits. For example, 20000x20000 is 400000000 pixels, which exceeds
    // 268435456 and is refused, even though each side is allowed.
    if (!okW || !okH || w < 1 || h < 1 || w > MaxSide || h > MaxSide || qint64(w) * h > MaxPixels)
        return std::nullopt;
    return QSize(w, h);
}

// What each option needs, printed with the refused value before the usage line.
QString sizeNeeds() {
    // %1 and %2 are filled with MaxSide and MaxPixels.
    return QStringLiteral("--size needs WxH, each side 1 to %1 pixels, %2 pixels in all at most: ")
        .arg(MaxSide)
        .arg(MaxPixels);
}
const QString CentreNeeds = QStringLiteral("--centre needs two numbers CX,CY: ");
const QString ScaleNeeds = QStringLiteral("--scale needs one or two positive numbers SX[,SY]: ");

// Options may stand anywhere. A refused option value leaves what it needs in why.
std::optional<RenderOptions> parseRenderArgs(const QStringList& args, QString& why) {
    const auto parsed = ParseArguments(
        args, OptionsAnywhere({QStringLiteral("-o"), QStringLiteral("--size"),
                               QStringLiteral("--centre"), QStringLiteral("--scale")},
                              {QStringLiteral("--defaults")}));
    // Exactly one document must be named. Returning without setting why means only the usage line
    // is printed.
    if (!parsed || parsed->positional.size() != 1) return std::nullopt;
    RenderOptions options;
    options.document = parsed->positional[0];
    options.output = parsed->value(QStringLiteral("-o"));
    // -o is required; an absent -o reads as empty text.
    if (options.output.isEmpty()) return std::nullopt;
    options.defaults = parsed->has(QStringLiteral("--defaults"));
    if (parsed->has(QStringLiteral("--size"))) {
        const auto size = pictureSize(parsed->value(QStringLiteral("--size")));
        if (!size) {
            why = sizeNeeds() + parsed->value(QStringLiteral("--size"));
            return std::nullopt;
        }
        options.size = *size;
    }
    if (parsed->has(QStringLiteral("--centre"))) {
        options.centre = numberPair(parsed->value(QStringLiteral("--centre")), false);
        if (!options.centre) {
            why = CentreNeeds + parsed->value(QStringLiteral("--centre"));
            return std::nullopt;
        }
    }
    if (parsed->has(QStringLiteral("--scale"))) {
        options.scale = numberPair(parsed->value(QStringLiteral("--scale")), true);
        // The comparisons refuse zero and negatives, so "--scale 0,1" and "--scale -2" both fail.
        if (!options.scale || !(options.scale->first > 0) || !(options.scale->second > 0)) {
            why = ScaleNeeds + parsed->value(QStringLiteral("--scale"));
            return std::nullopt;
        }
    }
    return options;
}

// Headless drawing: progress texts are dropped, the failures of the frame and of
// polygons go to stderr.
class StderrStatus : public StatusSink {
public:
    void showStatus(const QString& text) override {
        // The flag lets runRender stop after Init, before any file is written.
        if (text == QString::fromUtf16(AxesOutOfRangeText)) axesFailed = true;
        // Every other text is dropped. Only the axes failure and texts starting with "坐标系设置不当"
        // reach stderr.
        if (text == QString::fromUtf16(AxesOutOfRangeText) || text.startsWith(u"坐标系设置不当"))
            printError(text);
    }
    bool axesFailed = false;
};

}  // namespace

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    // Only render paints text, which needs the GUI application; it runs offscreen unless
    // the caller chose a platform.
    if (argc > 1 && qstrcmp(argv[1], "render") == 0) {
        // An offscreen default lets render draw text without a display, while an explicit
        // QT_QPA_PLATFORM is still respected. It must be set before the QGuiApplication is built.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// render DOC -o OUT [--size WxH] [--defaults] [--centre CX,CY] [--scale SX[,SY]]
int runRender(const QStringList& args) {
    QString why;
    const std::optional<RenderOptions> options = parseRenderArgs(args, why);
    if (!options) {
        // why is empty for plain usage errors, such as a missing -o or a second document.
        if (!why.isEmpty()) printError(why);
        printError(renderUsage);
        return ExitUsage;
    }
    StderrMessages messages;
    // The picture size in twips, which is passed to the settings hook and to SetStartupView.
    const QSizeF twips = QSizeF(options->size) * Surface::TwipsPerPixel;

    // With --defaults the store is not read at all. Otherwise the hook reports the picture's size
    // in twips to LoadSettings.
    SettingsRecord settings = options->defaults
                                  ? SettingsRecord{}
                                  : StoredSettings({[twips] { return twips; }, {}, {}, {}});
    if (options->scale) {
        // Set before SetStartupView, so the startup view is derived with the chosen grid sizes.
        settings.GridSize = options->scale->first;
        settings.GridSizeY = options->scale->second;
    }
    SetStartupView(settings, twips);
    // Assigned after SetStartupView, so a given centre is the one that is drawn, whatever the
    // startup view set.
    if (options->centre) {
        settings.CentreX = options->centre->first;
        settings.CentreY = options->centre->second;
    }

    Workspace workspace;
    // The letters come from these settings, which means they are the defaults under --defaults.
    workspace.context.letters = LettersOf(settings);
    if (!workspace.read(options->document)) return ExitUserError;

    StderrStatus status;
    PainterSurface surface(options->size);
    Renderer renderer(settings, workspace.table, surface, status);
    renderer.Init();
    // Init has already drawn the raster picture; an axes failure exits with no output file.
    if (status.axesFailed) return ExitUserError;
    // Each call of the export callback copies this record, so every vector redraw starts from the
    // same settings.
    const SettingsRecord view = settings;
    try {
        ExportImage(options->output, surface.picture(), [&](QPaintDevice& device, QSize size) {
            SettingsRecord vectorView = view;
            PainterSurface vectors(&device, size);
            // The vector redraw reports to a plain StatusSink instead of StderrStatus.
            StatusSink quiet;
            Renderer(vectorView, workspace.table, vectors, quiet).Init();
        });
    } catch (const ProgramError& error) {
        printError(error.description());
        return ExitUserError;
    }
    return ExitOk;
}

}  // namespace cli
