/*
 * Implements typed reads and writes at parsed paths, either through the per-user store or on a
 * hive already in memory. Writes go through storedValue, which picks the stored type and converts
 * the variant to it. Reads go through variantOf, which turns the stored value back into a variant.
 * A failure to parse, find or convert raises the not-found program error, and a failed save raises
 * RegistryNotSaved. RegWriteBatch gathers hive writes into one store update.
 */
#include "settings/registry_access.h"

#include "core/string_table.h"
#include "settings/registry_path.h"
#include "settings/registry_store.h"
#include "settings/variant_conversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <optional>

namespace {

RegistryPath parsedPath(const QString& path) {
    std::optional<RegistryPath> parsed = ParseRegistryPath(path);
    if (!parsed) throw RegistryNotFound();
    return std::move(*parsed);
}

int chosenType(const QVariant& value) {
    const int id = value.metaType().id();
    if (!value.isValid() || id == QMetaType::Nullptr) return RegistryType::None;
    // Tested before the switch, so every integer kind that IsIntegerVariant accepts becomes a
    // dword, whatever its metatype id.
    if (IsIntegerVariant(value)) return RegistryType::Dword;
    switch (id) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QString:
        case QMetaType::QChar:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
            return RegistryType::String;
        default:
            return RegistryType::Binary;
    }
}

bool isEmptyVariant(const QVariant& value) {
    return !value.isValid() || value.metaType().id() == QMetaType::Nullptr;
}

template <typename T>
T orNotFound(std::optional<T> converted) {
    if (!converted) throw RegistryNotFound();
    return std::move(*converted);
}

RegistryValue storedValue(const QVariant& value, int type, bool defaultValueName) {
    if (type == RegistryType::ChooseFromValue) type = chosenType(value);
    // This override comes after the choice, so a default value is stored as a string even when an
    // explicit type was passed.
    if (defaultValueName) type = RegistryType::String;
    // A negative type, whether passed or chosen, is refused here before any conversion.
    if (type < 0) throw RegistryNotFound();

    switch (type) {
        case RegistryType::String:
        case RegistryType::ExpandString:
        case RegistryType::MultiString: {
            // An empty variant stores the type's empty form: an empty string here, 0 for the
            // number types and no bytes for the rest.
            if (isEmptyVariant(value)) return RegistryValue::string(QString(), type);
            if (type == RegistryType::MultiString &&
                value.metaType().id() == QMetaType::QStringList) {
                // A string list becomes its items joined by NUL characters, so it reads back as
                // one text with inner NULs.
                return RegistryValue::string(value.toStringList().join(QChar(0)), type);
            }
            return RegistryValue::string(orNotFound(VariantToText(value)), type);
        }
        case RegistryType::Dword:
        case RegistryType::DwordBigEndian:
            if (isEmptyVariant(value)) return RegistryValue::dword(0, type);
            return RegistryValue::dword(orNotFound(VariantToInt32(value)), type);
        case RegistryType::Qword:
            if (isEmptyVariant(value)) return RegistryValue::qword(0);
            return RegistryValue::qword(orNotFound(VariantToDouble(value)));
        default:
            if (isEmptyVariant(value)) return RegistryValue::raw(QByteArray(), type);
            // The remaining types accept only a byte array; any other variant counts as a
            // conversion failure.
            if (value.metaType().id() != QMetaType::QByteArray) throw RegistryNotFound();
            return RegistryValue::raw(value.toByteArray(), type);
    }
}

QVariant variantOf(const RegistryValue& value) {
    switch (value.type) {
        case RegistryType::String:
        case RegistryType::MultiString:
            return value.text;
        case RegistryType::ExpandString:
            // Expansion happens on each read, so the stored text keeps its %NAME% references.
            return ExpandEnvironmentText(value.text);
        case RegistryType::Dword:
        case RegistryType::DwordBigEndian:
            return static_cast<int>(value.number);
        case RegistryType::Qword:
            return value.real;
        default:
            return value.bytes;
    }
}

}  // namespace

ProgramError RegistryNotFound() {
    return ProgramError(RegistryNotFoundError, StringTableText(RegistryNotFoundError));
}

ProgramError RegistryNotSaved(const QString& storePath, const QString& reason) {
    // The message appends the file path in native separators and the reason, each on its own line.
    return ProgramError(RegistryNotSavedError,
                        StringTableText(RegistryNotSavedError) +
                            QCoreApplication::translate("SettingsStore", "\n文件: ") +
                            QDir::toNativeSeparators(storePath) +
                            QCoreApplication::translate("SettingsStore", "\n原因: ") + reason);
}

QVariant RegRead(const QString& path) {
    const RegistryPath location = parsedPath(path);
    const std::optional<RegistryHive> hive = RegistryStore::user().load();
    // A store that cannot be loaded and a missing value are reported in the same way.
    const RegistryValue* value = hive ? hive->value(location) : nullptr;
    if (!value) throw RegistryNotFound();
    return variantOf(*value);
}

bool RegWrite(const QString& path, const QVariant& value, int type) {
    const RegistryPath location = parsedPath(path);
    // The value is converted before the store is touched, so a conversion failure writes nothing.
    const RegistryValue stored = storedValue(value, type, location.valueName.isEmpty());
    const RegistryStore store = RegistryStore::user();
    QString failure;
    // update hands back its failure text, which RegistryNotSaved reports together with the store's
    // file path.
    if (!store.update([&](RegistryHive& hive) { hive.setValue(location, stored); }, &failure))
        throw RegistryNotSaved(store.filePath(), failure);
    return true;
}

QVariant RegRead(const RegistryHive& hive, const QString& path) {
    const RegistryValue* value = hive.value(parsedPath(path));
    if (!value) throw RegistryNotFound();
    return variantOf(*value);
}

bool RegWrite(RegistryHive& hive, const QString& path, const QVariant& value, int type) {
    const RegistryPath location = parsedPath(path);
    hive.setValue(location, storedValue(value, type, location.valueName.isEmpty()));
    return true;
}

void RegWriteBatch(const std::function<void(RegistryHive& hive)>& writes) {
    std::optional<ProgramError> failure;
    const RegistryStore store = RegistryStore::user();
    QString notSaved;
    const bool saved = store.update(
        [&](RegistryHive& hive) {
            // The error is caught inside the callback so that update sees a normal return and
            // still saves the writes made before it.
            try {
                writes(hive);
            } catch (const ProgramError& error) {
                failure = error;
            }
        },
        &notSaved);
    // A write error takes precedence over a save failure when both occur.
    if (failure) throw *failure;
    if (!saved) throw RegistryNotSaved(store.filePath(), notSaved);
}

QString ExpandEnvironmentText(const QString& text) {
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            result += text[i++];
            continue;
        }
        const qsizetype end = text.indexOf(u'%', i + 1);
        // An unmatched % is copied, together with the rest of the text, unchanged.
        if (end < 0) {
            result += QStringView(text).mid(i);
            break;
        }
        const QString name = text.mid(i + 1, end - i - 1);
        // An empty name, as in %%, or an unset variable leaves that text as it is.
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            result += qEnvironmentVariable(name.toLocal8Bit().constData());
            i = end + 1;
        } else {
            // The closing "%" may open the next reference, as in the Windows expansion.
            result += QStringView(text).mid(i, end - i);
            // i stays on the closing %, which is tried as the opening of the next reference: with
            // only B set, %A%B% becomes %A followed by B's value.
            i = end;
        }
    }
    return result;
}
