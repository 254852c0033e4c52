// A peer writer: the sheet of a plan from its description (written by plan_tool describe, whose
// source documents the records) as a workbook written with libxlsxwriter, in the fastest way
// that library offers for a sheet written row by row (its constant-memory mode).
//   xlsxwriter_peer DESCRIPTION OUT.xlsx        writes the workbook
//   xlsxwriter_peer --parse-only DESCRIPTION    only reads the description: its share of the time
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <xlsxwriter.h>

namespace {

// One side of a cell border: line indexes the table in borderStyle (0 none, 1 hair, 2 thin, 3
// medium, 4 thick), and colour is a palette index where 0 leaves the library's default colour in
// place.
struct Edge {
    int line = 0;
    int colour = 0;
};

// The fields of one style record, in the order replayRecord reads them. A style's id is its
// position among the style records, because XlsxSheet appends each format to m_formats as it
// arrives.
struct Style {
    std::string font;
    double size = 10;
    bool bold = false;
    bool italic = false;
    int fontColour = 0;
    std::string numberFormat;
    int fill = 0;
    // Same order as the setter table in XlsxSheet::style, so edges[k] pairs with that table's
    // entry k.
    std::array<Edge, 4> edges {}; // left, right, top, bottom
    // Indexes the horizontal table in XlsxSheet::style (none, left, center, right); 0 applies no
    // alignment.
    int horizontal = 0;
    // Indexes the vertical table (top, center, bottom), so the default 2 means bottom.
    int vertical = 2;
    bool wrap = false;
};

// With zoom set, the page prints at that scale and pagesWide and pagesTall are ignored; with no
// zoom, it fits to pagesWide by pagesTall pages.
struct Page {
    bool landscape = false;
    int paper = 1;
    std::optional<int> zoom;
    int pagesWide = 1;
    int pagesTall = 1;
    std::array<double, 6> margins {}; // left, right, top, bottom, header, footer
};

using Palette = std::array<lxw_color_t, 57>; // by palette index 1 to 56

// What the records of a description ask for, with their fields read: the writer does it, the
// parse-only run does nothing.
class Sheet {
public:
    virtual ~Sheet() = default;
    // Every handler is empty here, so a plain Sheet only parses: each record's fields are read and
    // checked, and nothing is written.
    virtual void palette(const Palette&) { }
    virtual void style(const Style&) { }
    virtual void sheet(const std::string& /*name*/, double /*rowHeight*/) { }
    virtual void columns(int /*first*/, int /*last*/, double /*width*/, std::optional<int> /*style*/) { }
    virtual void page(const Page&) { }
    virtual void printArea(int /*firstRow*/, int /*firstColumn*/, int /*lastRow*/, int /*lastColumn*/) { }
    // Sets the current row for the blanks, number, text and formula records that follow, which
    // carry only a column.
    virtual void row(int /*row*/, std::optional<double> /*height*/, std::optional<int> /*style*/) { }
    virtual void blanks(int /*first*/, int /*last*/, int /*style*/) { }
    virtual void number(int /*column*/, int /*style*/, double) { }
    virtual void text(int /*column*/, int /*style*/, const std::string&) { }
    virtual void formula(int /*column*/, int /*style*/, double /*result*/, const std::string&) { }
};

// Splits one record at tabs and hands out one field per call. Reading past the last field throws,
// so a record with too few fields fails instead of yielding empty values.
class Fields {
public:
    explicit Fields(std::string_view line)
        : m_rest(line)
    {
    }

