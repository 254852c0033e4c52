/*
 * Tests how Options keeps each item's derived fields (linkage, totalKind and the section flag)
 * correct after loading and after InsertItem, DeleteItem and RenameItem. Every test takes a
 * ModelHarness, loads the stored or default list with LoadOptions(LoadMode::FromStore), edits it,
 * and then reads items by 1-based position through item(). The view's list entries and
 * selectedListIndex are 0-based. Linkage is text listing positions separated by commas, and
 * FindItemRow returns 0 when no item matches.
 */
#include "model/itemrules.h"
#include "tests/model/modelfixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace penmoor::test {
namespace {

// The expected derived fields for one position of the list.
struct Derived {
    int position;
    std::string name;
    TotalKind kind;
    std::string linkage;
    bool section;
};

// Every item not listed must carry no linkage, no total kind and no section flag.
void expectDerived(const Options& options, const std::vector<Derived>& special)
{
    // Positions run from 1 to count(); every position not in special must have all three derived
    // fields empty.
    for (int position = 1; position <= options.count(); ++position) {
        const TemplateItem& item = options.item(position);
        SCOPED_TRACE("position " + std::to_string(position) + " " + item.name);
        const auto expected
            = std::find_if(special.begin(), special.end(), [&](const Derived& d) { return d.position == position; });
        if (expected == special.end()) {
            EXPECT_EQ(item.linkage, "");
            EXPECT_EQ(item.totalKind, TotalKind::None);
            EXPECT_FALSE(item.section);
        } else {
            EXPECT_EQ(item.name, expected->name);
            EXPECT_EQ(item.totalKind, expected->kind);
            EXPECT_EQ(item.linkage, expected->linkage);
            EXPECT_EQ(item.section, expected->section);
        }
    }
}

// In the default list of 44 items, position 7 links only 1 and 6. Position 37 is the difference of
// 7 and 36, and position 1 links 37.
TEST(DerivedFields, DefaultListCombinesEachLineOnce)
{
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);
    ASSERT_EQ(model.options.count(), 44);
    expectDerived(model.options,
        {
            { 1, "Cash on Hand (beginning of month)", TotalKind::Other, "37", false },
            { 2, "CASH RECEIPTS", TotalKind::None, "", true },
            { 6, "TOTAL CASH RECEIPTS", TotalKind::Sum, "3,4,5", false },
            // Opening cash plus the receipts total; the receipt lines are not added twice.
            { 7, "Total Cash Available (before cash out)", TotalKind::Sum, "1,6", false },
            { 8, "CASH PAID OUT", TotalKind::None, "", true },
            { 30, "SUBTOTAL", TotalKind::Sum, positionRun(9, 29), false },
            { 36, "TOTAL CASH PAID OUT", TotalKind::Sum, "30,31,32,33,34,35", false },
            { 37, "Cash Position (end of month)", TotalKind::Dif, "7,36", false },
            { 38, "ESSENTIAL OPERATING DATA (non cash flow information)", TotalKind::None, "", true },
        });
}

// One list edit with its expected outcome. expectedSelection is a 0-based list index.
// expectedItems checks name and linkage at the listed positions only, while expectedHeadings must
// match the section positions exactly.
struct EditCase {
    const char* description;
    std::function<void(Options&)> edit;
    int expectedCount;
    int expectedSelection;
    // position, name, linkage
    std::vector<std::tuple<int, std::string, std::string>> expectedItems;
    // The positions of the section headings.
    std::vector<int> expectedHeadings;
};

class Editing : public testing::TestWithParam<EditCase> { };

TEST_P(Editing, KeepsTotalsHeadingsAndSelectionRight)
{
    const EditCase& edit = GetParam();
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);
    edit.edit(model.options);

    EXPECT_EQ(model.options.count(), edit.expectedCount);
    // The view's list must show the same names as the model after every edit.
    EXPECT_EQ(model.view.listEntries(), model.names());
    EXPECT_EQ(model.view.selectedListIndex(), edit.expectedSelection);
    for (const auto& [position, name, linkage] : edit.expectedItems) {
        SCOPED_TRACE(name);
        EXPECT_EQ(model.options.item(position).name, name);
        EXPECT_EQ(model.options.item(position).linkage, linkage);
    }
    std::vector<int> headings;
    for (int position = 1; position <= model.options.count(); ++position) {
        if (model.options.item(position).section) {
            headings.push_back(position);
        }
    }
    EXPECT_EQ(headings, edit.expectedHeadings);
}

