/*
 * Tests ParseRegistryPath, RegistryHive and the store's text form. ParseRegistryPath splits a path
 * into root, key names and value name, and RegistryHive matches names without case. RegistryText
 * writes a hive, and ParseRegistryText reads it back or reports the 1-based line where it stopped,
 * or 0 when the whole text is refused for size. The format must round-trip every type and name,
 * accept hand-edited input and refuse what could not be written back within MaxRegistryTextSize.
 */
#include "settings/registry_text_format.h"
#include "settings/registry_path.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// value() throws when the path does not parse, so a bad path in a test fails loudly.
RegistryPath at(const QString& path) {
    return ParseRegistryPath(path).value();
}

TEST(RegistryPathTest, SplitsRootKeysAndValueName) {
    struct Row {
        const char16_t* path;
        RegistryRoot root;
        QStringList keys;
        const char16_t* valueName;
    };
    // The last segment is the value name, and those between it and the root are keys. A trailing
    // backslash leaves an empty value name, the key's default value. A name right after the root
    // puts the value on the root itself.
    const Row rows[] = {
        {u"HKCU\\Software\\VQSoft\\Curvista\\Settings\\ShowGrid",
         RegistryRoot::CurrentUser,
         {"Software", "VQSoft", "Curvista", "Settings"},
         u"ShowGrid"},
        {u"HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\MRU\\",
         RegistryRoot::CurrentUser,
         {"Software", "VQSoft", "Curvista", "MRU"},
         u""},
        {u"HKCR\\.kr\\", RegistryRoot::ClassesRoot, {".kr"}, u""},
        {u"HKEY_CLASSES_ROOT\\MIME\\Database\\Content Type\\application/x-vq-function\\Extension",
         RegistryRoot::ClassesRoot,
         {"MIME", "Database", "Content Type", "application/x-vq-function"},
         u"Extension"},
        {u"HKLM\\Software\\VQSoft\\Curvista\\InstallDir",
         RegistryRoot::LocalMachine,
         {"Software", "VQSoft", "Curvista"},
         u"InstallDir"},
        {u"HKEY_LOCAL_MACHINE\\a\\b", RegistryRoot::LocalMachine, {"a"}, u"b"},
        {u"HKU\\a\\b", RegistryRoot::Users, {"a"}, u"b"},
        {u"HKEY_USERS\\a\\", RegistryRoot::Users, {"a"}, u""},
        {u"HKEY_CURRENT_CONFIG\\a\\b", RegistryRoot::CurrentConfig, {"a"}, u"b"},
        {u"HKCU\\Name", RegistryRoot::CurrentUser, {}, u"Name"},
        {u"HKCU\\", RegistryRoot::CurrentUser, {}, u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.path).toStdString());
        const std::optional<RegistryPath> path = ParseRegistryPath(QString::fromUtf16(row.path));
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->root, row.root);
        EXPECT_EQ(path->keys, row.keys);
        EXPECT_EQ(path->valueName, QString::fromUtf16(row.valueName));
    }
}

TEST(RegistryPathTest, RejectsUnknownRootsAndMalformedPaths) {
    // Besides unknown roots, the parser refuses key names no store line could hold, including a
    // lone surrogate, which has no UTF-8 form.
    const char16_t* const rows[] = {
        u"ShowGrid",  // no backslash at all
        u"HKCU",      // a root alone
        u"",
        u"hkcu\\Software\\x",  // roots compare case-sensitively
        u"HKEY_Current_User\\a\\b",
        u"HKCC\\a\\b",
        u"HKEY_DYN_DATA\\a\\b",
        u"\\Software\\x",
        u"HKCU\\a\\\\b\\c",  // an empty key name
        u"HKCU\\a\nb\\c",    // a key name that no store line can hold
        u"HKCU\\a\xD800\\c",
    };
    for (const char16_t* row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row).toStdString());
        EXPECT_FALSE(ParseRegistryPath(QString::fromUtf16(row)).has_value());
    }
}

