#pragma once

#include "calc/curve_analysis.h"
#include "document/display_letters.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QLabel;
class QListWidget;

// What one analysis of a curve found, as the results dialog shows it: the caption, a
// heading naming the curve (its list text), the x range and the count, and one line per
// point in ascending x. Numbers are the general 15-digit texts.
struct AnalysisReport {
    QString caption;
    QString heading;
    QStringList lines;
};

AnalysisReport ZerosReport(const QString& curve, double from, double to,
                           const std::vector<double>& zeros, const DisplayLetters& letters);
AnalysisReport ExtremaReport(const QString& curve, double from, double to,
                             const std::vector<calc::Extremum>& extrema,
                             const DisplayLetters& letters);
AnalysisReport IntersectionsReport(const QString& curve, const QString& other, double from,
                                   double to, const std::vector<calc::CurvePoint>& points,
                                   const DisplayLetters& letters);

// frmResults: the heading lbHeading above the list lstResults; cmdCopy "复制(&C)" puts the
// lines on the clipboard as text, one per line; cmdClose "关闭" closes the dialog.
class frmResults : public QDialog {
public:
    explicit frmResults(const AnalysisReport& report, QWidget* parent = nullptr);

    // The lines as cmdCopy copies them.
    QString text() const;

private:
    QStringList m_lines;
};
