/*
 * Provides a forward-only cursor over a plain document's text. Each call consumes one item, one
 * raw line or one number from m_pos onward, so the reader's order of calls must match the order in
 * which the writer emitted the fields.
 */
#include "document/plain_items.h"

#include "core/error_table.h"
#include "core/number_text.h"
#include "core/program_error.h"

#include <cmath>

bool PlainItems::atLineEnd() const {
    return m_pos < m_text.size() && (m_text[m_pos] == u'\r' || m_text[m_pos] == u'\n');
}

// Consumes CR LF, a lone CR or a lone LF as one line end.
void PlainItems::skipLineEnd() {
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r') ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n') ++m_pos;
}

// Leading blanks are skipped. A quoted item runs to its closing quote or the line end, and
// anything after the quote is dropped; an unquoted item is trimmed. The following comma or line
// end is consumed, so a trailing comma before a line end yields one more, empty item.
QString PlainItems::item() {
    if (atEnd()) RaiseStringError(ErrorNumber::PastEndOfFile);
    while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
        ++m_pos;
    QString result;
    if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
        const qsizetype start = ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u'"' && !atLineEnd())
            ++m_pos;
        result = m_text.mid(start, m_pos - start).toString();
        // Whatever stands between the closing quote and the separator is not part of it.
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !atLineEnd())
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !atLineEnd())
            ++m_pos;
        result = m_text.mid(start, m_pos - start).trimmed().toString();
    }
    if (m_pos < m_text.size() && m_text[m_pos] == u',')
        ++m_pos;
    else
        skipLineEnd();
    return result;
}

// Returns the rest of the current line untouched, commas and blanks included.
QString PlainItems::line() {
    if (atEnd()) RaiseStringError(ErrorNumber::PastEndOfFile);
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && !atLineEnd())
        ++m_pos;
    const QString result = m_text.mid(start, m_pos - start).toString();
    skipLineEnd();
    return result;
}

double PlainItems::number() {
    const QString text = item();
    // An empty item reads as 0 rather than raising an error.
    if (text.isEmpty()) return 0;
    if (!IsNumericText(text)) RaiseStringError(ErrorNumber::TypeMismatch);
    const auto value = NumericTextValue(text);
    if (!value) RaiseStringError(ErrorNumber::Overflow);
    return *value;
}

// A value that ToInt32HalfEven cannot convert raises Overflow.
int PlainItems::integer() {
    const auto value = ToInt32HalfEven(number());
    if (!value) RaiseStringError(ErrorNumber::Overflow);
    return *value;
}