    // For "a\tb", the first call returns "a" and the second returns "b" and marks the record done;
    // a third call throws.
    std::string_view next()
    {
        if (m_done) {
            throw std::runtime_error("a record of the description is short");
        }
        const std::size_t tab = m_rest.find('\t');
        const std::string_view field = m_rest.substr(0, tab);
        // The field with no tab after it is the last one. "x\t" therefore gives "x" and then an
        // empty final field rather than ending early.
        m_done = tab == std::string_view::npos;
        m_rest.remove_prefix(m_done ? m_rest.size() : tab + 1);
        return field;
    }
    double number()
    {
        const std::string_view field = next();
        double value = 0;
        // An empty field fails here too, because from_chars reports an error when there are no
        // digits.
        if (std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc {}) {
            throw std::runtime_error("not a number in the description: " + std::string(field));
        }
        return value;
    }
    // static_cast truncates toward zero, so "2.9" gives 2 and "-2.9" gives -2.
    int integer() { return static_cast<int>(number()); }
    bool flag() { return integer() != 0; }
    // A number, or "-" for none.
    std::optional<double> optionalNumber()
    {
        // A "-" counts as "none" only when it is the whole field, either followed by a tab or as
        // the last field. "-5" does not match and is read as a number.
        if (m_rest.substr(0, 2) == "-\t" || m_rest == "-") {
            next();
            return std::nullopt;
        }
        return number();
    }
    std::optional<int> optionalInteger()
    {
        const std::optional<double> value = optionalNumber();
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    }
    // A text field with its escapes undone.
    std::string text()
    {
        // A backslash before t or n becomes a tab or a newline, and before any other character
        // yields that character, so "\\\\" becomes one backslash. A backslash at the end of the
        // field is kept as it is.
        const std::string_view field = next();
        std::string out;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (field[i] == '\\' && i + 1 < field.size()) {
                const char escape = field[++i];
                out += escape == 't' ? '\t' : escape == 'n' ? '\n' : escape;
            } else {
                out += field[i];
            }
        }
        return out;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
};

// The first field names the record kind, and each kind reads its fields in a fixed order. Fields
// left over after that are not checked.
void replayRecord(std::string_view line, Sheet& sheet)
{
    Fields fields(line);
    const std::string_view kind = fields.next();
    if (kind == "b") {
        // Each earlier field is read into a named local before the call that reads the last one,
        // because C++ leaves the evaluation order of function arguments unspecified.
        const int first = fields.integer();
        const int last = fields.integer();
        sheet.blanks(first, last, fields.integer());
    } else if (kind == "s" || kind == "n" || kind == "f") {
        const int column = fields.integer();
        const int style = fields.integer();
        if (kind == "s") {
            sheet.text(column, style, fields.text());
        } else if (kind == "n") {
            sheet.number(column, style, fields.number());
        } else {
            const double result = fields.number();
            // The formula is passed raw, without text()'s escape handling.
            sheet.formula(column, style, result, std::string(fields.next()));
        }
    } else if (kind == "r") {
        const int row = fields.integer();
        const std::optional<double> height = fields.optionalNumber();
        sheet.row(row, height, fields.optionalInteger());
    } else if (kind == "c") {
        const int first = fields.integer();
        const int last = fields.integer();
        const double width = fields.number();
        sheet.columns(first, last, width, fields.optionalInteger());
    } else if (kind == "style") {
        Style style;
        // The id is read and dropped; XlsxSheet::format relies on style records arriving in id
        // order.
        fields.integer(); // the id: styles come in order
        style.font = fields.text();
        style.size = fields.number();
        style.bold = fields.flag();
        style.italic = fields.flag();
        style.fontColour = fields.integer();
        style.numberFormat = fields.text();
        style.fill = fields.integer();
        for (Edge& edge : style.edges) {
            edge.line = fields.integer();
            edge.colour = fields.integer();
        }
        style.horizontal = fields.integer();
        style.vertical = fields.integer();
        style.wrap = fields.flag();
        sheet.style(style);
    } else if (kind == "palette") {
        Palette palette {};
        // Reads 56 hex fields into indexes 1 to 56; index 0 stays 0.
        for (std::size_t index = 1; index < palette.size(); ++index) {
            const std::string_view hex = fields.next();
            std::from_chars(hex.data(), hex.data() + hex.size(), palette[index], 16);
        }
        sheet.palette(palette);
    } else if (kind == "sheet") {
        const std::string name = fields.text();
        sheet.sheet(name, fields.number());
    } else if (kind == "page") {
        Page page;
        page.landscape = fields.flag();
        page.paper = fields.integer();
        page.zoom = fields.optionalInteger();
        page.pagesWide = fields.integer();
        page.pagesTall = fields.integer();
        for (double& margin : page.margins) {
            margin = fields.number();
        }
        sheet.page(page);
    } else if (kind == "area") {
        const int firstRow = fields.integer();
        const int firstColumn = fields.integer();
        const int lastRow = fields.integer();
        sheet.printArea(firstRow, firstColumn, lastRow, fields.integer());
    } else {
        throw std::runtime_error("an unknown record in the description: " + std::string(kind));
    }
}

// A newline at the very end stops the loop without producing an empty record. An empty line
// elsewhere gives an empty kind, which replayRecord rejects as unknown.
void replay(std::string_view description, Sheet& sheet)
{
    while (!description.empty()) {
        const std::size_t end = description.find('\n');
        replayRecord(description.substr(0, end), sheet);
        description.remove_prefix(end == std::string_view::npos ? description.size() : end + 1);
    }
}

// array::at throws std::out_of_range for a line outside 0 to 4, and main reports that as an error.
uint8_t borderStyle(int line)
{
    constexpr std::array<uint8_t, 5> styles { LXW_BORDER_NONE, LXW_BORDER_HAIR, LXW_BORDER_THIN, LXW_BORDER_MEDIUM,
        LXW_BORDER_THICK };
    return styles.at(static_cast<std::size_t>(line));
}

// Writes each record straight into a libxlsxwriter workbook. Formats and the palette are held
// here, and m_row carries the current row from row records to the cell records that follow them.
class XlsxSheet : public Sheet {
public:
    explicit XlsxSheet(const char* path)
    {
        lxw_workbook_options options {};
        // Constant-memory mode, in which cells go out as their rows arrive.
        options.constant_memory = LXW_TRUE;
        m_workbook = workbook_new_opt(path, &options);
        if (!m_workbook) {
            throw std::runtime_error(std::string("cannot create ") + path);
        }
    }
    // Closes the workbook if close() never ran, for example when replay threw; any error from that
    // close is discarded.
    ~XlsxSheet() override
    {
        if (m_workbook) {
            workbook_close(m_workbook);
        }
    }

