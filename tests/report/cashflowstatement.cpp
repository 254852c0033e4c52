/*
 * Types a made-up number into each entry cell of a built sheet and works out the totals the
 * statement should then show. typeEntries writes the numbers and remembers them in m_typed, so
 * expectedTotals gives typed totals only after it. Each column's cash position carries forward as
 * the next column's opening cash.
 */
#include "tests/report/cashflowstatement.h"

#include "model/itemrules.h"
#include "report/columnletters.h"
#include "report/sheetlayout.h"

namespace penmoor::test {

CashFlowStatement::CashFlowStatement(const Options& options, int lastColumn)
    : m_options(options)
    , m_lastColumn(lastColumn)
{
}

void CashFlowStatement::typeEntries(xl::Application& application)
{
    const int openingCash = position(kCashOnHand);
    for (int item = 1; item <= m_options.count(); ++item) {
        const TemplateItem& record = m_options.item(item);
        // Section headings and linked lines are skipped. The one exception is Cash on Hand, which
        // is typed only in the pre-startup column and chained from there.
        if (record.section || (!record.linkage.empty() && item != openingCash)) {
            continue;
        }
        const int lastColumn = item == openingCash ? kPreStartupColumn : m_lastColumn;
        for (int column = kPreStartupColumn; column <= lastColumn; ++column) {
            // The numbers always fall between 1 and 997. Example: item 1 in column 3 gives (131 +
            // 51) % 997 + 1 = 183.
            const int number = (item * 131 + column * 17) % 997 + 1;
            application.Range(ColumnLetters(column) + std::to_string(record.sheetRow))
                ->setFormulaR1C1(std::to_string(number));
            m_typed[{ item, column }] = number;
        }
    }
}

std::vector<ExpectedTotal> CashFlowStatement::expectedTotals() const
{
    std::vector<ExpectedTotal> totals;
    const auto expect = [&](std::string_view name, int column, double value) {
        const int row = m_options.item(position(name)).sheetRow;
        totals.push_back({ ColumnLetters(column) + std::to_string(row), row, column, std::string(name), value });
    };
    double previousPosition = 0;
    for (int column = kPreStartupColumn; column <= m_lastColumn; ++column) {
        // Only the pre-startup column uses typed opening cash; later columns open with the
        // previous column's cash position.
        const double opening = column == kPreStartupColumn ? typed(position(kCashOnHand), column) : previousPosition;
        // Receipts run from Cash Sales up to the line before Total Cash Receipts. Lines after that
        // total, up to Total Cash Available, add to the cash available.
        const double receipts = linesBetween(kCashSales, kTotalCashReceipts, column, true);
        const double available
            = opening + receipts + linesBetween(kTotalCashReceipts, kTotalCashAvailable, column, false);
        // Expenses follow the same pattern: the subtotal includes Purchases (Merchandise), and
        // lines after the subtotal join it in Total Cash Paid Out.
        const double subtotal = linesBetween(kPurchasesMerchandise, kSubtotal, column, true);
        const double paidOut = subtotal + linesBetween(kSubtotal, kTotalCashPaidOut, column, false);
        const double cashPosition = available - paidOut;

        expect(kCashOnHand, column, opening);
        expect(kTotalCashReceipts, column, receipts);
        expect(kTotalCashAvailable, column, available);
        expect(kSubtotal, column, subtotal);
        expect(kTotalCashPaidOut, column, paidOut);
        expect(kCashPosition, column, cashPosition);
        previousPosition = cashPosition;
    }
    return totals;
}

// Cells never typed, such as linked lines or Cash on Hand after the first column, count as 0.
double CashFlowStatement::typed(int item, int column) const
{
    const auto found = m_typed.find({ item, column });
    return found == m_typed.end() ? 0 : found->second;
}

// The typed lines after the item named first (from it, when inclusive) up to the one before the
// item named last.
double CashFlowStatement::linesBetween(std::string_view first, std::string_view last, int column, bool inclusive) const
{
    double sum = 0;
    // Example: with first at position 3 and last at 6, the inclusive sum covers 3, 4 and 5; the
    // exclusive sum covers 4 and 5.
    for (int item = position(first) + (inclusive ? 0 : 1); item < position(last); ++item) {
        sum += typed(item, column);
    }
    return sum;
}

} // namespace penmoor::test