TEST(RegistryHiveTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
    RegistryHive hive;
    hive.setValue(at(u"HKCU\\Software\\VQSoft\\ShowGrid"_s), RegistryValue::dword(1));
    // The second write differs only in case, so it replaces the value while the key and value keep
    // the spelling they were created with.
    hive.setValue(at(u"HKEY_CURRENT_USER\\SOFTWARE\\vqsoft\\SHOWGRID"_s), RegistryValue::dword(0));

    const RegistryValue* value = hive.value(at(u"HKCU\\software\\VQSOFT\\showgrid"_s));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, RegistryValue::dword(0));
    ASSERT_EQ(hive.keys().size(), 1);
    EXPECT_EQ(hive.keys()[0]->names, (QStringList{"Software", "VQSoft"}));
    EXPECT_EQ(hive.keys()[0]->values[0].name, u"ShowGrid");
    // A different root is a different tree, even with the same key names.
    EXPECT_EQ(hive.value(at(u"HKLM\\Software\\VQSoft\\ShowGrid"_s)), nullptr);
}

// Every value type, awkward names and texts that need escapes.
RegistryHive awkwardHive() {
    RegistryHive hive;
    // Paths go through at, so each one here must parse.
    auto set = [&](const char16_t* path, const RegistryValue& value) {
        hive.setValue(at(QString::fromUtf16(path)), value);
    };
    // The names below include quotes, an equals sign, a semicolon and a value named @, which must
    // stay apart from the default value that the text writes as @. The values include NaN, an
    // infinity, -0.0 and the extreme dwords.
    const QString nulInside = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    set(u"HKCU\\Software\\Types\\", RegistryValue::string(u"default"_s));
    set(u"HKCU\\Software\\Types\\sz", RegistryValue::string(u"tab\there \"q\" \\ ρ 𝑥 \r\n"_s));
    set(u"HKCU\\Software\\Types\\nul", RegistryValue::string(nulInside));
    set(u"HKCU\\Software\\Types\\controls",
        RegistryValue::string(QString(QChar(1)) + QChar(0x7F) + QChar(0xD800) + u"x"));
    set(u"HKCU\\Software\\Types\\empty", RegistryValue::string(QString()));
    set(u"HKCU\\Software\\Types\\expand",
        RegistryValue::string(u"%HOME%\\x"_s, RegistryType::ExpandString));
    set(u"HKCU\\Software\\Types\\multi",
        RegistryValue::string(nulInside + QChar(0) + u"c", RegistryType::MultiString));
    set(u"HKCU\\Software\\Types\\dwordMin", RegistryValue::dword(INT32_MIN));
    set(u"HKCU\\Software\\Types\\dwordMax", RegistryValue::dword(INT32_MAX));
    set(u"HKCU\\Software\\Types\\bigEndian",
        RegistryValue::dword(-5, RegistryType::DwordBigEndian));
    set(u"HKCU\\Software\\Types\\tenth", RegistryValue::qword(0.1));
    set(u"HKCU\\Software\\Types\\negativeZero", RegistryValue::qword(-0.0));
    set(u"HKCU\\Software\\Types\\huge", RegistryValue::qword(1.7976931348623157e308));
    set(u"HKCU\\Software\\Types\\nan",
        RegistryValue::qword(std::numeric_limits<double>::quiet_NaN()));
    set(u"HKCU\\Software\\Types\\inf",
        RegistryValue::qword(-std::numeric_limits<double>::infinity()));
    set(u"HKCU\\Software\\Types\\binary", RegistryValue::raw(QByteArray("\x00\x7f\x80\xff", 4)));
    set(u"HKCU\\Software\\Types\\noBytes", RegistryValue::raw(QByteArray()));
    set(u"HKCU\\Software\\Types\\none", RegistryValue::raw(QByteArray(), RegistryType::None));
    set(u"HKCU\\Software\\Types\\link", RegistryValue::raw(QByteArray("ab"), 6));
    set(u"HKCU\\Software\\Types\\\"@\" = ;name", RegistryValue::dword(1));
    set(u"HKCU\\Software\\Types\\@", RegistryValue::dword(2));
    set(u"HKCR\\ key ]with[ odd ;chars \\ρ", RegistryValue::dword(3));
    set(u"HKU\\RootValue", RegistryValue::dword(4));
    set(u"HKEY_CURRENT_CONFIG\\a\\b", RegistryValue::dword(5));
    // A key with no values checks that an empty key still comes back.
    hive.addKey(RegistryRoot::LocalMachine, {"Empty"});
    return hive;
}

