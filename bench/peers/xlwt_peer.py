# A peer writer: the sheet of a plan from its description (written by plan_tool describe, whose
# source documents the records) as an .xls workbook written with Debian's python3-xlwt.
#   /usr/bin/python3 xlwt_peer.py DESCRIPTION OUT.xls        writes the workbook
#   /usr/bin/python3 xlwt_peer.py --parse-only DESCRIPTION   only reads the description: its share
import struct
import sys

import xlwt
from xlwt import BIFFRecords

LINES = (0x00, 0x07, 0x01, 0x02, 0x05)  # none, hair, thin, medium, thick
AUTOMATIC_FONT_COLOUR = 0x7FFF
AUTOMATIC_LINE_COLOUR = 0x40
PALETTE_START = 8  # the file's colour index of palette entry 1


def plain(text):
    """A text field with its escapes undone."""
    if "\\" not in text:
        return text
    out, escape = [], False
    for c in text:
        if escape:
            out.append("\t" if c == "t" else "\n" if c == "n" else c)
            escape = False
        elif c == "\\":
            escape = True
        else:
            out.append(c)
    return "".join(out)


def optional(field, kind):
    return None if field == "-" else kind(field)


class Nothing:
    """Takes every record read and writes nothing: the parse-only run."""

    def __getattr__(self, name):
        return lambda *fields: None


def replay(path, sheet):
    with open(path, encoding="utf-8") as description:
        for line in description:
            f = line.rstrip("\n").split("\t")
            kind = f[0]
            if kind == "b":
                sheet.blanks(int(f[1]), int(f[2]), int(f[3]))
            elif kind == "s":
                sheet.text(int(f[1]), int(f[2]), plain(f[3]))
            elif kind == "r":
                sheet.row(int(f[1]), optional(f[2], float), optional(f[3], int))
            elif kind == "n":
                sheet.number(int(f[1]), int(f[2]), float(f[3]))
            elif kind == "f":
                sheet.formula(int(f[1]), int(f[2]), float(f[3]), f[4])
            elif kind == "c":
                sheet.columns(int(f[1]), int(f[2]), float(f[3]), optional(f[4], int))
            elif kind == "style":
                edges = [(int(f[9 + 2 * side]), int(f[10 + 2 * side])) for side in range(4)]
                sheet.style(plain(f[2]), float(f[3]), f[4] == "1", f[5] == "1", int(f[6]), plain(f[7]), int(f[8]),
                            edges, int(f[17]), int(f[18]), f[19] == "1")
            elif kind == "palette":
                sheet.palette([int(rgb, 16) for rgb in f[1:]])
            elif kind == "sheet":
                sheet.sheet(plain(f[1]), float(f[2]))
            elif kind == "page":
                sheet.page(f[1] == "1", int(f[2]), optional(f[3], int), int(f[4]), int(f[5]),
                           [float(margin) for margin in f[6:12]])
            elif kind == "area":
                sheet.print_area(int(f[1]), int(f[2]), int(f[3]), int(f[4]))
            else:
                raise ValueError("an unknown record in the description: " + kind)


class PrintAreaName(BIFFRecords.BiffRecord):
    """The built-in name Print_Area of the first sheet (xlwt has no call for it)."""
    _REC_ID = 0x0018

    def __init__(self, first_row, last_row, first_column, last_column):
        area = struct.pack("<BHHHHH", 0x3B, 0, first_row, last_row, first_column, last_column)
        self._rec_data = struct.pack("<HBBHHHBBBBBB", 0x0020, 0, 1, len(area), 0, 1, 0, 0, 0, 0, 0, 0x06) + area


class PlanBook(xlwt.Workbook):
    """A workbook whose link table carries the print area."""
    print_area = None

    def _Workbook__all_links_rec(self):
        links = super()._Workbook__all_links_rec()
        if self.print_area is None:
            return links
        if links:
            raise ValueError("the print area needs the link table to itself")
        return (BIFFRecords.InternalReferenceSupBookRecord(1).get() + BIFFRecords.ExternSheetRecord([(0, 0, 0)]).get()
                + PrintAreaName(*self.print_area).get())


