/*
 * Checks QSettingsStore against awkward keys and values, hand-written or corrupt files, an
 * unwritable location and the default user location. Tests write through one store, sync, drop it
 * and open a new store on the same file, so values must survive the file and not only memory.
 * QTemporaryDir gives each test its own folder and removes it afterwards.
 */
#include "model/memorywindowview.h"
#include "model/options.h"
#include "shell/qt/qsettingsstore.h"
#include "tests/support/errortext.h"

#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor {
namespace {

// Every test works in a folder of its own and never reaches the user's real settings.
class QSettingsStoreTest : public testing::Test {
protected:
    // Paths always sit inside the test's own temporary folder.
    QString iniPath(const QString& name = "settings.ini") const { return m_folder.filePath(name); }

    void writeRawFile(const QString& path, const QByteArray& content) const
    {
        QFile file(path);
        // A failed ASSERT here ends only this helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_folder;
};

// Keys that QSettings would otherwise split, trim, escape or fold together.
const std::vector<std::string> kHostileKeys = { "a/b", "a", "b", "a\\b", "/lead", "trail/", "a//b", "\\", "/", "k=v",
    "[Penmoor]", "[General]", "General", "a;b", "#hash", ";semi", "%41", "A", "%", "\"quoted\"", "'single'", " lead",
    "trail ", " ", "  ", "", "Grüße", "数量", "Rent", "RENT", "rent", "_rent", ".2f", ".", "-", "_", "line\nbreak",
    "tab\there", "a,b", "@Variant(0)", "Field1", "System Value - Rows", std::string("nul\0byte", 8) };

TEST_F(QSettingsStoreTest, EveryKeyRoundTripsWithoutDisturbingAnother)
{
    {
        // The block destroys the writing store before the reopened store reads the file.
        QSettingsStore store(iniPath());
        for (std::size_t i = 0; i < kHostileKeys.size(); ++i) {
            store.write(kHostileKeys[i], "value " + std::to_string(i));
        }
        store.sync();
    }
    QSettingsStore reopened(iniPath());
    for (std::size_t i = 0; i < kHostileKeys.size(); ++i) {
        EXPECT_EQ(reopened.read(kHostileKeys[i], "absent"), "value " + std::to_string(i))
            << "key \"" << kHostileKeys[i] << '"';
    }
    // Keys never written read as the default; "rENT" differs in case from the stored "Rent",
    // "RENT" and "rent", so keys are case-sensitive.
    EXPECT_EQ(reopened.read("a/b/c", "absent"), "absent");
    EXPECT_EQ(reopened.read("rENT", "absent"), "absent");
}

TEST_F(QSettingsStoreTest, ValuesRoundTripExactly)
{
    // Values include newlines, separators, non-ASCII text and a 100000-character string.
    const std::vector<std::string> values = { "", " ", "  lead and trail  ", "a,b", "a, b ,c", "\"quoted\"",
        "semi;colon", "#not a comment", "@Variant(0)", "@@", "back\\slash", "line\nbreak\r\n", "Grüße 数量 €", "=1+1",
        "True", std::string(100000, 'x') };
    {
        QSettingsStore store(iniPath());
        for (std::size_t i = 0; i < values.size(); ++i) {
            store.write("key" + std::to_string(i), values[i]);
        }
        store.sync();
    }
    QSettingsStore reopened(iniPath());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(reopened.read("key" + std::to_string(i), "absent"), values[i]) << "value " << i;
    }
}

TEST_F(QSettingsStoreTest, ValuesWrittenFromOutsideNeverBreakReading)
{
    // Keys in the store's own encoding, values that the program never writes.
    writeRawFile(iniPath(),
        "[General]\n"
        "_system.20_value.20-.20_rows=abc\n"
        "_system.20_value.20-.20_saved=@Variant(\\0\\0\\0\\x7f)\n"
        "_company=a, b ,c\n"
        "_year=@ByteArray(2013)\n"
        "_is_year=\"unterminated\n"
        "\x01\x02\xff\xfe garbage\n"
        "=no key\n");
    QSettingsStore store(iniPath());
    // The @Variant value reads as absent, so the default comes back.
    EXPECT_EQ(store.read("System Value - Saved", "absent"), "absent");
    // The unquoted comma list comes back as "a,b,c" with its spaces gone.
    EXPECT_EQ(store.read("Company", "absent"), "a,b,c");
    EXPECT_EQ(store.read("Year", "absent"), "2013");

    MemoryWindowView view;
    Options options(store, view, [] { return 2031; });
    options.LoadOptions(LoadMode::FromStore);
    // Despite a rows value of "abc", loading still gives 44 items, and the @ByteArray year reaches
    // text box Text2 as "2013".
    EXPECT_EQ(options.count(), 44);
    EXPECT_EQ(view.text(TextBox::Text2), "2013");
}

TEST_F(QSettingsStoreTest, AFileOfGarbageReadsAsEmptyAndIsReplacedOnSave)
{
    QByteArray garbage;
    // i * 7 + 3 truncated to char gives a fixed byte pattern, the same on every run.
    for (int i = 0; i < 4096; ++i) {
        garbage.append(static_cast<char>(i * 7 + 3));
    }
    writeRawFile(iniPath(), garbage);
    QSettingsStore store(iniPath());
    MemoryWindowView view;
    Options options(store, view, [] { return 2031; });
    options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(options.count(), 44);
    options.SaveOptions();

    QSettingsStore reopened(iniPath());
    // Saving replaces the garbage with a readable file whose row count is 44.
    EXPECT_EQ(reopened.read("System Value - Rows", ""), "44");
}

TEST_F(QSettingsStoreTest, ASaveThatCannotBeWrittenIsReported)
{
    // A plain file named not-a-folder sits where the store's parent folder should be, so sync
    // cannot write settings.ini and must throw SettingsError naming that path.
    writeRawFile(iniPath("not-a-folder"), "x");
    QSettingsStore store(iniPath("not-a-folder") + "/settings.ini");
    store.write("Company", "Acme");
    EXPECT_THAT(test::failure<SettingsError>([&] { store.sync(); }), ::testing::HasSubstr("not-a-folder"));
}

TEST_F(QSettingsStoreTest, TheUsersStoreIsHarlenbyPenmoor)
{
    // Redirect the user's store into the test folder before the first use of it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    // Both native and ini formats are pointed at the folder, so whichever one the default store
    // uses lands there.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    {
        QSettingsStore store;
        EXPECT_EQ(QDir::cleanPath(store.location()), QDir::cleanPath(m_folder.filePath("Harlenby/Penmoor.conf")));
        store.write("Company", "Acme");
        store.sync();
    }
    EXPECT_TRUE(QFile::exists(m_folder.filePath("Harlenby/Penmoor.conf")));
    // A fresh default store reads what the first one synced.
    EXPECT_EQ(QSettingsStore().read("Company", ""), "Acme");
}

} // namespace
} // namespace penmoor