    // m_workbook is cleared before the error check, so the destructor never closes the same
    // workbook a second time.
    void close()
    {
        const lxw_error error = workbook_close(m_workbook);
        m_workbook = nullptr;
        if (error != LXW_NO_ERROR) {
            throw std::runtime_error(lxw_strerror(error));
        }
    }

    // colour() reads this table when a style is built, so the palette record has to come before
    // any style that uses colours. Until then every entry is 0.
    void palette(const Palette& palette) override { m_palette = palette; }

    void style(const Style& style) override
    {
        lxw_format* format = workbook_add_format(m_workbook);
        format_set_font_name(format, style.font.c_str());
        format_set_font_size(format, style.size);
        if (style.bold) {
            format_set_bold(format);
        }
        if (style.italic) {
            format_set_italic(format);
        }
        // A font colour of 0 keeps the default font colour; fill 0 below likewise adds no solid
        // pattern.
        if (style.fontColour) {
            format_set_font_color(format, colour(style.fontColour));
        }
        // Set for every style, even when the format text is empty.
        format_set_num_format(format, style.numberFormat.c_str());
        if (style.fill) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, colour(style.fill));
        }
        using SetLine = void (*)(lxw_format*, uint8_t);
        using SetColour = void (*)(lxw_format*, lxw_color_t);
        // Pairs each line setter with its colour setter in left, right, top, bottom order,
        // matching Style::edges.
        constexpr std::array<std::pair<SetLine, SetColour>, 4> edges { { { format_set_left, format_set_left_color },
            { format_set_right, format_set_right_color }, { format_set_top, format_set_top_color },
            { format_set_bottom, format_set_bottom_color } } };
        for (std::size_t side = 0; side < edges.size(); ++side) {
            edges[side].first(format, borderStyle(style.edges[side].line));
            if (style.edges[side].colour) {
                edges[side].second(format, colour(style.edges[side].colour));
            }
        }
        constexpr std::array<uint8_t, 4> horizontal { LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
            LXW_ALIGN_RIGHT };
        constexpr std::array<uint8_t, 3> vertical { LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
            LXW_ALIGN_VERTICAL_BOTTOM };
        // format_set_align is called twice, once for the horizontal value and once for the
        // vertical. at() throws on an index the tables don't hold.
        format_set_align(format, horizontal.at(static_cast<std::size_t>(style.horizontal)));
        format_set_align(format, vertical.at(static_cast<std::size_t>(style.vertical)));
        if (style.wrap) {
            format_set_text_wrap(format);
        }
        m_formats.push_back(format);
    }

    // The sheet record must come before column, page, area, row and cell records, because all of
    // them write through m_sheet.
    void sheet(const std::string& name, double rowHeight) override
    {
        m_sheet = workbook_add_worksheet(m_workbook, name.c_str());
        // Kept for row records whose height is "-".
        m_defaultRowHeight = rowHeight;
        worksheet_set_default_row(m_sheet, rowHeight, LXW_FALSE);
    }

    void columns(int first, int last, double width, std::optional<int> style) override
    {
        worksheet_set_column(
            m_sheet, static_cast<lxw_col_t>(first), static_cast<lxw_col_t>(last), width, format(style));
    }

    void page(const Page& page) override
    {
        if (page.landscape) {
            worksheet_set_landscape(m_sheet);
        }
        worksheet_set_paper(m_sheet, static_cast<uint8_t>(page.paper));
        if (page.zoom) {
            worksheet_set_print_scale(m_sheet, static_cast<uint16_t>(*page.zoom));
        } else {
            worksheet_fit_to_pages(
                m_sheet, static_cast<uint16_t>(page.pagesWide), static_cast<uint16_t>(page.pagesTall));
        }
        worksheet_set_margins(m_sheet, page.margins[0], page.margins[1], page.margins[2], page.margins[3]);
        lxw_header_footer_options header {};
        header.margin = page.margins[4];
        worksheet_set_header_opt(m_sheet, "", &header);
        lxw_header_footer_options footer {};
        footer.margin = page.margins[5];
        worksheet_set_footer_opt(m_sheet, "", &footer);
    }

    void printArea(int firstRow, int firstColumn, int lastRow, int lastColumn) override
    {
        worksheet_print_area(m_sheet, static_cast<lxw_row_t>(firstRow), static_cast<lxw_col_t>(firstColumn),
            static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(lastColumn));
    }

    void row(int row, std::optional<double> height, std::optional<int> style) override
    {
        m_row = static_cast<lxw_row_t>(row);
        // "r\t7\t-\t-" gives row 7 the sheet's default height and no format.
        worksheet_set_row(m_sheet, m_row, height.value_or(m_defaultRowHeight), format(style));
    }

    void blanks(int first, int last, int style) override
    {
        // Writes nothing when first is greater than last.
        for (int column = first; column <= last; ++column) {
            worksheet_write_blank(m_sheet, m_row, static_cast<lxw_col_t>(column), format(style));
        }
    }

    void number(int column, int style, double value) override
    {
        worksheet_write_number(m_sheet, m_row, static_cast<lxw_col_t>(column), value, format(style));
    }

    void text(int column, int style, const std::string& text) override
    {
        worksheet_write_string(m_sheet, m_row, static_cast<lxw_col_t>(column), text.c_str(), format(style));
    }

    void formula(int column, int style, double result, const std::string& formula) override
    {
        worksheet_write_formula_num(
            m_sheet, m_row, static_cast<lxw_col_t>(column), formula.c_str(), format(style), result);
    }

