/*
 * Checks the R1C1 formula parser and printer. parseFormulaR1C1 turns formula text into postfix
 * tokens and throws on malformed text with a message naming the formula and the problem.
 * formatFormulaR1C1 prints tokens back in canonical text, adding parentheses that the postfix
 * order needs, and refuses tokens that form no formula. roundTrip chains the two.
 */
#include "spreadsheet/formula/r1c1parser.h"
#include "spreadsheet/formula/r1c1printer.h"
#include "tests/support/errortext.h"
#include "tests/support/repeatedtext.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

using test::repeated;

std::string roundTrip(const std::string& formula)
{
    return formatFormulaR1C1(parseFormulaR1C1(formula));
}

std::string parseError(const std::string& formula)
{
    // A formula that parses returns "accepted", which then fails the message checks below.
    return test::failure([&] { parseFormulaR1C1(formula); }, "accepted");
}

TEST(R1C1Formula, ReadsBackInTheApplicationsCanonicalForm)
{
    // Canonical form drops [0] offsets and a leading +, removes spaces and writes references,
    // functions, booleans and errors in capitals. It writes .5 as 0.5. Unknown names and text such
    // as A1 or RC1x are kept as typed.
    const std::pair<const char*, const char*> cases[] = {
        { "=R[-7]C[0]+R[-6]C[0]+R[-5]C[0]", "=R[-7]C+R[-6]C+R[-5]C" },
        { "=R[0]C[0]", "=RC" },
        { "=r[-2]c[12]", "=R[-2]C[12]" },
        { "=R[+1]C3", "=R[1]C3" },
        { "=DATE(YEAR(RC[-1]),MONTH(RC[-1])+1,1)", "=DATE(YEAR(RC[-1]),MONTH(RC[-1])+1,1)" },
        { "=sum(R1C1:R[-1]C, 2)", "=SUM(R1C1:R[-1]C,2)" },
        { "= 1 + 2 * 3", "=1+2*3" },
        { "=-2^2", "=-2^2" },
        { "=2^-2", "=2^-2" },
        { "=--1", "=--1" },
        { "=50%%", "=50%%" },
        { "=1-(2-3)", "=1-(2-3)" },
        { "=\"say \"\"hi\"\"\"&R1C1", "=\"say \"\"hi\"\"\"&R1C1" },
        { "=true", "=TRUE" },
        { "=#n/a", "=#N/A" },
        { "=IF(RC[-1],,1)", "=IF(RC[-1],,1)" },
        { "=1.5E+20", "=1.5E+20" },
        { "=.5", "=0.5" },
        { "=NoSuchFunction(1,2)", "=NoSuchFunction(1,2)" },
        { "=A1", "=A1" },
        { "=RC1x", "=RC1x" },
    };
    for (const auto& [entered, shown] : cases)
        EXPECT_EQ(roundTrip(entered), shown) << entered;
}

TEST(R1C1Formula, ProducesPostfixTokensForTheXlsFormat)
{
    // =R[-3]C[0]+R[-2]C[0]-R[-1]C[0] is ref, ref, add, ref, subtract.
    const TokenArray tokens = parseFormulaR1C1("=R[-3]C[0]+R[-2]C[0]-R[-1]C[0]");
    // The first part of each pair is the offset and the second whether it is relative; a bracketed
    // offset gives true, a plain number false.
    const auto ref = [](int rowOffset) { return Token(ReferenceToken { { { rowOffset, true }, { 0, true } } }); };
    EXPECT_EQ(tokens,
        (TokenArray {
            ref(-3), ref(-2), OperatorToken { Operator::Add }, ref(-1), OperatorToken { Operator::Subtract } }));

    // In postfix, the five tokens are RC[-1], the one-argument YEAR call, 1, R2C5 and the
    // three-argument DATE call.
    const TokenArray call = parseFormulaR1C1("=DATE(YEAR(RC[-1]),1,R2C5)");
    ASSERT_EQ(call.size(), 5u);
    EXPECT_EQ(call[1], Token(FunctionToken { 69, 1, {} }));
    EXPECT_EQ(call[3], Token(ReferenceToken { { { 2, false }, { 5, false } } }));
    EXPECT_EQ(call[4], Token(FunctionToken { 65, 3, {} }));

    // Offsets stay as written even where they would leave the sheet from some cells.
    EXPECT_EQ(
        parseFormulaR1C1("=R[-65535]C[255]"), (TokenArray { ReferenceToken { { { -65535, true }, { 255, true } } } }));
}

