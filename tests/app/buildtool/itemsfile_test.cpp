/*
 * Tests the item-list parser and the file reader. parseItemList turns text into one name per line
 * and throws UsageError naming the first line at fault. readItemsFile reads a file into the same
 * list. The helpers build list text from the default names with a chosen line end after every
 * name, and turn a refusal into its message, or "(accepted)" when nothing is thrown. The cases pin
 * how line ends and a byte order mark are handled, each rule a name must meet, which fault is
 * reported first, the fixed system rows, and the greatest list size.
 */
#include "app/buildtool/buildrequest.h"
#include "app/buildtool/itemsfile.h"
#include "model/defaultlist.h"
#include "tests/support/errortext.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor {
namespace {

std::vector<std::string> defaultNames()
{
    return { kDefaultItemNames.begin(), kDefaultItemNames.end() };
}

// Ends every name, the last one too, with lineEnd; e.g. {"a","b"} gives "a\nb\n".
std::string joined(const std::vector<std::string>& names, const std::string& lineEnd = "\n")
{
    std::string text;
    for (const std::string& name : names) {
        text += name + lineEnd;
    }
    return text;
}

std::string refusal(const std::string& content)
{
    return test::failure<UsageError>([&] { parseItemList(content); }, "(accepted)");
}

TEST(ItemList, TakesEachLineExactlyAsItStands)
{
    std::vector<std::string> names = defaultNames();
    // Blanks at either end, non-ASCII text, "&" and a leading "=" must all come back unchanged.
    names.insert(names.begin() + 4, "  Grants, leading blanks kept");
    names.insert(names.begin() + 5, "Trailing blank \t");
    names.insert(names.begin() + 6, "Miete & Nebenkosten (€)");
    names.insert(names.begin() + 7, "=1+1");

    EXPECT_EQ(parseItemList(joined(names)), names);
    // Without the final line break, with CR LF, or after a byte order mark: the same list.
    const std::string withoutFinalBreak = joined(names).substr(0, joined(names).size() - 1);
    // The last "\n" is cut off, so the final name has no line end at all.
    EXPECT_EQ(parseItemList(withoutFinalBreak), names);
    EXPECT_EQ(parseItemList(joined(names, "\r\n")), names);
    // The mark is not taken into the first name.
    EXPECT_EQ(parseItemList("\xEF\xBB\xBF" + joined(names)), names);
}

TEST(ItemList, RefusesNamesTheMainWindowWouldNotHold)
{
    const std::vector<std::string> base = defaultNames();
    const auto with = [&](std::size_t at, const std::string& name) {
        std::vector<std::string> names = base;
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), name);
        return joined(names);
    };
    struct Case {
        std::string content;
        std::string problem;
    };
    const Case cases[] = {
        { with(3, "Bad \xFF byte"), "line 4: the text is not UTF-8." },
        { with(3, "Tab\tis fine but \x01 is not"), "line 4: the name holds a control character." },
        { with(3, "Lone\rreturn"), "line 4: the name holds a control character." },
        { with(3, ""), "line 4: the name is empty or blank." },
        { with(3, "   "), "line 4: the name is empty or blank." },
        { with(3, "ab"), "line 4: the name \"ab\" is shorter than 3 characters." },
        { with(3, std::string(32768, 'x')), "line 4: the name is longer than a cell can hold." },
        { with(20, "Rent"), "line 21: the name \"Rent\" matches \"Rent\" on line 20." },
        // Names match with the first "&" of each removed.
        { with(44, "Repairs  maintenance"),
            "line 45: the name \"Repairs  maintenance\" matches \"Repairs & maintenance\" on line 16." },
        { joined(base) + "\n", "line 45: the name is empty or blank." },
    };
    // Only the message is compared; streaming the problem prints which case broke.
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.content), c.problem) << c.problem;
    }
    // Three characters, counting a leading blank, are enough.
    EXPECT_EQ(parseItemList(with(3, " ab")).at(3), " ab");
}