class XlwtSheet:
    def __init__(self, path):
        self.path = path
        self.book = PlanBook()
        self.styles = []

    def palette(self, colours):
        for index, rgb in enumerate(colours, start=PALETTE_START):
            self.book.set_colour_RGB(index, rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF)

    def style(self, font, size, bold, italic, font_colour, number_format, fill, edges, horizontal, vertical, wrap):
        style = xlwt.XFStyle()
        style.font.name = font
        style.font.height = round(size * 20)
        style.font.bold = bold
        style.font.italic = italic
        style.font.colour_index = font_colour + PALETTE_START - 1 if font_colour else AUTOMATIC_FONT_COLOUR
        style.num_format_str = number_format
        if fill:
            style.pattern.pattern = xlwt.Pattern.SOLID_PATTERN
            style.pattern.pattern_fore_colour = fill + PALETTE_START - 1
        for side, (line, colour) in zip(("left", "right", "top", "bottom"), edges):
            setattr(style.borders, side, LINES[line])
            setattr(style.borders, side + "_colour", colour + PALETTE_START - 1 if colour else AUTOMATIC_LINE_COLOUR)
        style.alignment.horz = horizontal
        style.alignment.vert = vertical
        style.alignment.wrap = int(wrap)
        self.styles.append(style)

    def sheet(self, name, row_height):
        self.sheet = self.book.add_sheet(name)
        self.sheet.row_default_height = round(row_height * 20)

    def columns(self, first, last, width, style):
        for column in range(first, last + 1):
            self.sheet.col(column).width = int((width * 7 + 5) / 7 * 256)
            if style is not None:
                self.sheet.col(column).set_style(self.styles[style])

    def page(self, landscape, paper, zoom, pages_wide, pages_tall, margins):
        sheet = self.sheet
        sheet.portrait = int(not landscape)
        sheet.paper_size_code = paper
        if zoom is None:
            sheet.fit_num_pages = 1
            sheet.fit_width_to_pages = pages_wide
            sheet.fit_height_to_pages = pages_tall
        else:
            sheet.print_scaling = zoom
        (sheet.left_margin, sheet.right_margin, sheet.top_margin, sheet.bottom_margin, sheet.header_margin,
         sheet.footer_margin) = margins
        sheet.header_str = sheet.footer_str = b""
        sheet.print_centered_horz = 0

    def print_area(self, first_row, first_column, last_row, last_column):
        self.book.print_area = (first_row, last_row, first_column, last_column)

    def row(self, row, height, style):
        self.current = self.sheet.row(row)
        if height is not None:
            self.current.height = round(height * 20)
            self.current.height_mismatch = 1
        if style is not None:
            self.current.set_style(self.styles[style])

    def blanks(self, first, last, style):
        if first == last:
            self.current.set_cell_blank(first, self.styles[style])
        else:
            self.current.set_cell_mulblanks(first, last, self.styles[style])

    def number(self, column, style, value):
        self.current.set_cell_number(column, value, self.styles[style])

    def text(self, column, style, text):
        self.current.set_cell_text(column, text, self.styles[style])

    def formula(self, column, style, result, formula):
        # xlwt stores no results: readers recalculate.
        self.current.set_cell_formula(column, xlwt.Formula(formula[1:]), self.styles[style])

    def close(self):
        self.book.save(self.path)


def main(arguments):
    if len(arguments) != 2:
        sys.exit("usage: xlwt_peer.py DESCRIPTION OUT.xls | --parse-only DESCRIPTION")
    if arguments[0] == "--parse-only":
        replay(arguments[1], Nothing())
    else:
        sheet = XlwtSheet(arguments[1])
        replay(arguments[0], sheet)
        sheet.close()


main(sys.argv[1:])