TEST(R1C1Formula, RejectsMalformedFormulasNamingThemAndTheProblem)
{
    const std::pair<std::string, const char*> cases[] = {
        { "=", "has nothing after \"=\"" },
        { "1+1", "starts with \"=\"" },
        { "=1+", "ends too early" },
        { "=(1", "never closed" },
        { "=1)", "has no matching \"(\"" },
        { "=1 2", "\"2\" at position 4 is unexpected" },
        { "=\"open", "no closing quote" },
        { "=R0C1", "the reference R0C1 is outside the sheet" },
        { "=R[65536]C", "outside the sheet" },
        { "=R99999999999999C1", "outside the sheet" },
        { "=DATE(1,2)", "DATE takes 3 arguments" },
        { "=SUM()", "SUM takes 1 to 30 arguments" },
        { "=IF(1,2,3,4)", "IF takes 2 to 3 arguments" },
        { "=1E999", "too large" },
        { "=\"" + std::string(256, 'x') + "\"", "longer than 255 characters" },
        { "=" + std::string(200, '(') + "1" + std::string(200, ')'), "nested too deeply" },
        { "=" + std::string(9000, '1'), "longer than 8192 characters" },
        { "=R1C1:", "ends too early" },
        { "=R1C1:5", "must join two references" },
        { "={1,2}", "is unexpected" },
        { "=1,2", "is unexpected" },
    };
    for (const auto& [formula, problem] : cases) {
        const std::string message = parseError(formula);
        // rfind with a position of 0 matches only at the start, so this checks that the message
        // begins with the formula's first 120 characters.
        EXPECT_EQ(message.rfind("The formula \"" + formula.substr(0, 120), 0), 0u) << message;
        EXPECT_NE(message.find(problem), std::string::npos) << formula << ": " << message;
    }
}

// A text constant is stored in UTF-16 units in .xls files, so that is what its limit counts.
TEST(R1C1Formula, TextConstantsAreLimitedInUtf16Units)
{
    // 255 é is 255 UTF-16 units; 127 emoji take 254, and the "x" makes 255.
    for (const std::string& formula : { "=\"" + repeated("é", 255) + "\"", "=\"" + repeated("😀", 127) + "x\"" })
        EXPECT_EQ(roundTrip(formula), formula);
    // The message shows the formula's first 120 characters, none cut in two.
    const std::pair<const char*, std::size_t> tooLong[] = { { "é", 256 }, { "😀", 128 } };
    // 256 é, or 128 emoji at two units each, is one unit over. The two opening characters plus 118
    // repeats make the 120 characters the message shows.
    for (const auto& [character, count] : tooLong) {
        EXPECT_EQ(parseError("=\"" + repeated(character, count) + "\""),
            "The formula \"=\"" + repeated(character, 118)
                + "...\" is not valid: a text constant is longer than 255 characters.");
    }
}

TEST(R1C1Formula, PrintsTokensFromFilesWithTheParenthesesTheyNeed)
{
    // (1+2)*3 without a parenthesis token, as another program may store it.
    const TokenArray tokens { NumberToken { 1 }, NumberToken { 2 }, OperatorToken { Operator::Add }, NumberToken { 3 },
        OperatorToken { Operator::Multiply } };
    // The printer adds the parentheses the token order requires: a sum under a product, a
    // subtraction on the right of another, and a sum under unary minus.
    EXPECT_EQ(formatFormulaR1C1(tokens), "=(1+2)*3");
    EXPECT_EQ(formatFormulaR1C1({ NumberToken { 1 }, NumberToken { 2 }, NumberToken { 3 },
                  OperatorToken { Operator::Subtract }, OperatorToken { Operator::Subtract } }),
        "=1-(2-3)");
    EXPECT_EQ(formatFormulaR1C1({ NumberToken { 1 }, NumberToken { 2 }, OperatorToken { Operator::Add },
                  OperatorToken { Operator::UnaryMinus } }),
        "=-(1+2)");
}

TEST(R1C1Formula, RefusesToPrintTokensThatFormNoFormula)
{
    // Refused: no tokens at all, an operator with no operands, two values left over, and a
    // two-argument function with nothing to take.
    for (const TokenArray& tokens : { TokenArray {}, TokenArray { OperatorToken { Operator::Add } },
             TokenArray { NumberToken { 1 }, NumberToken { 2 } }, TokenArray { FunctionToken { 4, 2, {} } } })
        EXPECT_THROW(formatFormulaR1C1(tokens), xl::Error);
}

} // namespace
} // namespace penmoor::engine
