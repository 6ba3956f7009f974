/*
 * Tests loading, saving, resetting and listing the per-user settings store. Each test prepares the
 * store, mostly through SaveSettings and the storeValue or removeValue helpers, then runs one of
 * LoadSettings, ResetSettings, SaveWindowSettings, StoredSettingsListing or StoreDefaultSettings.
 * It then checks both the record in memory and the values left in the store. SettingsTest counts
 * options-dialog requests and fixes the surface at 9000 by 6000, so resets and startup views can
 * be observed. storedForm predicts what a save writes for a setting, and expectStored checks every
 * setting against it.
 */
#include "settings/settings_io.h"
#include "core/number_text.h"
#include "setting_text.h"
#include "settings/registry_path.h"
#include "settings/registry_text_format.h"
#include "settings/startup_view.h"
#include "settings/stored_settings.h"
#include "support/scripted_message_service.h"
#include "user_store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// For example, pathOf("Wei") is SettingsKeyPath() followed directly by Wei.
QString pathOf(const char* name) {
    return SettingsKeyPath() + QLatin1StringView(name);
}

// What the save stores for a setting holding this value.
RegistryValue storedForm(const SettingDefinition& setting, const SettingsRecord& record) {
    const QVariant value = SettingValue(setting, record);
    // Dword settings are stored as their int, doubles as a NumberText string, and everything else
    // as its string form, so a QChar letter becomes a one-character string.
    if (setting.stored == StoredType::Dword) return RegistryValue::dword(value.toInt());
    if (value.metaType().id() == QMetaType::Double) {
        return RegistryValue::string(NumberText(value.toDouble()));
    }
    return RegistryValue::string(value.toString());
}

class SettingsTest : public UserStoreTest {
protected:
    // The surface size decides the view a load computes; the options dialog is only counted, so
    // each test can check how often a reset asked for it.
    SettingsTest() {
        m_hooks.surfaceSize = [] { return QSizeF(9000, 6000); };
        m_hooks.showOptionsDialog = [this] { ++m_optionsDialogs; };
    }

    // Every setting of a record is in the store exactly as the save writes it.
    void expectStored(const SettingsRecord& record) {
        const RegistryHive hive = storedHive();
        for (const SettingDefinition& setting : SettingsSchema()) {
            SCOPED_TRACE(setting.name);
            const RegistryValue* value =
                hive.value(ParseRegistryPath(SettingPath(setting)).value());
            // A failed ASSERT returns from this helper only, so the remaining settings go
            // unchecked but the calling test carries on.
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(*value, storedForm(setting, record))
                << RegistryDataText(*value).toStdString();
        }
    }

    // Collects the messages shown during a test; only the failed-save test expects one.
    ScriptedMessageService m_messages;
    SettingsHooks m_hooks;
    // Tests that load more than once set this back to 0 before each load.
    int m_optionsDialogs = 0;
};

// The first load of an empty store returns false, resets and stores every default. The second load
// finds every value, returns true and does not open the options again.
TEST_F(SettingsTest, EmptyStoreStoresEveryDefaultAndOpensTheOptionsOnce) {
    SettingsRecord settings;
    EXPECT_FALSE(LoadSettings(settings, m_hooks, false));

    EXPECT_EQ(m_optionsDialogs, 1);
    EXPECT_TRUE(m_messages.shown().isEmpty());
    expectStored(SettingsRecord());
    // Comparing dumps rather than records checks each group-A setting through its exact text.
    EXPECT_EQ(RecordDump(settings), RecordDump(SettingsRecord()));

    SettingsRecord again;
    EXPECT_TRUE(LoadSettings(again, m_hooks, false));
    EXPECT_EQ(m_optionsDialogs, 1);
}

TEST_F(SettingsTest, HostThatSavesItselfGetsTheResetSettingsAndTheStoreStaysEmpty) {
    std::optional<SettingsRecord> handed;
    // With a saveSettings hook set, the reset hands its record to the host instead of writing the
    // store.
    m_hooks.saveSettings = [&handed](const SettingsRecord& reset) { handed = reset; };
    SettingsRecord settings;
    EXPECT_FALSE(LoadSettings(settings, m_hooks, false));

    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(RecordDump(*handed), RecordDump(SettingsRecord()));
    EXPECT_TRUE(storedHive().isEmpty());
    EXPECT_EQ(m_optionsDialogs, 1);
}

