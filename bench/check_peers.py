# Checks that the peers wrote the same sheet as Penmoor: our .xls and xlwt's are read with
# Debian's python3-xlrd and compared cell by cell (kind, value, and the whole format as shown:
# font, number format, fill, borders, alignment, with colours as RGB), with row heights, column
# widths, print area and page setup; libxlsxwriter's .xlsx is counted from its XML. Prints a
# Markdown table; exits 1 when anything differs.
#   /usr/bin/python3 check_peers.py SIZE OURS.xls XLWT.xls PEER.xlsx
import re
import struct
import sys
import zipfile

import olefile
import xlrd

FORMULA = 0x0006
MARGINS = {0x26: "left", 0x27: "right", 0x28: "top", 0x29: "bottom"}
SETUP = 0x00A1
WSBOOL = 0x0081


def records(path):
    """What xlrd leaves out: the (row, column) of every FORMULA record (xlrd shows formulas only
    by their results), and the page setup."""
    stream = olefile.OleFileIO(path).openstream("Workbook").read()
    cells, page, at = set(), {}, 0
    while at + 4 <= len(stream):
        kind, size = struct.unpack_from("<HH", stream, at)
        body = at + 4
        if kind == FORMULA:
            cells.add(struct.unpack_from("<HH", stream, body))
        elif kind in MARGINS:
            page[MARGINS[kind]] = struct.unpack_from("<d", stream, body)[0]
        elif kind == SETUP:
            paper, scale, _, wide, tall, options = struct.unpack_from("<6H", stream, body)
            header, footer = struct.unpack_from("<2d", stream, body + 16)
            page.update(paper=paper, scale=scale, wide=wide, tall=tall, header=header, footer=footer,
                        orientation="portrait" if options & 2 else "landscape")
        elif kind == WSBOOL:
            page["fit"] = bool(struct.unpack_from("<H", stream, body)[0] & 0x100)
        at = body + size
    return cells, page


def page_text(page):
    fitted = "fit %sx%s" % (page["wide"], page["tall"]) if page["fit"] else "zoom %s%%" % page["scale"]
    return "paper %s %s, %s, margins %s" % (page["paper"], page["orientation"], fitted, "/".join(
        "%g" % page[side] for side in ("left", "right", "top", "bottom", "header", "footer")))


def rgb(book, index):
    return book.colour_map.get(index)


def shown_format(book, xf_index):
    xf = book.xf_list[xf_index]
    font = book.font_list[xf.font_index]
    b = xf.border
    return (font.name, font.height, font.bold, font.italic, rgb(book, font.colour_index),
            book.format_map[xf.format_key].format_str,
            xf.background.fill_pattern, rgb(book, xf.background.pattern_colour_index) if xf.background.fill_pattern else None,
            tuple((line, rgb(book, colour) if line else None) for line, colour in (
                (b.left_line_style, b.left_colour_index), (b.right_line_style, b.right_colour_index),
                (b.top_line_style, b.top_colour_index), (b.bottom_line_style, b.bottom_colour_index))),
            xf.alignment.hor_align, xf.alignment.vert_align, xf.alignment.text_wrapped)


class Xls:
    def __init__(self, path):
        self.book = xlrd.open_workbook(path, formatting_info=True)
        self.sheet = self.book.sheet_by_index(0)
        self.formulas, self.page = records(path)
        self.formats = set()
        self.shown = [shown_format(self.book, xf) for xf in range(len(self.book.xf_list))]

    def cells(self):
        """Every cell the file holds: (row, column) -> (kind, value, shown format)."""
        sheet, out = self.sheet, {}
        for row in range(sheet.nrows):
            kinds, values = sheet.row_types(row), sheet.row_values(row)
            for column, kind in enumerate(kinds):
                if kind == xlrd.XL_CELL_EMPTY:
                    continue
                formula = (row, column) in self.formulas
                # xlwt stores no formula results, so results are compared only for constants.
                out[(row, column)] = ("formula" if formula else kind, None if formula else values[column],
                                      sheet.cell_xf_index(row, column))
        self.formats = {self.shown[xf] for _, _, xf in out.values()}
        return {key: (kind, value, self.shown[xf]) for key, (kind, value, xf) in out.items()}

    def layout(self):
        sheet = self.sheet
        heights = {r: (info.height, info.has_default_height) for r, info in sheet.rowinfo_map.items()}
        widths = {c: (info.width, shown_format(self.book, info.xf_index)) for c, info in sheet.colinfo_map.items()}
        names = [(n.name, n.result.value[0].coords if n.result else None) for n in self.book.name_obj_list]
        return heights, widths, names, self.page


