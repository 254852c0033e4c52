/*
 * Tests ItemIndex, which rebuild fills from a list of items or of names and which then maps a name
 * to the 1-based positions it matches. Matching drops an ampersand, so "Rent&" matches "Rent", but
 * it keeps case, so "rent" does not. lastPosition returns 0 when nothing matches. firstRepeat
 * gives the position of the first name that matches an earlier one, or 0 if none does.
 */
#include "model/itemindex.h"

#include <string>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// Builds items with only their names set, which is all the index reads in these tests.
std::vector<TemplateItem> itemsNamed(const std::vector<std::string>& names)
{
    std::vector<TemplateItem> items(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        items[i].name = names[i];
    }
    return items;
}

TEST(ItemIndex, FindsEveryPositionOfAMatchingName)
{
    ItemIndex index;
    EXPECT_EQ(index.lastPosition("Rent"), 0) << "before the first rebuild";

    const std::vector<TemplateItem> items = itemsNamed({ "Rent", "R&D", "Wages", "Rent&", "RD", "Taxes" });
    index.rebuild(items);
    EXPECT_EQ(index.lastPosition("Rent"), 4);
    EXPECT_EQ(index.positions("&Rent"), (std::vector<int> { 1, 4 }));
    EXPECT_EQ(index.positions("R&D"), (std::vector<int> { 2, 5 }));
    EXPECT_EQ(index.positions("Taxes"), (std::vector<int> { 6 }));
    EXPECT_EQ(index.lastPosition("rent"), 0);
    EXPECT_TRUE(index.positions("Wage").empty());
    // Position 4, "Rent&", is the first name that matches an earlier one (Rent at 1). "RD" at 5
    // repeats too, but later.
    EXPECT_EQ(index.firstRepeat(), 4);

    // A rebuild forgets the names before it.
    const std::vector<TemplateItem> renamed = itemsNamed({ "Wages", "Taxes" });
    index.rebuild(renamed);
    EXPECT_EQ(index.lastPosition("Rent"), 0);
    EXPECT_EQ(index.lastPosition("Taxes"), 2);
    EXPECT_EQ(index.firstRepeat(), 0);
}

TEST(ItemIndex, KeepsEachNameApartInALargeList)
{
    std::vector<std::string_view> names;
    std::vector<std::string> texts;
    for (int i = 1; i <= 5000; ++i) {
        texts.push_back("Expense line " + std::to_string(i));
    }
    // The views are taken only after texts is complete, because each push_back may reallocate and
    // move the strings the views would point into.
    names.assign(texts.begin(), texts.end());
    ItemIndex index;
    index.rebuild(names);
    // Every seventh position is checked, and each name must match its own position alone.
    for (int position = 1; position <= 5000; position += 7) {
        ASSERT_EQ(index.positions(texts[static_cast<std::size_t>(position) - 1]), (std::vector<int> { position }));
    }
    EXPECT_EQ(index.lastPosition("Expense line 5001"), 0);
    EXPECT_EQ(index.firstRepeat(), 0);
    // names() returns the names in the order they were given to rebuild.
    EXPECT_EQ(index.names(), names);
}

} // namespace
} // namespace penmoor