TEST_F(SettingsTest, SaveWritesTheLettersAndUnitsYFirstAndTheFileCheckLast) {
    ASSERT_TRUE(SaveSettings(SettingsRecord()));
    const RegistryHive hive = storedHive();
    ASSERT_EQ(hive.keys().size(), 1);
    // A single key in the hive means every setting lies under one key, and the order of its values
    // is the order they were written.
    QStringList order;
    for (const RegistryHive::NamedValue& value : hive.keys()[0]->values)
        order.append(value.name);

    EXPECT_EQ(order.size(), qsizetype(SettingsSchema().size()));
    EXPECT_EQ(order.first(), u"ShowGrid");
    EXPECT_EQ(order.last(), u"DontCheckFileAssoc");
    EXPECT_EQ(order.indexOf(u"LetterY"_s) + 1, order.indexOf(u"LetterX"_s));
    EXPECT_EQ(order.indexOf(u"UnitY"_s) + 1, order.indexOf(u"UnitX"_s));
    EXPECT_LT(order.indexOf(u"ShowTipsAtStartup"_s), order.indexOf(u"DontCheckFileAssoc"_s));
}

// Removing one value makes the load fail and reset. Wei returns to its default of 2, while every
// other custom value is read back and stored again unchanged.
TEST_F(SettingsTest, DeletedValueComesBackAsItsDefaultAndTheOthersSurvive) {
    const SettingsRecord custom = NonDefaultRecord();
    ASSERT_TRUE(SaveSettings(custom));
    removeValue(pathOf("Wei"));

    SettingsRecord settings;
    EXPECT_FALSE(LoadSettings(settings, m_hooks, false));

    EXPECT_EQ(m_optionsDialogs, 1);
    SettingsRecord expected = custom;
    expected.Wei = 2;
    expected.DontCheckFileAssoc = 0;  // the reset clears it
    EXPECT_EQ(RecordDump(settings), RecordDump(expected));
    expectStored(expected);
}

