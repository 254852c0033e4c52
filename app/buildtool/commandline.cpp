/*
 * Turns the program's arguments into a checked BuildRequest, and writes the --help text.
 * parseCommandLine first asks helpAsked whether help is wanted. It then walks the arguments
 * against the kOptions table: each name is looked up and refused if unknown or repeated, and its
 * fixed number of following values goes to applyOption, which checks them and fills the request.
 * Only one period option may appear. After the walk, -o must have been given, and checkOutputPaths
 * settles the format and checks the paths.
 */
#include "app/buildtool/commandline.h"

#include "app/buildtool/itemsfile.h"
#include "app/buildtool/outputpaths.h"
#include "app/buildtool/periodchecks.h"
#include "base/fileutils.h"
#include "base/text.h"
#include "model/defaultlist.h"
#include "model/itemrules.h"
#include "spreadsheet/builtin/builtinworkbook.h"

#include <algorithm>
#include <set>

namespace penmoor {

namespace {

// An option's name and how many of the arguments after it it takes as values, whatever they look
// like, so a value starting with "-" is never read as an option.
struct Option {
    std::string_view name;
    int valueCount;
};

// --help is absent from the table because helpAsked deals with it before the walk.
constexpr Option kOptions[] = {
    { "--company", 1 },
    { "--by-year", 2 },
    { "--by-month", 2 },
    { "--by-week", 1 },
    { "--items", 1 },
    { "--picture", 1 },
    { "-o", 1 },
};

const Option* findOption(std::string_view name)
{
    // A null result means the argument is no option at all.
    const auto found
        = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) { return o.name == name; });
    return found == std::end(kOptions) ? nullptr : found;
}

bool isModeOption(std::string_view name)
{
    return name == "--by-year" || name == "--by-month" || name == "--by-week";
}

// values holds exactly the option's valueCount entries, as parseCommandLine checks before calling;
// the final else serves -o, the only name left.
void applyOption(BuildRequest& request, std::string_view name, const std::vector<std::string>& values)
{
    if (name == "--company") {
        // UTF-8 is checked before length, and the length counts bytes: 32767 bytes pass, 32768 are
        // refused.
        if (!isValidUtf8(values[0])) {
            throw UsageError("--company: the name is not UTF-8 text.");
        }
        if (values[0].size() > kLongestCellText) {
            throw UsageError("--company: the name is longer than a cell can hold.");
        }
        request.company = values[0];
    } else if (name == "--by-year" || name == "--by-month") {
        request.mode = name == "--by-year" ? PeriodMode::ByYear : PeriodMode::ByMonth;
        // Each year is checked on its own first; only then does checkYearSpan judge the pair with
        // the mode, whose span limits differ between years and months.
        request.firstYear = checkedYear(values[0], name);
        request.lastYear = checkedYear(values[1], name);
        checkYearSpan(request.firstYear, request.lastYear, request.mode, name);
    } else if (name == "--by-week") {
        request.mode = PeriodMode::ByWeek;
        request.weeks = checkedWeeks(values[0], name);
    } else if (name == "--items") {
        // The file is read and checked now, so a bad list is refused before any build starts.
        request.items = readItemsFile(pathFromUtf8(values[0]));
    } else if (name == "--picture") {
        request.picture = pathFromUtf8(values[0]);
    } else {
        request.output = pathFromUtf8(values[0]);
    }
}

// True when --help stands where an option is expected, not as the value of one (a company
// may be called "--help").
bool helpAsked(const std::vector<std::string>& arguments)
{
    // Steps over each known option's values as the walk does: in "--company --help" the second
    // word is the company and no help is asked. An unknown word is stepped over singly, so help
    // wins even over input that would be refused.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            return true;
        }
        if (const Option* option = findOption(arguments[i])) {
            i += static_cast<std::size_t>(option->valueCount);
        }
    }
    return false;
}

