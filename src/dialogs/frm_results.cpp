/*
 * Turns the results of a curve analysis (zeros, extrema or intersections) into a report of a
 * caption, a heading and one text line per point, and shows such a report in a dialog. Each report
 * function pairs a translated caption with a Heading that counts the points, then appends one line
 * per point written through NumberText. frmResults lists those lines and keeps its own copy of
 * them for the clipboard.
 */
#include "dialogs/frm_results.h"

#include "core/number_text.h"
#include "dialogs/controls.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "y=sin[x] (x 从 -10 到 10): 7 个零点", or "...: 没有零点". none and some are the texts
// for no point and for n points ("%n" standing for n, which picks the English plural).
QString Heading(const QString& curves, double from, double to, std::size_t count, const char* none,
                const char* some, const DisplayLetters& letters) {
    // A count of zero takes the separate none text, so it reads "没有零点" rather than "0 个零点"; count
    // is narrowed to int for translate's n.
    const QString found =
        count == 0 ? QCoreApplication::translate("frmResults", none)
                   : QCoreApplication::translate("frmResults", some, nullptr, int(count));
    return curves + QStringLiteral(" (") + letters.LetterX +
           QCoreApplication::translate("frmResults", " 从 ") + NumberText(from) +
           QCoreApplication::translate("frmResults", " 到 ") + NumberText(to) +
           QStringLiteral("): ") + found;
}

QString Point(double x, double y) {
    return u'(' + NumberText(x) + QStringLiteral(", ") + NumberText(y) + u')';
}

}  // namespace

AnalysisReport ZerosReport(const QString& curve, double from, double to,
                           const std::vector<double>& zeros, const DisplayLetters& letters) {
    AnalysisReport report{QCoreApplication::translate("frmResults", "零点"),
                          Heading(curve, from, to, zeros.size(), "没有零点", "%n 个零点", letters),
                          {}};
    // Lines keep the order of zeros as given; a zero at 3 becomes "x=3" when LetterX is "x".
    for (const double x : zeros)
        report.lines.append(letters.LetterX + u'=' + NumberText(x));
    return report;
}

AnalysisReport ExtremaReport(const QString& curve, double from, double to,
                             const std::vector<calc::Extremum>& extrema,
                             const DisplayLetters& letters) {
    AnalysisReport report{
        QCoreApplication::translate("frmResults", "极值"),
        Heading(curve, from, to, extrema.size(), "没有极值点", "%n 个极值点", letters),
        {}};
    for (const calc::Extremum& e : extrema)
        report.lines.append((e.maximum ? QCoreApplication::translate("frmResults", "极大值 ")
                                       : QCoreApplication::translate("frmResults", "极小值 ")) +
                            Point(e.x, e.y));
    return report;
}

AnalysisReport IntersectionsReport(const QString& curve, const QString& other, double from,
                                   double to, const std::vector<calc::CurvePoint>& points,
                                   const DisplayLetters& letters) {
    AnalysisReport report{QCoreApplication::translate("frmResults", "交点"),
                          Heading(curve + QCoreApplication::translate("frmResults", " 与 ") + other,
                                  from, to, points.size(), "没有交点", "%n 个交点", letters),
                          {}};
    for (const calc::CurvePoint& p : points)
        report.lines.append(Point(p.x, p.y));
    return report;
}

frmResults::frmResults(const AnalysisReport& report, QWidget* parent)
    : QDialog(parent), m_lines(report.lines) {
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(report.caption);

    auto* heading = MakeControl<QLabel>(this, "lbHeading", report.heading);
    heading->setWordWrap(true);
    auto* list = MakeControl<QListWidget>(this, "lstResults");
    list->addItems(report.lines);
    auto* cmdCopy = MakeControl<QPushButton>(this, "cmdCopy",
                                             QCoreApplication::translate("frmResults", "复制(&C)"));
    // A report without lines has nothing to copy, so the button starts disabled.
    cmdCopy->setEnabled(!report.lines.isEmpty());
    auto* cmdClose = MakeControl<QPushButton>(this, "cmdClose",
                                              QCoreApplication::translate("frmResults", "关闭"));
    // As the default button, Close is what Enter presses, and it accepts the dialog.
    cmdClose->setDefault(true);

    connect(cmdCopy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    // Stretch 1 gives the list all extra height when the dialog is resized.
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    resize(420, 320);
}

QString frmResults::text() const {
    // Lines are joined by single newlines with none at the end, so zeros 1 and 2 copy as
    // "x=1\nx=2".
    return m_lines.join(u'\n');
}