TEST(RegistryTextFormatTest, RoundTripsEveryTypeAndName) {
    const RegistryHive hive = awkwardHive();
    const QByteArray text = RegistryText(hive);
    int errorLine = -1;
    const std::optional<RegistryHive> back = ParseRegistryText(text, &errorLine);
    ASSERT_TRUE(back.has_value()) << "line " << errorLine << "\n" << text.toStdString();
    EXPECT_TRUE(*back == hive) << text.toStdString();
    // Writing the parsed hive again must give the same bytes, so the text does not change from one
    // save to the next.
    EXPECT_EQ(RegistryText(*back), text);
}

TEST(RegistryTextFormatTest, WritesOneReadableLinePerValue) {
    RegistryHive hive;
    hive.setValue(at(u"HKCU\\Software\\VQSoft\\Curvista\\Settings\\ShowGrid"_s),
                  RegistryValue::dword(1));
    hive.setValue(at(u"HKCU\\Software\\VQSoft\\Curvista\\Settings\\GridSize"_s),
                  RegistryValue::string(u"600"_s));
    hive.setValue(at(u"HKCU\\Software\\VQSoft\\Curvista\\Settings\\LetterRho"_s),
                  RegistryValue::string(u"ρ"_s));
    hive.setValue(at(u"HKCU\\Software\\VQSoft\\Curvista\\MRU\\"_s), RegistryValue::string(u"1"_s));
    hive.setValue(at(u"HKCU\\Software\\VQSoft\\Curvista\\MRU\\1"_s),
                  RegistryValue::string(u"/home/ann/plots/sine.krx"_s));

    const QString text = QString::fromUtf8(RegistryText(hive));
    // Only the end is compared. The MRU key, created after Settings, must be written before it.
    // Values in each key appear in the order they were set, the default value as @ and dwords as
    // plain numbers.
    EXPECT_TRUE(
        text.endsWith(u"\n[HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\MRU]\n"
                      u"@ = sz:\"1\"\n"
                      u"\"1\" = sz:\"/home/ann/plots/sine.krx\"\n"
                      u"\n[HKEY_CURRENT_USER\\Software\\VQSoft\\Curvista\\Settings]\n"
                      u"\"ShowGrid\" = dword:1\n"
                      u"\"GridSize\" = sz:\"600\"\n"
                      u"\"LetterRho\" = sz:\"ρ\"\n"))
        << text.toStdString();
}

TEST(RegistryTextFormatTest, AcceptsWhatAHandEditProduces) {
    const QByteArray text =
        "\xEF\xBB\xBF; mended by hand\r\n"
        "\r\n"
        "  [HKCU\\Software\\VQSoft]  \r\n"
        "# the colour, unsigned as regedit shows it\r\n"
        "\"Colour\"=dword:4294967295\r\n"
        "  \"Bytes\"  =  binary: 0A , ff\r\n"
        "\"Step\" = qword:1e-5\r\n"
        "[HKEY_CURRENT_USER\\software\\vqsoft]\r\n"
        "\"Name\" = sz:\"\\u03c1\"";
    RegistryHive expected;
    expected.setValue(at(u"HKCU\\Software\\VQSoft\\Colour"_s), RegistryValue::dword(-1));
    expected.setValue(at(u"HKCU\\Software\\VQSoft\\Bytes"_s),
                      RegistryValue::raw(QByteArray("\x0a\xff")));
    expected.setValue(at(u"HKCU\\Software\\VQSoft\\Step"_s), RegistryValue::qword(1e-5));
    expected.setValue(at(u"HKCU\\Software\\VQSoft\\Name"_s), RegistryValue::string(u"ρ"_s));

    int errorLine = -1;
    const std::optional<RegistryHive> hive = ParseRegistryText(text, &errorLine);
    ASSERT_TRUE(hive.has_value()) << "line " << errorLine;
    EXPECT_TRUE(*hive == expected) << RegistryText(*hive).toStdString();
}

