/*
 * Checks the engine's Workbook: the three default sheets and the 56-entry colour palette, range
 * checks on palette indices, the rules a sheet name must pass, name clashes that ignore letter
 * case, and sheet removal. Every call that may fail runs inside failure(), which gives back the
 * thrown message or "no error", so accepted and refused calls are checked the same way. Palette
 * colours are packed with red in the low byte, so a colour is r + 256*g + 65536*b.
 */
#include "spreadsheet/workbook/workbook.h"
#include "tests/support/errortext.h"
#include "tests/support/repeatedtext.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

using test::failure;
using test::repeated;

TEST(Workbook, StartsWithThreeSheetsAndTheDesktopPalette)
{
    Workbook workbook = Workbook::withDefaultSheets();
    ASSERT_EQ(workbook.sheetCount(), 3);
    EXPECT_EQ(workbook.sheet(2).name(), "Sheet3");
    EXPECT_EQ(workbook.activeSheetIndex(), 0);
    // Index 1 is black and index 2 is white. Index 16 has 128 in each channel and index 56 has 51
    // in each, both packed as r + 256*g + 65536*b.
    EXPECT_EQ(workbook.color(1), 0u);
    EXPECT_EQ(workbook.color(2), 0xFFFFFFu);
    EXPECT_EQ(workbook.color(3), 255u); // red
    EXPECT_EQ(workbook.color(16), 128u + 256u * 128u + 65536u * 128u);
    EXPECT_EQ(workbook.color(56), 51u + 256u * 51u + 65536u * 51u);
    EXPECT_EQ(workbook.styles().style(kDefaultStyleId), CellStyle {});
}

TEST(Workbook, PaletteEntriesAreCheckedAndKept)
{
    Workbook workbook;
    workbook.setColor(12, 0x5F5237);
    EXPECT_EQ(workbook.color(12), 0x5F5237u);
    // color() and setColor() both refuse indices outside 1 to 56, with the same message. A value
    // wider than 24 bits is refused too, with any message.
    EXPECT_EQ(failure([&] { workbook.color(57); }), "The colour index 57 is outside the palette (1 to 56).");
    EXPECT_EQ(failure([&] { workbook.setColor(0, 1); }), "The colour index 0 is outside the palette (1 to 56).");
    EXPECT_NE(failure([&] { workbook.setColor(1, 0x1000000); }), "no error");
}

TEST(Workbook, SheetNamesFollowTheApplicationsRules)
{
    Workbook workbook = Workbook::withDefaultSheets();
    const struct {
        std::string name;
        const char* problem; // a part of the message, or nullptr when the name is accepted
    } cases[] = {
        { "CashFlow", nullptr },
        { std::string(31, 'x'), nullptr },
        { "Ünïcödé €", nullptr },
        { "It's fine", nullptr },
        { "", "cannot be empty" },
        { std::string(32, 'x'), "longer than 31 characters" },
        { "a:b", "cannot contain" },
        { "a\\b", "cannot contain" },
        { "a/b", "cannot contain" },
        { "a?b", "cannot contain" },
        { "a*b", "cannot contain" },
        { "[a", "cannot contain" },
        { "a]", "cannot contain" },
        { "tab\there", "cannot contain" },
        { "'quoted", "apostrophe" },
        { "quoted'", "apostrophe" },
        { "sheet2", "already exists" },
        { "\xC3\x28", "not valid UTF-8" },
        // The length counts UTF-16 units, as the .xls sheet record stores names.
        { repeated("📊", 15) + "x", nullptr },
        { repeated("📊", 16), "longer than 31 characters" },
    };
    // Every name is tried on sheet 0 in turn, so an accepted name stays until the next one
    // replaces it, and "sheet2" clashes with the untouched "Sheet2" whatever the letter case.
    // Lengths count UTF-16 units, and each 📊 takes two of them: 15 of them plus "x" make 31 and
    // pass, while 16 make 32 and fail.
    for (const auto& c : cases) {
        const std::string message = failure([&] { workbook.renameSheet(0, c.name); });
        if (c.problem)
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.name << ": " << message;
        else
            EXPECT_EQ(message, "no error") << c.name;
    }
    // A sheet may take its own name in another letter case.
    workbook.renameSheet(1, "SHEET2");
    EXPECT_EQ(workbook.sheet(1).name(), "SHEET2");
}

TEST(Workbook, SheetNamesThatDifferOnlyInLetterCaseClashInEveryScript)
{
    Workbook workbook = Workbook::withDefaultSheets();
    const std::pair<const char*, const char*> clashes[] = {
        { "Übersicht", "üBERSICHT" },
        { "Σύνοψη", "σύνοψη" },
        { "Лист", "ЛИСТ" },
    };
    // Sheet 2 takes each existing name in turn, which frees the previous one. The refusal quotes
    // the name as it is stored, not the clashing spelling, and it applies to renaming and to
    // adding alike.
    for (const auto& [existing, clashing] : clashes) {
        workbook.renameSheet(2, existing);
        EXPECT_EQ(failure([&] { workbook.renameSheet(0, clashing); }),
            "A sheet named \"" + std::string(existing) + "\" already exists in this workbook.");
        EXPECT_EQ(failure([&] { workbook.addSheet(clashing); }),
            "A sheet named \"" + std::string(existing) + "\" already exists in this workbook.");
    }
}

TEST(Workbook, RemovingSheetsKeepsOneAndMovesTheActiveSheet)
{
    Workbook workbook = Workbook::withDefaultSheets();
    const std::uint64_t thirdId = workbook.sheet(2).id();
    // With the second sheet active, removing it keeps the active index at 1, which now holds the
    // former third sheet.
    workbook.setActiveSheet(1);
    workbook.removeSheet(1);
    EXPECT_EQ(workbook.activeSheetIndex(), 1);
    EXPECT_EQ(workbook.sheet(1).id(), thirdId);
    // Removing the last sheet in the list moves the active index back to 0, and the removed
    // sheet's id no longer resolves, giving -1.
    workbook.removeSheet(1);
    EXPECT_EQ(workbook.activeSheetIndex(), 0);
    EXPECT_EQ(workbook.sheetIndex(thirdId), -1);
    EXPECT_EQ(failure([&] { workbook.removeSheet(0); }),
        "The sheet \"Sheet1\" cannot be deleted: a workbook must keep at least one sheet.");
    // Ids are never handed out twice.
    EXPECT_NE(workbook.addSheet("Sheet2").id(), thirdId);
}

} // namespace
} // namespace penmoor::engine