TEST_F(SettingsTest, StoredValuesConvertOrCountAsMissing) {
    // One stored value per row and the outcome of loading it; missing means the load refuses the
    // value as if it were absent.
    struct Row {
        const char* name;
        RegistryValue stored;
        const char16_t* loaded;  // SettingText after the load; the default when missing
        bool missing;
    };
    // Examples: "tx" and "φψ" keep their first character, but " x" is refused. UnitY takes six
    // characters but not seven. A dword 5 in UnitX loads as the text "5". GridSize takes " 750.5 "
    // with spaces and a qword, but not raw bytes, "600px" or "INF".
    const Row rows[] = {
        {"LetterX", RegistryValue::string(u"tx"_s), u"\"t\"", false},
        {"LetterTheta", RegistryValue::string(u"φψ"_s), u"\"φ\"", false},
        // A letter must be a lower-case letter that is no constant, different from the
        // other four.
        {"LetterA", RegistryValue::string(QString()), u"\"a\"", true},
        {"LetterX", RegistryValue::string(u" x"_s), u"\"x\"", true},
        {"LetterA", RegistryValue::string(u"x"_s), u"\"a\"", true},
        {"LetterTheta", RegistryValue::string(u"y"_s), u"\"θ\"", true},
        {"LetterTheta", RegistryValue::string(u"Y"_s), u"\"θ\"", true},
        {"LetterTheta", RegistryValue::string(u"ω"_s), u"\"ω\"", false},
        {"LetterX", RegistryValue::string(u"+"_s), u"\"x\"", true},
        {"LetterA", RegistryValue::string(u"e"_s), u"\"a\"", true},
        {"UnitY", RegistryValue::string(u"每立方厘米千"_s), u"\"每立方厘米千\"", false},
        {"UnitY", RegistryValue::string(u"每立方厘米千克"_s), u"\"\"", true},
        {"UnitX", RegistryValue::dword(5), u"\"5\"", false},
        {"GridSize", RegistryValue::dword(600), u"600", false},
        {"GridSize", RegistryValue::string(u" 750.5 "_s), u"750.5", false},
        {"GridSize", RegistryValue::qword(300), u"300", false},
        {"GridSize", RegistryValue::string(u"abc"_s), u"600", true},
        {"GridSize", RegistryValue::string(u"600px"_s), u"600", true},
        {"GridSize", RegistryValue::string(u"0"_s), u"600", true},
        {"GridSize", RegistryValue::string(u"INF"_s), u"600", true},
        {"GridSize", RegistryValue::raw(QByteArray("600")), u"600", true},
        {"ShowGrid", RegistryValue::string(u"0"_s), u"0", false},
        {"ShowGrid", RegistryValue::dword(2), u"1", true},
        {"GridColour", RegistryValue::dword(0x1000000), u"16760976", true},
        {"GridWidth", RegistryValue::dword(7), u"7", false},
        {"GridWidth", RegistryValue::dword(0), u"1", true},
        {"AxesWidthY", RegistryValue::dword(-2), u"1", true},
        {"AxesStepX", RegistryValue::string(u"1"_s), u"10", true},
        {"AxesStepX", RegistryValue::string(u"1.0000000000000002"_s), u"10", true},  // saved as "1"
        {"AxesInitY", RegistryValue::string(u"-0.5"_s), u"1", true},
        {"AxesInitX", RegistryValue::string(u"0"_s), u"1", true},
        {"AxesInitX", RegistryValue::string(u"1E-300"_s), u"1e-300", false},
        {"PolarAxesInterval", RegistryValue::string(u"-30"_s), u"30", true},
        {"FunctionPrecision", RegistryValue::string(u"0"_s), u"0", false},
        {"FunctionPrecision", RegistryValue::string(u"-1"_s), u"1", true},
        {"ParamPrecisionType", RegistryValue::dword(3), u"1", true},
        {"ParamPrecision", RegistryValue::dword(-3), u"-3", false},
        {"PolarPrecision", RegistryValue::dword(0), u"5", true},
        {"PolarPrecision", RegistryValue::dword(12), u"12", false},
        {"Wei", RegistryValue::dword(10), u"2", true},
        {"Wei", RegistryValue::string(u"9"_s), u"9", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + RegistryDataText(row.stored).toStdString());
        // Each row starts from a fully saved default store, so only the row's own value can be
        // refused.
        ASSERT_TRUE(SaveSettings(SettingsRecord()));
        storeValue(pathOf(row.name), row.stored);
        m_optionsDialogs = 0;

        SettingsRecord settings;
        // The load returns true here exactly when the row's value is usable.
        EXPECT_EQ(LoadSettings(settings, m_hooks, false), !row.missing);

        // A refused value triggers one reset, which opens the options once; a usable one opens
        // nothing.
        EXPECT_EQ(m_optionsDialogs, row.missing ? 1 : 0);
        const SettingDefinition& setting = *FindSetting(QString::fromLatin1(row.name));
        EXPECT_EQ(SettingText(setting, settings), QString::fromUtf16(row.loaded));
        // The reset stores the default in place of what could not be used.
        const std::optional<RegistryValue> stored = storedValue(pathOf(row.name));
        ASSERT_TRUE(stored.has_value());
        // A refused value is overwritten with storedForm of the loaded default. A usable one stays
        // exactly as written, so " 750.5 " remains a string with its spaces.
        EXPECT_EQ(*stored, row.missing ? storedForm(setting, settings) : row.stored);
    }
}

// At the default GridSize of 600, 9000 / 600 gives 15 units across and 6000 / 600 gives 10 units
// up, centred on 0.
TEST_F(SettingsTest, StartupViewCentresTheOriginOnTheSurface) {
    SettingsRecord settings;
    SetStartupView(settings, QSizeF(9000, 6000));
    EXPECT_EQ(settings.CentreX, 0);
    EXPECT_EQ(settings.CentreY, 0);
    EXPECT_EQ(settings.XMin, -7.5);
    EXPECT_EQ(settings.XMax, 7.5);
    EXPECT_EQ(settings.YMin, -5);
    EXPECT_EQ(settings.YMax, 5);

    // The load sets it from GridSize alone; the first redraw brings in GridSizeY.
    SettingsRecord custom;
    custom.GridSize = 300;
    custom.GridSizeY = 1200;
    ASSERT_TRUE(SaveSettings(custom));
    SettingsRecord loaded;
    // CentreX starts non-zero to show that the load overwrites it.
    loaded.CentreX = 4;
    ASSERT_TRUE(LoadSettings(loaded, m_hooks, false));
    EXPECT_EQ(loaded.CentreX, 0);
    // 9000 / 300 = 30 units wide, so -15 to 15; 6000 / 300 = 20 units high, so -10 to 10.
    // GridSizeY 1200 plays no part yet.
    EXPECT_EQ(loaded.XMin, -15);
    EXPECT_EQ(loaded.XMax, 15);
    EXPECT_EQ(loaded.YMin, -10);
    EXPECT_EQ(loaded.YMax, 10);
}