TEST(RegistryTextFormatTest, AcceptsOnlyWhatItCanWriteBackWithinTheLimit) {
    struct Row {
        const char* name;
        QByteArray text;
        bool accepted;
    };
    const QByteArray key = "[HKCU\\Software\\X]\n";
    const QByteArray controls(3 * 1024 * 1024, '\x01');
    // A text is accepted only if its rewritten form fits MaxRegistryTextSize. 12 MB of plain text
    // fits, while 6 MB of control characters, each written as an escape, does not. The last row is
    // over the limit before any parsing.
    const Row rows[] = {
        {"raw control characters, escaped when written", key + "\"a\" = sz:\"x\x01\x7fy\"\n", true},
        {"a large text", key + "\"a\" = sz:\"" + QByteArray(12 * 1024 * 1024, 'x') + "\"\n", true},
        {"raw control characters whose escapes would not fit",
         key + "\"a\" = sz:\"" + controls + controls + "\"\n", false},
        {"over the limit as read", key + "; " + QByteArray(MaxRegistryTextSize, 'x') + "\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int errorLine = -1;
        const std::optional<RegistryHive> hive = ParseRegistryText(row.text, &errorLine);
        ASSERT_EQ(hive.has_value(), row.accepted);
        if (!hive) {
            // A refusal for size points at no line, so the reported line is 0.
            EXPECT_EQ(errorLine, 0);
            continue;
        }
        const QByteArray written = RegistryText(*hive);
        // Every accepted text must be written within the limit and read back as an equal hive.
        EXPECT_LE(written.size(), MaxRegistryTextSize);
        const std::optional<RegistryHive> back = ParseRegistryText(written);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == *hive);
    }
}

TEST(RegistryTextFormatTest, ReportsTheLineOfEveryDamage) {
    struct Row {
        const char* name;
        QByteArray text;
        int line;
    };
    const QByteArray key = "[HKCU\\Software\\X]\n";
    // Lines count from 1, blank lines included, so the empty key name after a blank line is
    // reported at 2. Invalid UTF-8 is reported at the line holding it, 3, after a valid comment. A
    // dword of 4294967296 is one past the largest unsigned value.
    const Row rows[] = {
        {"value before any key", "\"a\" = dword:1\n", 1},
        {"unknown root", "[HKXX\\a]\n", 1},
        {"empty key name", "\n[HKCU\\a\\\\b]\n", 2},
        {"header without bracket", "[HKCU\\a\n", 1},
        {"unknown type", key + "\"a\" = word:1\n", 2},
        {"no equals sign", key + "\"a\" dword:1\n", 2},
        {"unquoted name", key + "a = dword:1\n", 2},
        {"empty quoted name", key + "\"\" = dword:1\n", 2},
        {"open quote", key + "\"a\" = sz:\"text\n", 2},
        {"unknown escape", key + "\"a\" = sz:\"\\q\"\n", 2},
        {"short \\u escape", key + "\"a\" = sz:\"\\u12\"\n", 2},
        {"text after the quote", key + "\"a\" = sz:\"x\" y\n", 2},
        {"unquoted text", key + "\"a\" = sz:x\n", 2},
        {"dword too large", key + "\"a\" = dword:4294967296\n", 2},
        {"dword fraction", key + "\"a\" = dword:1.5\n", 2},
        {"dword empty", key + "\"a\" = dword:\n", 2},
        {"qword text", key + "\"a\" = qword:abc\n", 2},
        {"hex digit", key + "\"a\" = binary:0g\n", 2},
        {"hex single digit", key + "\"a\" = binary:1,2\n", 2},
        {"hex sign", key + "\"a\" = binary:+1\n", 2},
        {"hex negative type", key + "\"a\" = hex(-1):00\n", 2},
        {"invalid UTF-8", key + "; fine\n\"a\" = sz:\"\xff\"\n", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int errorLine = -1;
        EXPECT_FALSE(ParseRegistryText(row.text, &errorLine).has_value());
        EXPECT_EQ(errorLine, row.line);
    }
}

}  // namespace