private:
    lxw_color_t colour(int index) const { return m_palette.at(static_cast<std::size_t>(index)); }
    // No style yields nullptr, which means no format. A style id not yet defined makes at() throw.
    lxw_format* format(std::optional<int> style) const
    {
        return style ? m_formats.at(static_cast<std::size_t>(*style)) : nullptr;
    }

    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    Palette m_palette {};
    std::vector<lxw_format*> m_formats;
    double m_defaultRowHeight = LXW_DEF_ROW_HEIGHT;
    // Set by each row record; cell records before the first row record write to row 0.
    lxw_row_t m_row = 0;
};

// Reads the whole file in 64 KiB chunks. The unique_ptr's deleter calls fclose on every way out,
// including a throw.
std::string contents(const char* path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    std::string text;
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        text.append(buffer, read);
    }
    return text;
}

} // namespace

// Exit code 2 for bad usage, 1 for any error raised while reading or writing, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DESCRIPTION OUT.xlsx | --parse-only DESCRIPTION\n", argv[0]);
        return 2;
    }
    const bool parseOnly = std::string_view(argv[1]) == "--parse-only";
    try {
        // In parse-only mode argv[2] is the description; otherwise argv[1] is, and argv[2] is the
        // output path.
        const std::string description = contents(argv[parseOnly ? 2 : 1]);
        if (parseOnly) {
            Sheet nothing;
            replay(description, nothing);
        } else {
            XlsxSheet sheet(argv[2]);
            replay(description, sheet);
            // Closing explicitly lets a failure to write the file reach the catch below and exit
            // with 1; the destructor's close would discard that failure.
            sheet.close();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xlsxwriter_peer: %s\n", error.what());
        return 1;
    }
    return 0;
}
