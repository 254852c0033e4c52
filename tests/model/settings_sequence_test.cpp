/*
 * Runs the option list through load and save against an in-memory store, then starts a fresh
 * harness from a copy of that store. The tests check what a close writes and what a restart shows.
 * They also check which stored keys survive deletions and clashing item names. The last test
 * checks LoadWindowSettings on its own.
 */
#include "model/windowsettings.h"
#include "tests/model/modelfixture.h"

#include <map>

#include <gtest/gtest.h>

namespace penmoor::test {
namespace {

using StoredEntries = std::map<std::string, std::string, std::less<>>;

// A first run with an empty store stores the defaults. The row count is 44, the column count is 7,
// and the years come from the test year. Each list entry is stored twice: under "FieldN" with its
// text, and under its own name with whether it is selected.
TEST(CloseSequence, FirstRunThenCloseStoresListAndOptions)
{
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);
    model.options.SaveOptions();

    StoredEntries expected = {
        { "System Value - Saved", "True" },
        { "System Value - Rows", "44" },
        { "System Value - Columns", "7" },
        { "Company", "" },
        { "Year", "2031" },
        { "Year1", "2031" },
        { "Weeks", "5" },
        { "IsYear", "False" },
        { "IsMonth", "True" },
    };
    // Field keys count from 1, so entry i is stored as "Field" i+1.
    for (std::size_t i = 0; i < kExpectedDefaultNames.size(); ++i) {
        expected["Field" + std::to_string(i + 1)] = kExpectedDefaultNames[i];
        // Only the entry selected at start, the first, is marked.
        expected[kExpectedDefaultNames[i]] = i == 0 ? "True" : "False";
    }
    EXPECT_EQ(model.store.entries(), expected);
}

// A restart restores the list and the selection. The text boxes come back by their own rules: the
// company name stays as typed, "2018abc" keeps only its leading number, and an empty box becomes
// "0".
TEST(CloseSequence, RestartShowsWhatWasClosed)
{
    ModelHarness first;
    first.options.LoadOptions(LoadMode::FromStore);
    // Grants lands at position 6, which the later included check relies on.
    first.options.InsertItem("Grants", 5);
    first.options.RenameItem("Office rent", first.options.FindItemRow("Rent"));
    first.view.setText(TextBox::Text1, "Harlenby & Co");
    first.view.setText(TextBox::Text2, "2015");
    first.view.setText(TextBox::Text3, "2018abc");
    first.view.setText(TextBox::Text4, "");
    first.view.setOptionOn(OptionButton::Option1, true);
    first.options.SaveOptions();

    ModelHarness second;
    second.store = first.store;
    second.options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(second.names(), first.names());
    EXPECT_EQ(second.view.listEntries(), first.view.listEntries());
    EXPECT_EQ(second.view.selectedListIndex(), 0);
    EXPECT_EQ(second.options.item(8).linkage, "1,7");
    EXPECT_FALSE(second.options.item(6).included) << "Grants was not the selected entry";
    EXPECT_EQ(second.view.text(TextBox::Text1), "Harlenby & Co");
    EXPECT_EQ(second.view.text(TextBox::Text2), "2015");
    EXPECT_EQ(second.view.text(TextBox::Text3), "2018");
    EXPECT_EQ(second.view.text(TextBox::Text4), "0");
    EXPECT_EQ(periodMode(second.view), PeriodMode::ByYear);
}

// After deleting Rent (list index 19 is position 20), each later entry shifts down one Field key
// and the row count drops to 43. Field44 and the "Rent" key are never removed, so they keep the
// values they had.
TEST(CloseSequence, KeysOfDeletedItemsStay)
{
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);
    model.options.SaveOptions();
    // The list index counts from 0, one below the item position.
    model.view.setSelectedListIndex(19);
    model.options.SaveOptions(); // "Rent" now stored as the selected entry
    model.options.DeleteItem(20);
    model.options.SaveOptions();

    EXPECT_EQ(model.store.read("System Value - Rows", ""), "43");
    EXPECT_EQ(model.store.read("Field20", ""), "Telephone");
    EXPECT_EQ(model.store.read("Field43", ""), "Depreciation");
    EXPECT_EQ(model.store.read("Field44", ""), "Depreciation") << "the old last position keeps its text";
    EXPECT_EQ(model.store.read("Rent", ""), "True");
}

// Items named after program keys are stored only under their Field keys, so "Text6", "ShowAgain",
// "Company", "Field3" and the saved flag keep the program's values. The five items are appended at
// positions 45 to 49, and each reads back as included.
TEST(CloseSequence, ItemsNamedLikeProgramKeysDoNotOverwriteThem)
{
    ModelHarness first;
    first.store.write("Text6", "2014");
    first.store.write("ShowAgain", "1");
    first.options.LoadOptions(LoadMode::FromStore);
    for (const char* name : { "Text6", "ShowAgain", "Company", "Field3", "System Value - Saved" }) {
        first.options.InsertItem(name, first.options.count());
    }
    first.view.setText(TextBox::Text1, "Acme");
    first.options.SaveOptions();

    EXPECT_EQ(first.store.read("Text6", ""), "2014");
    EXPECT_EQ(first.store.read("ShowAgain", ""), "1");
    EXPECT_EQ(first.store.read("Company", ""), "Acme");
    EXPECT_EQ(first.store.read("Field3", ""), "Cash Sales");
    EXPECT_EQ(first.store.read("System Value - Saved", ""), "True");

    ModelHarness second;
    second.store = first.store;
    second.options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(second.names(), first.names());
    for (int position = 45; position <= 49; ++position) {
        EXPECT_TRUE(second.options.item(position).included) << second.options.item(position).name;
    }
}

// Text keys are copied into the boxes unchanged, with no numeric cleanup. Option1 is applied after
// Option3, so with both on the mode ends as by-year.
TEST(WindowSettings, StartUpReadsTheControlsOwnKeys)
{
    MemorySettingsStore store;
    MemoryWindowView view;
    store.write("Text6", "2013x");
    store.write("Text1", "Acme");
    store.write("Option3", "True");
    store.write("Option1", "1");
    LoadWindowSettings(store, view, kTestYear);
    EXPECT_EQ(view.text(TextBox::Text6), "2013x") << "texts as stored";
    EXPECT_EQ(view.text(TextBox::Text1), "Acme");
    EXPECT_EQ(periodMode(view), PeriodMode::ByYear) << "Option1 is read last";
}

} // namespace
} // namespace penmoor::test
