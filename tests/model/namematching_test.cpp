/*
 * Checks that namesMatch, nameMatchHash and nameMatchKey agree on a table of name pairs. The
 * expected results drop a single '&' and keep a doubled "&&" as one literal '&'. Case, spaces and
 * every other character still count.
 */
#include "model/namematching.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// One case: two names and whether they are expected to match.
struct Pair {
    std::string_view first;
    std::string_view second;
    bool match;
};

// Comparison and hash work on the name in place; each must agree with the key built.
TEST(NamesMatch, AgreeWithTheKeysBuilt)
{
    const Pair pairs[] = {
        { "Rent", "Rent", true },
        { "Rent", "rent", false },
        { "R&D", "R&E", false },
        { "R&abc", "Rxb&c", false },
        { "R&D", "RD", true },
        { "&RD", "RD&", true },
        { "R&&D", "R&D", false },
        { "R&&D", "&R&D", true },
        { "R&D", "R&D ", false },
        { "Repairs & maintenance", "Repairs  maintenance", true },
        { "Repairs & maintenance", "Repairs maintenance", false },
        { "Rep&airs", "Repair&s", true },
        { "Rep&airs", "Repairs&x", false },
        { "&", "", true },
        { "&&", "&", false },
        { "ab", "abc", false },
        { "abc", "a", false },
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.first) + " / " + std::string(pair.second));
        EXPECT_EQ(namesMatch(pair.first, pair.second), pair.match);
        // Matching must not depend on argument order, so each pair is also checked reversed.
        EXPECT_EQ(namesMatch(pair.second, pair.first), pair.match);
        EXPECT_EQ(nameMatchKey(pair.first) == nameMatchKey(pair.second), pair.match);
        if (pair.match) {
            // Only matches must hash alike; names that differ may still share a hash.
            EXPECT_EQ(nameMatchHash(pair.first), nameMatchHash(pair.second));
        }
    }
    // Worked example: "R&&D" keys to "R&D", so it matches "&R&D" (key "R&D") but not "R&D" (key
    // "RD").
    EXPECT_EQ(nameMatchKey("R&&D"), "R&D");
    EXPECT_EQ(nameMatchKey("Rent"), "Rent");
}

} // namespace
} // namespace penmoor