TEST_F(SettingsTest, ResetKeepsTheTipsSettingAndClearsTheFileCheck) {
    SettingsRecord settings = NonDefaultRecord();
    settings.ShowTipsAtStartup = 1;
    settings.DontCheckFileAssoc = 1;
    // GridSize is the only value put in the store; the reset takes it over, and every other custom
    // setting returns to its default.
    storeValue(pathOf("GridSize"), RegistryValue::string(u"1200"_s));

    ResetSettings(settings, m_hooks);

    EXPECT_EQ(m_optionsDialogs, 1);
    SettingsRecord expected;
    expected.ShowTipsAtStartup = 1;
    expected.GridSize = 1200;
    EXPECT_EQ(RecordDump(settings), RecordDump(expected));
    EXPECT_EQ(settings.DontCheckFileAssoc, 0);
    // 9000 / 1200 = 7.5 units across, so XMax is half of that.
    EXPECT_EQ(settings.XMax, 3.75);
    expectStored(expected);
}

TEST_F(SettingsTest, FailedSaveIsReportedOnceAndTheResetStillOpensTheOptions) {
    const QString folder = QFileInfo(storePath()).absolutePath();
    // A plain file is created where the store's folder should be, so the save cannot create the
    // folder and fails.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsRecord settings;
    EXPECT_FALSE(LoadSettings(settings, m_hooks, false));

    ASSERT_EQ(m_messages.shown().size(), 1);
    EXPECT_EQ(m_messages.shown()[0].text, u"运行时错误 '64050':\n\n设置无法保存!\n文件: "_s +
                                              storePath() + u"\n原因: 无法创建文件夹"_s);
    EXPECT_EQ(m_messages.shown()[0].flags, MessageFlags::IconExclamation);
    EXPECT_EQ(m_optionsDialogs, 1);
    EXPECT_EQ(RecordDump(settings), RecordDump(SettingsRecord()));
}

// Unusable window values are dropped one at a time with no reset. MainTop 1200 and MainLeft
// "300.5" arrive as floats, and MainWidth "wide" and MainState 40000 stay unset. ShowToolbar 0 is
// false, while ShowStatusbar -1 and ShowPanel 5 are true.
TEST_F(SettingsTest, WindowSettingsThatFailAreLeftOutWithoutAReset) {
    ASSERT_TRUE(SaveSettings(SettingsRecord()));
    storeValue(pathOf("MainTop"), RegistryValue::dword(1200));
    storeValue(pathOf("MainLeft"), RegistryValue::string(u"300.5"_s));
    storeValue(pathOf("MainWidth"), RegistryValue::string(u"wide"_s));
    storeValue(pathOf("MainState"), RegistryValue::dword(40000));
    storeValue(pathOf("ShowToolbar"), RegistryValue::dword(0));
    storeValue(pathOf("ShowStatusbar"), RegistryValue::dword(-1));
    storeValue(pathOf("ShowPanel"), RegistryValue::dword(5));
    std::optional<WindowSettings> applied;
    m_hooks.applyWindowSettings = [&](const WindowSettings& window) { applied = window; };

    SettingsRecord settings;
    EXPECT_TRUE(LoadSettings(settings, m_hooks, false));

    EXPECT_EQ(m_optionsDialogs, 0);
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->MainTop, 1200.0f);
    EXPECT_EQ(applied->MainLeft, 300.5f);
    EXPECT_FALSE(applied->MainHeight.has_value());
    EXPECT_FALSE(applied->MainWidth.has_value());
    EXPECT_FALSE(applied->MainState.has_value());
    EXPECT_EQ(applied->ShowToolbar, false);
    EXPECT_EQ(applied->ShowStatusbar, true);
    EXPECT_EQ(applied->ShowPanel, true);
}

