// Build tool: renders an SVG icon into PNG files of the theme sizes,
// render_icons SVG OUTPUT_ROOT CONTEXT NAME SIZE... writes OUTPUT_ROOT/<S>x<S>/CONTEXT/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // Rendering paths needs no display; the offscreen platform keeps the build headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fputs("usage: render_icons SVG OUTPUT_ROOT CONTEXT NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icons: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 5; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QString folder = args[2] + QStringLiteral("/%1x%1/").arg(size) + args[3];
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (size <= 0 || !QDir().mkpath(folder) ||
            !image.save(folder + u'/' + args[4] + QStringLiteral(".png"))) {
            std::fprintf(stderr, "render_icons: cannot write size %s\n", qPrintable(args[i]));
            return 1;
        }
    }
    return 0;
}