def xlsx_counts(path):
    with zipfile.ZipFile(path) as archive:
        sheet = archive.read("xl/worksheets/sheet1.xml").decode()
        styles = archive.read("xl/styles.xml").decode()
        workbook = archive.read("xl/workbook.xml").decode()
    xfs = re.search(r'<cellXfs count="(\d+)"', styles)
    setup = dict(re.findall(r'(\w+)="([^"]*)"', re.search(r"<pageSetup [^>]*>", sheet).group(0)))
    margins = dict(re.findall(r'(\w+)="([^"]*)"', re.search(r"<pageMargins [^>]*>", sheet).group(0)))
    page = dict(paper=setup.get("paperSize", 1), orientation=setup.get("orientation", "portrait"),
                fit="fitToPage=\"1\"" in sheet, wide=setup.get("fitToWidth", 1), tall=setup.get("fitToHeight", 1),
                scale=setup.get("scale", 100), **{side: float(value) for side, value in margins.items()})
    return {
        "cells": sheet.count("<c "),
        "formulas": sheet.count("<f>"),
        "rows with a height": len(re.findall(r'<row [^>]*customHeight="1"', sheet)),
        "formats": int(xfs.group(1)) if xfs else 0,
        "print area": "_xlnm.Print_Area" in workbook,
        "page": page_text(page),
    }


def main(size, ours_path, xlwt_path, xlsx_path):
    ours, xlwt = Xls(ours_path), Xls(xlwt_path)
    our_cells, xlwt_cells = ours.cells(), xlwt.cells()
    differing = [key for key in our_cells.keys() | xlwt_cells.keys() if our_cells.get(key) != xlwt_cells.get(key)]
    layout_same = ours.layout() == xlwt.layout()
    xlsx = xlsx_counts(xlsx_path)
    def rows_with_height(xls):
        return sum(1 for _, (_, default) in xls.layout()[0].items() if not default)

    print("| %s | Penmoor .xls | xlwt .xls | libxlsxwriter .xlsx |" % size)
    print("|---|---:|---:|---:|")
    print("| cells | {:,} | {:,} | {:,} |".format(len(our_cells), len(xlwt_cells), xlsx["cells"]))
    print("| formulas | {:,} | {:,} | {:,} |".format(len(ours.formulas), len(xlwt.formulas), xlsx["formulas"]))
    print("| distinct formats in use | %d | %d | %d defined |" % (len(ours.formats), len(xlwt.formats), xlsx["formats"]))
    print("| rows with their own height | {:,} | {:,} | {:,} |".format(
        rows_with_height(ours), rows_with_height(xlwt), xlsx["rows with a height"]))
    print("| page setup | %s | %s | %s |" % (page_text(ours.page), page_text(xlwt.page), xlsx["page"]))
    print("| print area | %s | %s | %s |" % tuple(
        "yes" if area else "no" for area in (ours.layout()[2], xlwt.layout()[2], xlsx["print area"])))
    print("| cells differing from ours | | %d | |" % len(differing))
    print("| heights, widths, print area, page setup as ours | | %s | |" % ("yes" if layout_same else "no"))
    for key in sorted(differing)[:5]:
        print("| differs at %s | %s | %s | |" % (key, our_cells.get(key), xlwt_cells.get(key)), file=sys.stderr)
    same = (not differing and layout_same and xlsx["cells"] == len(our_cells) and xlsx["formulas"] == len(ours.formulas)
            and xlsx["print area"])
    return 0 if same else 1


sys.exit(main(*sys.argv[1:]))