// InsertItem(name, k) puts the new item after position k, so 0 inserts at the start and 44
// appends, and the new item is selected at index k. Example: inserting "Grants" after 5 places it
// at 6. The receipts total moves to 7 and links 3,4,5,6, cash available moves to 8 and links 1,7,
// the cash position moves to 38 and links 8,37, and position 1 now links 38.
INSTANTIATE_TEST_SUITE_P(ItemList, Editing,
    testing::Values(
        EditCase { "insert below a receipt line joins the receipts", [](Options& o) { o.InsertItem("Grants", 5); }, 45,
            5,
            { { 6, "Grants", "" }, { 7, "TOTAL CASH RECEIPTS", "3,4,5,6" },
                { 8, "Total Cash Available (before cash out)", "1,7" }, { 38, "Cash Position (end of month)", "8,37" },
                { 1, "Cash on Hand (beginning of month)", "38" } },
            { 2, 9, 39 } },
        EditCase { "insert directly below the receipts total joins the cash available",
            [](Options& o) { o.InsertItem("Owner top-up", 6); }, 45, 6,
            { { 7, "Owner top-up", "" }, { 8, "Total Cash Available (before cash out)", "1,6,7" } }, { 2, 9, 39 } },
        EditCase { "insert above the expenses start belongs to no range", [](Options& o) { o.InsertItem("Note", 8); },
            45, 8,
            { { 9, "Note", "" }, { 10, "Purchases (merchandise)", "" }, { 31, "SUBTOTAL", positionRun(10, 30) } },
            { 2, 8, 39 } },
        EditCase { "insert at the start belongs to no range", [](Options& o) { o.InsertItem("Memo line", 0); }, 45, 0,
            { { 1, "Memo line", "" }, { 2, "Cash on Hand (beginning of month)", "38" },
                { 7, "TOTAL CASH RECEIPTS", "4,5,6" }, { 8, "Total Cash Available (before cash out)", "2,7" } },
            { 3, 9, 39 } },
        EditCase { "insert below the last item appends it", [](Options& o) { o.InsertItem("Loan balance", 44); }, 45,
            44, { { 45, "Loan balance", "" }, { 37, "Cash Position (end of month)", "7,36" } }, { 2, 8, 38 } },
        EditCase { "delete an expense line", [](Options& o) { o.DeleteItem(20); }, 43, 19,
            { { 20, "Telephone", "" }, { 29, "SUBTOTAL", positionRun(9, 28) },
                { 35, "TOTAL CASH PAID OUT", "29,30,31,32,33,34" }, { 36, "Cash Position (end of month)", "7,35" } },
            { 2, 8, 37 } },
        EditCase { "delete the last item selects the new last", [](Options& o) { o.DeleteItem(44); }, 43, 42,
            { { 43, "Accounts Payable (end of month)", "" } }, { 2, 8, 38 } },
        EditCase { "delete the first item",
            [](Options& o) {
                // The memo line goes in at position 1 and is then deleted, so the list and every
                // linkage return to the defaults with index 0 selected.
                o.InsertItem("Memo line", 0);
                o.DeleteItem(1);
            },
            44, 0,
            { { 1, "Cash on Hand (beginning of month)", "37" },
                { 7, "Total Cash Available (before cash out)", "1,6" } },
            { 2, 8, 38 } },
        EditCase { "delete a heading", [](Options& o) { o.DeleteItem(2); }, 43, 1,
            { { 2, "Cash Sales", "" }, { 5, "TOTAL CASH RECEIPTS", "2,3,4" },
                { 6, "Total Cash Available (before cash out)", "1,5" }, { 7, "CASH PAID OUT", "" },
                { 37, "ESSENTIAL OPERATING DATA (non cash flow information)", "" } },
            { 7, 37 } },
        EditCase { "rename in the middle keeps the item in its ranges",
            [](Options& o) { o.RenameItem("Office rent", 20); }, 44, 19,
            { { 20, "Office rent", "" }, { 30, "SUBTOTAL", positionRun(9, 29) } }, { 2, 8, 38 } }),
    [](const testing::TestParamInfo<EditCase>& param) {
        std::string name = param.param.description;
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'. The cast to unsigned char keeps std::isalnum defined for bytes above 127.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(DerivedFields, SectionFlagFollowsTheHeadingName)
{
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);

    // Renaming the heading at 8 clears its flag, and renaming an ordinary line to a heading's
    // exact name sets it.
    model.options.RenameItem("Payments", 8);
    EXPECT_FALSE(model.options.item(8).section);

    model.options.RenameItem("CASH PAID OUT", 20);
    EXPECT_TRUE(model.options.item(20).section);
    // Headings compare exactly: the "&" rule does not apply to them.
    model.options.RenameItem("CASH &RECEIPTS", 2);
    EXPECT_FALSE(model.options.item(2).section);
}

TEST(NameMatching, IgnoresOnlyTheFirstAmpersandAndKeepsCase)
{
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);
    // Inserting after 44 puts "R&D" at position 45.
    model.options.InsertItem("R&D", 44);

    // The pairs that match are the name matching table's; here, that the list looks up by them.
    EXPECT_EQ(model.options.FindItemRow("&RD"), 45);
    EXPECT_EQ(model.options.FindItemRow("rd"), 0);
    EXPECT_EQ(model.options.FindItemRow("Repairs  maintenance"), 16);
    // An empty name matches nothing in the default list and returns 0.
    EXPECT_EQ(model.options.FindItemRow(""), 0);

    EXPECT_TRUE(IsSystemItem("Cash Sales"));
    EXPECT_TRUE(IsSystemItem("Cash &Sales"));
    EXPECT_TRUE(IsSystemItem("&SUBTOTAL"));
    // Only one ampersand is dropped, so "&&SUBTOTAL" keeps one and does not match. "CASH RECEIPTS"
    // is a heading, not a system item.
    EXPECT_FALSE(IsSystemItem("&&SUBTOTAL"));
    EXPECT_FALSE(IsSystemItem("cash sales"));
    EXPECT_FALSE(IsSystemItem("CASH RECEIPTS"));
}