TEST_F(SettingsTest, ClosingMinimisedKeepsThePreviousPlacement) {
    struct Close {
        WindowPlacement placement;
        // Bars are stored as -1 for shown and 0 for hidden; state is 0 for normal and 2 for
        // maximised.
        int state, top, left, height, width;  // stored afterwards
        int toolbar, statusbar, panel;
    };
    // The normal close stores 100.4 as 100, 200.5 as 200 and 3000.5 as 3000. The later closes keep
    // those four placement numbers. A minimised close also keeps the previous state, but always
    // stores its own bar flags.
    const Close closes[] = {
        {{WindowState::Normal, 100.4, 200.5, 3000.5, 4000, true, false, true},
         0,
         100,
         200,
         3000,
         4000,
         -1,
         0,
         -1},
        {{WindowState::Minimised, 1, 2, 3, 4, false, true, false},
         0,
         100,
         200,
         3000,
         4000,
         0,
         -1,
         0},
        {{WindowState::Maximised, 1, 2, 3, 4, true, true, true},
         2,
         100,
         200,
         3000,
         4000,
         -1,
         -1,
         -1},
        {{WindowState::Minimised, 1, 2, 3, 4, true, true, true},
         2,
         100,
         200,
         3000,
         4000,
         -1,
         -1,
         -1},
    };
    // The closes run in sequence on one store, so each row's expectations depend on the rows
    // before it.
    int step = 0;
    for (const Close& close : closes) {
        SCOPED_TRACE(++step);
        SaveWindowSettings(close.placement);
        const int expected[] = {close.state, close.top,     close.left,      close.height,
                                close.width, close.toolbar, close.statusbar, close.panel};
        const char* const names[] = {"MainState", "MainTop",     "MainLeft",      "MainHeight",
                                     "MainWidth", "ShowToolbar", "ShowStatusbar", "ShowPanel"};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(storedValue(pathOf(names[i])), RegistryValue::dword(expected[i]));
        }
    }
}

TEST_F(SettingsTest, ListingShowsEveryStoredSettingWithItsType) {
    SettingsRecord custom = NonDefaultRecord();
    // A tab in UnitX checks that the listing escapes it inside the quotes.
    custom.UnitX = u"a\tb"_s;
    ASSERT_TRUE(SaveSettings(custom));
    removeValue(pathOf("Wei"));
    storeValue(pathOf("GridWidth"), RegistryValue::dword(0));
    // Copying LetterX into LetterA creates a duplicate letter.
    storeValue(pathOf("LetterA"), RegistryValue::string(QString(custom.LetterX)));

    const QStringList lines = StoredSettingsListing();

    ASSERT_EQ(lines.size(), qsizetype(SettingsSchema().size()) - 1);  // no DontCheckFileAssoc
    // A listing line holds the name, the stored type and the stored text, plus a fourth field for
    // values the load would refuse.
    EXPECT_EQ(lines[0], u"ShowGrid\tdword\t0");
    EXPECT_TRUE(lines.contains(u"GridSize\tsz\t\"" + NumberText(custom.GridSize) + u'"'));
    EXPECT_TRUE(lines.contains(u"UnitX\tsz\t\"a\\tb\""_s));
    EXPECT_TRUE(lines.contains(u"Wei\tmissing\t"_s));
    // What the load would not take is marked; two equal letters make all five unusable.
    EXPECT_TRUE(lines.contains(u"GridWidth\tdword\t0\t无效"_s));
    EXPECT_TRUE(lines.contains(u"LetterA\tsz\t\"" + QString(custom.LetterX) + u"\"\t无效"));
    EXPECT_TRUE(lines.contains(u"LetterY\tsz\t\"" + QString(custom.LetterY) + u"\"\t无效"));
    EXPECT_TRUE(lines.contains(u"ShowTipsAtStartup\tdword\t1"_s));
}

TEST_F(SettingsTest, StoringTheDefaultsOverwritesAllButTheTipsSetting) {
    // NonDefaultRecord stores ShowTipsAtStartup as 1, the value the listing test shows.
    ASSERT_TRUE(SaveSettings(NonDefaultRecord()));

    // Every other setting is overwritten with its default, so only the tips value survives from
    // the custom save.
    ASSERT_TRUE(StoreDefaultSettings());

    SettingsRecord expected;
    expected.ShowTipsAtStartup = 1;
    expectStored(expected);
}

}  // namespace