TEST(ItemList, NamesTheFirstLineAtFaultAndTheFirstNameMatched)
{
    // "Rent" is line 20 of the default list.
    std::vector<std::string> repeatFirst = defaultNames();
    // &Rent matches Rent once its first & is removed. The later bad byte and the trailing Rent&
    // must not be the fault reported.
    repeatFirst.insert(repeatFirst.begin() + 20, "&Rent");
    repeatFirst.insert(repeatFirst.begin() + 30, "Bad \xFF byte");
    repeatFirst.push_back("Rent&");
    EXPECT_EQ(refusal(joined(repeatFirst)), "line 21: the name \"&Rent\" matches \"Rent\" on line 20.");

    std::vector<std::string> badFirst = defaultNames();
    badFirst.insert(badFirst.begin() + 10, "Bad \xFF byte");
    badFirst.insert(badFirst.begin() + 21, "&Rent");
    EXPECT_EQ(refusal(joined(badFirst)), "line 11: the text is not UTF-8.");

    // A line is checked before it is compared: a repeat too short to be a name is refused as such.
    std::vector<std::string> shortRepeat = defaultNames();
    shortRepeat.insert(shortRepeat.begin() + 2, "ab&");
    shortRepeat.insert(shortRepeat.begin() + 4, "ab");
    EXPECT_EQ(refusal(joined(shortRepeat)), "line 5: the name \"ab\" is shorter than 3 characters.");
}

TEST(ItemList, NeedsTheSystemRowsExactlyAndInTheirOrder)
{
    std::vector<std::string> withoutSubtotal = defaultNames();
    // Index 29 is SUBTOTAL in the default list, as the swap below also relies on.
    withoutSubtotal.erase(withoutSubtotal.begin() + 29);
    EXPECT_EQ(
        refusal(joined(withoutSubtotal)), "the system row \"SUBTOTAL\" is missing; it must be written exactly so.");

    std::vector<std::string> renamed = defaultNames();
    // System rows must match exactly; a change of case counts as the row missing.
    renamed[29] = "Subtotal";
    EXPECT_EQ(refusal(joined(renamed)), "the system row \"SUBTOTAL\" is missing; it must be written exactly so.");

    std::vector<std::string> swapped = defaultNames();
    std::swap(swapped[29], swapped[35]); // SUBTOTAL and TOTAL CASH PAID OUT
    EXPECT_EQ(refusal(joined(swapped)),
        "line 30: the system row \"TOTAL CASH PAID OUT\" must come after \"SUBTOTAL\" (line 36).");

    // The system rows alone make a list.
    const std::vector<std::string> systemOnly = { "Cash on Hand (beginning of month)", "Cash Sales",
        "TOTAL CASH RECEIPTS", "Total Cash Available (before cash out)", "Purchases (merchandise)", "SUBTOTAL",
        "TOTAL CASH PAID OUT", "Cash Position (end of month)" };
    EXPECT_EQ(parseItemList(joined(systemOnly)), systemOnly);
}

TEST(ItemList, HoldsAtMostTheLargestListTheWindowShows)
{
    std::vector<std::string> names = defaultNames();
    // Pads the defaults with distinct numbered names up to kMaximumItemCount, which the message
    // below puts at 32768.
    for (int i = static_cast<int>(names.size()); i < kMaximumItemCount; ++i) {
        names.push_back("Expense line " + std::to_string(i));
    }
    EXPECT_EQ(parseItemList(joined(names)).size(), static_cast<std::size_t>(kMaximumItemCount));
    names.push_back("One line too many");
    // One name over the limit is refused, with both counts in the message.
    EXPECT_EQ(refusal(joined(names)), "there are 32769 names; the list holds at most 32768.");
}

TEST(ItemList, ReadsAFileLargerThanOneReadAtATime)
{
    std::vector<std::string> names = defaultNames();
    for (int i = static_cast<int>(names.size()); i < kMaximumItemCount; ++i) {
        names.push_back("Expense line " + std::to_string(i));
    }
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "items.txt";
    // Binary mode writes the CR LF ends to the file unchanged on any platform.
    std::ofstream(file, std::ios::binary) << joined(names, "\r\n");
    // The file must read to the same names, with each CR dropped from its line end.
    EXPECT_EQ(readItemsFile(file), names);
}

} // namespace
} // namespace penmoor
