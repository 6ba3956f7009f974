#include "render/scale_label_text.h"

#include "core/number_text.h"
#include "render/view.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Format = std::function<QString(double)>;

bool neighboursDiffer(const QStringList& texts) {
    for (qsizetype i = 1; i < texts.size(); ++i)
        if (texts[i] == texts[i - 1]) return false;
    return true;
}

QStringList formatted(const std::vector<double>& numbers, const Format& format) {
    QStringList texts;
    texts.reserve(qsizetype(numbers.size()));
    for (const double n : numbers)
        texts.append(format(n));
    return texts;
}

// Fixed-point text without trailing zeros, as the general format writes it.
QString fixedText(double n, int decimals) {
    QString text = QString::number(n, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

// Neighbours that the 15-digit text merges differ in their late digits: fixed-point text
// with the fewest decimals that part them where that stays short, else 16 or 17 significant
// digits (17 tell every two doubles apart).
QStringList longerTexts(const std::vector<double>& numbers) {
    double largest = 0;
    for (const double n : numbers)
        largest = std::max(largest, std::abs(n));
    if (largest >= 1e-5 && largest < 1e17) {
        for (int d = 0; d <= 20; ++d) {
            QStringList texts = formatted(numbers, [d](double n) { return fixedText(n, d); });
            if (neighboursDiffer(texts)) return texts;
        }
    }
    for (const int digits : {16, 17}) {
        QStringList texts =
            formatted(numbers, [digits](double n) { return QString::asprintf("%.*G", digits, n); });
        if (digits == 17 || neighboursDiffer(texts)) return texts;
    }
    return {};
}

// "π" alone for 1 and -1, and no "0π".
QString piText(const QString& number) {
    if (number == u"0") return number;
    if (number == u"1") return QStringLiteral("π");
    if (number == u"-1") return QStringLiteral("-π");
    return number + u"π";
}

}  // namespace

QStringList ScaleLabelTexts(const std::vector<double>& values, bool pi) {
    std::vector<double> numbers = values;
    if (pi)
        for (double& n : numbers)
            n /= Pi;
    QStringList texts = formatted(numbers, NumberText);
    if (!neighboursDiffer(texts)) texts = longerTexts(numbers);
    if (pi) std::transform(texts.begin(), texts.end(), texts.begin(), piText);
    return texts;
}
