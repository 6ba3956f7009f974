/*
 * Converts loosely typed stored values into the integer, floating and text forms the settings
 * keep, and returns nullopt instead of failing. VariantToInt32 falls back to VariantToDouble for
 * anything that is not integral, and VariantToDouble parses strings through NumericTextValue, so
 * numeric text reaches both.
 */
#include "settings/variant_conversion.h"

#include "core/number_text.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool isFloatingVariant(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

}  // namespace

bool IsIntegerVariant(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
    }
}

std::optional<std::int32_t> VariantToInt32(const QVariant& value) {
    // Booleans are handled before the generic integer path, which would turn true into 1 rather
    // than the stored toggle value -1.
    if (value.metaType().id() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    const int id = value.metaType().id();
    // Unsigned types are read as unsigned, so a large value cannot wrap to a negative that passes
    // the signed range check; for example 0x80000000 is refused.
    if (id == QMetaType::ULongLong || id == QMetaType::ULong || id == QMetaType::UInt) {
        const qulonglong n = value.toULongLong();
        if (n > 0x7FFFFFFFULL) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    if (IsIntegerVariant(value)) {
        const qlonglong n = value.toLongLong();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    // Strings and floating values take the double path, then round half to even: 2.5 gives 2 and
    // 3.5 gives 4.
    const std::optional<double> real = VariantToDouble(value);
    return real ? ToInt32HalfEven(*real) : std::nullopt;
}

std::optional<double> VariantToDouble(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Bool) return value.toBool() ? -1.0 : 0.0;
    if (IsIntegerVariant(value) || isFloatingVariant(value)) return value.toDouble();
    // Any other type, dates among them, gives nullopt.
    if (value.metaType().id() == QMetaType::QString) return NumericTextValue(value.toString());
    return std::nullopt;
}

std::optional<QString> VariantToText(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::QChar:
            return QString(value.toChar());
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QDate:
            return value.toDate().toString(Qt::ISODate);
        case QMetaType::QTime:
            return value.toTime().toString(Qt::ISODate);
        case QMetaType::QDateTime:
            return value.toDateTime().toString(Qt::ISODate);
        default:
            break;
    }
    // Floating values are tested before the integer types; integers use QVariant's own text, so
    // 600 becomes "600".
    if (isFloatingVariant(value)) return NumberText(value.toDouble());
    if (IsIntegerVariant(value)) return value.toString();
    return std::nullopt;
}