// The system rows as the help lists them, in their default order, a few to a line.
std::string systemRowList()
{
    std::string list;
    std::string line;
    for (const std::string_view name : kDefaultItemNames) {
        if (!IsSystemItem(name)) {
            continue;
        }
        // A line is closed when the next name would take it past 80 bytes: a 76-byte line meeting
        // a 6-byte name ends with a comma and a line break, and the name starts a new line
        // indented by two spaces.
        if (!line.empty() && line.size() + name.size() > 80) {
            list += line + ",\n";
            line.clear();
        }
        line += (line.empty() ? "  " : ", ") + std::string(name);
    }
    // With no system rows the result is a lone line break.
    return list + line + "\n";
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments, int currentYear)
{
    CommandLine result;
    if (helpAsked(arguments)) {
        result.helpWanted = true;
        return result;
    }
    BuildRequest& request = result.request;
    // Without a period option the request stays by month over the current year, the default the
    // help gives.
    request.firstYear = currentYear;
    request.lastYear = currentYear;

    // Both hold views of names in kOptions, which live as long as the program, not of the
    // arguments.
    std::set<std::string_view> given;
    std::string_view mode;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& name = arguments[i];
        const Option* option = findOption(name);
        if (!option) {
            throw UsageError(
                name.starts_with("-") ? "unknown option \"" + name + "\"." : "unexpected argument \"" + name + "\".");
        }
        // A repeated period option is caught here; two different ones are caught just below,
        // naming both.
        if (!given.insert(option->name).second) {
            throw UsageError(name + " is given twice.");
        }
        if (isModeOption(name)) {
            if (!mode.empty()) {
                throw UsageError("choose one of --by-year, --by-month and --by-week, not " + std::string(mode) + " and "
                    + name + ".");
            }
            mode = option->name;
        }
        const auto count = static_cast<std::size_t>(option->valueCount);
        // i is below the size, so this cannot wrap; "--by-year 2024" at the end leaves 1 value
        // against 2 needed.
        if (arguments.size() - i - 1 < count) {
            throw UsageError(name + " needs " + (count == 1 ? "a value." : std::to_string(count) + " values."));
        }
        applyOption(request, name,
            { arguments.begin() + static_cast<std::ptrdiff_t>(i + 1),
                arguments.begin() + static_cast<std::ptrdiff_t>(i + 1 + count) });
        i += 1 + count;
    }
    // Checked after the walk, so -o may stand anywhere on the line.
    if (given.count("-o") == 0) {
        throw UsageError("-o is missing: name the workbook to write, such as -o plan.xls.");
    }
    // Runs last, when the picture path is known, since the output is compared with it.
    checkOutputPaths(request);
    return result;
}

std::string usageText(bool makesPictures)
{
    const std::string pictureOption = makesPictures
        ? "  --picture FILE.png     Also write a PNG picture of the sheet, as the preview shows it. A\n"
          "                         PNG holds at most 32767 pixels a side and 2^28 pixels in all; the\n"
          "                         picture of a larger sheet shows its top left part, and a note on\n"
          "                         standard error says so.\n"
        : "  --picture FILE.png     Not available: this build of penmoor-build was made without Qt and\n"
          "                         writes no pictures.\n";
    // The same test workbookFormat uses, so the help offers .xlsx exactly when -o accepts it.
    const bool openXml = engine::canSaveAs(xl::FileFormat::OpenXmlWorkbook);
    const std::string output = openXml ? "OUT.xls|OUT.xlsx" : "OUT.xls";
    const std::string outputOption = openXml
        ? "  -o OUT.xls|OUT.xlsx    Where the workbook goes. Required. An existing file is replaced. The\n"
          "                         extension picks the format (letter case ignored): .xls for an Excel\n"
          "                         97-2003 workbook, .xlsx for an Excel workbook.\n"
        : "  -o OUT.xls             Where the workbook goes. Required. An existing file is replaced.\n";
    return R"(Usage: penmoor-build [--company TEXT]
                     [--by-year FIRST LAST | --by-month FIRST LAST | --by-week N]
                     [--items FILE] [--picture FILE.png] -o )"
        + output + R"(

Builds the cash-flow planning workbook exactly as Penmoor's "Start Creating Template" does,
without a window, and writes it as an Excel 97-2003 workbook )"
        + (openXml ? "(.xls) or an Excel workbook (.xlsx)" : "(.xls)") + R"(.

Options:
  --company TEXT         The company name in the title block (UTF-8). Default: none.
  --by-year FIRST LAST   One column per year from FIRST to LAST.
  --by-month FIRST LAST  One column per month from January of FIRST to December of LAST.
                         This is the default, over the current year.
  --by-week N            N columns, Week 1 to Week N.
  --items FILE           The item list: UTF-8 text, one item name per line, each line taken
                         exactly as it stands (blanks included). Lines may end in LF or CR LF;
                         a final line break adds no item. Default: the 44 items of the
                         default list.
)" + pictureOption
        + outputOption + R"(  --help                 Show this text and do nothing else.

Years are whole numbers from 1970 to 9999; 0 to 99 stand for 2000 to 2099. The last year
may not come before the first, and may be at most 100 years after it (10 with --by-month).
Weeks are 1 to 100. In the item list every name has at least 3 characters and no two names
match (names match when they are equal after the first "&" of each is removed); the eight
system rows must be present, written exactly, in this order:
)" + systemRowList()
        + R"(
Input that breaks these rules is refused before anything is written: no file appears.
The output folders must exist.

Exit status:
  0  the workbook (and the picture) were written
  1  the build failed; the reason is on standard error and no file was written
  2  the input was refused; the problem is on standard error and no file was written
)";
}

} // namespace penmoor