TEST(NameMatching, LastMatchWinsAndRulesUseEveryMatch)
{
    // Lists written from outside the program may repeat the names of lines.
    ModelHarness model;
    // The appended duplicate "Rent" becomes position 45.
    std::vector<std::string> names(kExpectedDefaultNames.begin(), kExpectedDefaultNames.end());
    names.push_back("Rent");
    storeList(model.store, names);
    model.options.LoadOptions(LoadMode::FromStore);

    // With two items named Rent, FindItemRow returns the later one.
    EXPECT_EQ(model.options.FindItemRow("Rent"), 45);
    // Each position of a range is taken once, however often its name occurs.
    EXPECT_EQ(model.options.item(30).linkage, positionRun(9, 29));

    // The editor refuses a name that matches an item; a rule itself takes every match.
    model.options.InsertItem("&Cash Position (end of month)", 45);
    // Inserted after 45, the name with an ampersand lands at 46. The opening cash's rule takes
    // every match of the cash position name, giving 37,46, while item 37's own linkage stays 7,36.
    EXPECT_EQ(model.options.item(1).linkage, "37,46");
    EXPECT_EQ(model.options.item(37).linkage, "7,36");
}

TEST(DerivedFields, RulesWhoseItemsAreMissingLeaveThemOut)
{
    // Only a list written from outside can lack system rows.
    ModelHarness model;
    // Only four rows exist. Cash available (3) can link only the opening cash (1), and the cash
    // position (4) only cash available (3), because the totals they would take in are absent.
    storeList(model.store,
        { "Cash on Hand (beginning of month)", "Cash Sales", "Total Cash Available (before cash out)",
            "Cash Position (end of month)" });
    model.options.LoadOptions(LoadMode::FromStore);

    EXPECT_EQ(model.options.item(3).linkage, "1");
    EXPECT_EQ(model.options.item(4).linkage, "3");
    EXPECT_EQ(model.options.ItemLinks("TOTAL CASH RECEIPTS"), "");
    EXPECT_EQ(model.options.ItemLinks("SUBTOTAL"), "");
}

// Insert takes 0 to 44, while rename, delete and item take 1 to 44. Each out-of-range call throws
// std::out_of_range.
TEST(Editing, RefusesPositionsOutsideTheListWithoutChangingIt)
{
    ModelHarness model;
    model.options.LoadOptions(LoadMode::FromStore);
    model.view.setSelectedListIndex(3);

    EXPECT_THROW(model.options.InsertItem("Grants", -1), std::out_of_range);
    EXPECT_THROW(model.options.InsertItem("Grants", 45), std::out_of_range);
    EXPECT_THROW(model.options.RenameItem("Grants", 0), std::out_of_range);
    EXPECT_THROW(model.options.DeleteItem(45), std::out_of_range);
    EXPECT_THROW((void)model.options.item(0), std::out_of_range);

    // None of the refused calls changed the names or moved the selection from index 3.
    EXPECT_EQ(model.names(), std::vector<std::string>(kExpectedDefaultNames.begin(), kExpectedDefaultNames.end()));
    EXPECT_EQ(model.view.selectedListIndex(), 3);
}

TEST(Editing, DeletingEveryItemLeavesNothingSelected)
{
    ModelHarness model;
    storeList(model.store, { "Only line" });
    model.options.LoadOptions(LoadMode::FromStore);
    model.options.DeleteItem(1);
    EXPECT_EQ(model.options.count(), 0);
    // Deleting the only item leaves an empty list with selection -1; inserting into it selects
    // index 0.
    EXPECT_EQ(model.view.selectedListIndex(), -1);
    model.options.InsertItem("New first", 0);
    EXPECT_EQ(model.view.selectedListIndex(), 0);
}

} // namespace
} // namespace penmoor::test
