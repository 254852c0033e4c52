/*
 * Tests LoadOptions. In FromStore mode it reads a stored list of names with per-item include flags
 * and a period mode. It falls back to the default list when the saved marker or row count is
 * unusable, or when the list names a total more than once. RestoreDefaults resets the list and
 * view without writing to the store. Results are checked through the model's names and items and
 * through the view's list entries, selection, option buttons (via periodMode) and text boxes.
 */
#include "tests/model/modelfixture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace penmoor::test {
namespace {

std::vector<std::string> defaultNames()
{
    // Copies the expected default names into a vector so they compare directly with names().
    return { kExpectedDefaultNames.begin(), kExpectedDefaultNames.end() };
}

// The default list, every item included and the first selected, By Month, this year in the
// By Year boxes, five weeks and no company.
void expectDefaults(const ModelHarness& model)
{
    EXPECT_EQ(model.names(), defaultNames());
    EXPECT_EQ(model.view.listEntries(), defaultNames());
    for (int position = 1; position <= 44; ++position) {
        EXPECT_TRUE(model.options.item(position).included) << position;
    }
    EXPECT_EQ(model.view.selectedListIndex(), 0);
    EXPECT_EQ(periodMode(model.view), PeriodMode::ByMonth);
    EXPECT_EQ(model.view.text(TextBox::Text2), "2031");
    EXPECT_EQ(model.view.text(TextBox::Text3), "2031");
    EXPECT_EQ(model.view.text(TextBox::Text4), "5");
    EXPECT_EQ(model.view.text(TextBox::Text1), "");
}

TEST(LoadOptions, ReadsAStoredListWithItsFlags)
{
    ModelHarness model;
    std::vector<std::string> names = defaultNames();
    // Index 5 makes "Grants" position 6. The appended name keeps its leading spaces, since the
    // loaded names must equal the stored ones exactly.
    names.insert(names.begin() + 5, "Grants");
    names.push_back("  Loan balance");
    storeList(model.store, names);
    // "False", "false" and "0" each exclude an item, while an unrecognised value such as "maybe"
    // leaves it included.
    model.store.write("Rent", "False");
    model.store.write("Grants", "false");
    model.store.write("Telephone", "0");
    model.store.write("Utilities", "maybe");

    model.options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(model.names(), names);
    EXPECT_FALSE(model.options.item(model.options.FindItemRow("Rent")).included);
    EXPECT_FALSE(model.options.item(6).included);
    EXPECT_FALSE(model.options.item(model.options.FindItemRow("Telephone")).included);
    EXPECT_TRUE(model.options.item(model.options.FindItemRow("Utilities")).included);
    EXPECT_TRUE(model.options.item(46).included) << "no flag stored";
    // With Grants at 6 the receipts total moves to 7, so cash available moves to 8 and links 1,7.
    EXPECT_EQ(model.options.item(8).linkage, "1,7");
    EXPECT_EQ(model.view.selectedListIndex(), 0);
}

TEST(LoadOptions, ASavedListIsUsedOnlyWhenMarkedSaved)
{
    ModelHarness model;
    storeList(model.store, { "Only line" });
    // Here the saved marker is "False", so the stored one-line list is ignored.
    model.store.write("System Value - Saved", "False");
    model.options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(model.names(), defaultNames());
}

// Row counts that the program never writes: the stored list is not used.
class UnusableRowCount : public testing::TestWithParam<const char*> { };

TEST_P(UnusableRowCount, LoadsTheDefaultList)
{
    ModelHarness model;
    storeList(model.store, { "Only line" });
    model.store.write("System Value - Rows", GetParam());
    model.options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(model.names(), defaultNames());
    EXPECT_EQ(model.view.selectedListIndex(), 0);
}

// An empty value, text, zero, a fraction and 32769 (one above the largest count the next test
// loads) each make the stored list unusable.
INSTANTIATE_TEST_SUITE_P(LoadOptions, UnusableRowCount, testing::Values("", "abc", "0", "1.5", "32769"));

TEST(LoadOptions, TheLargestStoredListLoadsWithoutFieldKeys)
{
    // 32,768 empty names: every one matches every other, which must stay cheap.
    ModelHarness model;
    // Only fields 1 and 32768 are written, and every field in between loads as an empty name.
    model.store.write("System Value - Rows", "32768");
    model.store.write("System Value - Saved", "1");
    model.store.write("Field32768", "TOTAL CASH RECEIPTS");
    model.store.write("Field1", "Cash Sales");
    model.options.LoadOptions(LoadMode::FromStore);
    ASSERT_EQ(model.options.count(), 32768);
    // The total at 32768 takes in positions 1 through 32767: "Cash Sales" and all the empty names.
    EXPECT_EQ(model.options.item(32768).linkage, positionRun(1, 32767));
    // The empty name matches positions 2 to 32767, and the last of them is returned.
    EXPECT_EQ(model.options.FindItemRow(""), 32767);
}

TEST(LoadOptions, AListNamingATotalTwiceIsNotTheProgramsOwn)
{
    // Only a store changed from outside holds such a list; each copy of a total would take in
    // its whole range again.
    const auto defaultsWith = [](std::string extra) {
        std::vector<std::string> names = defaultNames();
        names.push_back(std::move(extra));
        return names;
    };
    // A full-length list in which every line but the first names the receipts total.
    std::vector<std::string> everyLineATotal(kMaximumItemCount, "TOTAL CASH RECEIPTS");
    everyLineATotal.front() = "Cash Sales";
    for (const std::vector<std::string>& names : { defaultsWith("TOTAL CASH RECEIPTS"), defaultsWith("&SUBTOTAL"),
             defaultsWith("Cash on Hand (beginning of &month)"), defaultsWith("Cash Position (end of month)"),
             everyLineATotal }) {
        SCOPED_TRACE(names.back());
        ModelHarness model;
        storeList(model.store, names);
        model.store.write("Rent", "False");
        model.options.LoadOptions(LoadMode::FromStore);
        EXPECT_EQ(model.names(), defaultNames());
        EXPECT_EQ(model.options.item(7).linkage, "1,6");
        // The stored flag for Rent still applies to position 20, which Rent holds in the default
        // list.
        EXPECT_FALSE(model.options.item(20).included) << "the default list reads its own flags";
    }
}

TEST(LoadOptions, RepeatedLinesKeepTheLinkageListsLinear)
{
    // Lines other than totals may repeat in a stored list: the longest list, filled with
    // copies of a heading inside the expenses, is used, and its totals stay short.
    std::vector<std::string> names = defaultNames();
    // The copies go in before SUBTOTAL (position 30), filling the list to kMaximumItemCount. The
    // 14 items after SUBTOTAL keep it at kMaximumItemCount - 14.
    names.insert(names.begin() + 29, kMaximumItemCount - names.size(), "CASH PAID OUT");
    ModelHarness model;
    storeList(model.store, names);
    model.options.LoadOptions(LoadMode::FromStore);
    ASSERT_EQ(model.names(), names);

    const int subtotal = model.options.FindItemRow("SUBTOTAL");
    EXPECT_EQ(subtotal, kMaximumItemCount - 14);
    EXPECT_EQ(model.options.item(subtotal).linkage, positionRun(9, subtotal - 1));
    std::size_t positions = 0;
    for (int position = 1; position <= model.options.count(); ++position) {
        const std::string& linkage = model.options.item(position).linkage;
        // A non-empty linkage holds one more position than it has commas.
        positions += linkage.empty() ? 0 : std::count(linkage.begin(), linkage.end(), ',') + 1;
    }
    // Repeated headings must not multiply any linkage: all positions over every linkage stay
    // within four per item plus four.
    EXPECT_LE(positions, 4U * kMaximumItemCount + 4);
    // The item just before SUBTOTAL is one of the inserted heading copies, so it carries the
    // section flag.
    EXPECT_TRUE(model.options.item(subtotal - 1).section);
}

struct StoredModeCase {
    // A null value means the key is not written to the store at all.
    const char* isYear; // nullptr: absent
    const char* isMonth;
    PeriodMode expected;
};

class StoredMode : public testing::TestWithParam<StoredModeCase> { };

TEST_P(StoredMode, TurnsOnExactlyOneOption)
{
    ModelHarness model;
    if (GetParam().isYear) {
        model.store.write("IsYear", GetParam().isYear);
    }
    if (GetParam().isMonth) {
        model.store.write("IsMonth", GetParam().isMonth);
    }
    model.options.LoadOptions(LoadMode::FromStore);
    EXPECT_EQ(periodMode(model.view), GetParam().expected);
    // The bools add as 0 or 1, so exactly one of the three option buttons must be on.
    const int on = model.view.isOptionOn(OptionButton::Option1) + model.view.isOptionOn(OptionButton::Option2)
        + model.view.isOptionOn(OptionButton::Option3);
    EXPECT_EQ(on, 1);
}

INSTANTIATE_TEST_SUITE_P(LoadOptions, StoredMode,
    testing::Values(StoredModeCase { "True", "False", PeriodMode::ByYear },
        StoredModeCase { "False", "False", PeriodMode::ByWeek }, StoredModeCase { "True", "True", PeriodMode::ByMonth },
        StoredModeCase { nullptr, nullptr, PeriodMode::ByMonth }, StoredModeCase { "0", "yes", PeriodMode::ByMonth }));

TEST(LoadOptions, RestoreBringsBackTheDefaultsAndLeavesTheStoreAlone)
{
    ModelHarness model;
    std::vector<std::string> names = defaultNames();
    names.erase(names.begin() + 19);
    storeList(model.store, names);
    model.store.write("Rent", "False");
    model.store.write("Telephone", "False");
    model.store.write("IsYear", "True");
    model.store.write("IsMonth", "False");
    model.store.write("Year", "1999");
    model.store.write("Company", "Acme");
    model.options.LoadOptions(LoadMode::FromStore);
    model.options.InsertItem("Grants", 3);
    model.view.setText(TextBox::Text4, "17");
    // A snapshot of the store taken after the in-memory edits, so any write by RestoreDefaults
    // would show up as a difference.
    const auto storedBefore = model.store.entries();

    // RestoreDefaults undoes the loaded list, the inserted item and the edited text box, but
    // leaves the store as it was.
    model.options.LoadOptions(LoadMode::RestoreDefaults);
    expectDefaults(model);
    EXPECT_EQ(model.options.item(7).linkage, "1,6");
    EXPECT_EQ(model.store.entries(), storedBefore);
}

} // namespace
} // namespace penmoor::test
