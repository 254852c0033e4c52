# Opens a workbook in LibreOffice headless through UNO, as a planner would use it, and prints
# what LibreOffice makes of the first sheet's view aids:
#   frozen <cell>              (the first cell below and right of the frozen panes, as LibreOffice
#                               saves them again in an .xlsx; "none" without frozen panes)
#   shown <cell> <colour>      (the font colour LibreOffice shows the cell in after the typed numbers
#                               are recalculated, "auto" for the automatic colour)
#   edit <cell> taken|refused  (after protecting the sheet, whether the cell takes a number)
# Usage: lo_view_aids.py FILE FOLDER --type CELL=NUMBER ... --show CELL ... --edit CELL ...
# FOLDER receives LibreOffice's profile and its copies of the workbook.
import html.parser
import os
import re
import subprocess
import sys
import time

import openpyxl
import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


def start_office(folder):
    pipe = "penmoor%d" % os.getpid()
    office = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore", "--nologo",
                               "-env:UserInstallation=" + url(os.path.join(folder, "profile")),
                               "--accept=pipe,name=%s;urp;" % pipe],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(300):
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            return office, context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        except Exception:
            time.sleep(0.2)
    office.kill()
    sys.exit("LibreOffice did not start")


def cell_name(row, column):
    letters = ""
    column += 1
    while column:
        column, rest = divmod(column - 1, 26)
        letters = chr(65 + rest) + letters
    return "%s%d" % (letters, row + 1)


def frozen_cell(book, sheet, folder):
    """The first cell below and right of the frozen panes, or "none".

    A hidden document has no view of its own: an .xlsx passes its view settings on as view data,
    an .xls keeps them for its next export, which an .xlsx copy then shows."""
    views = book.getViewData()
    if views is not None:
        for setting in views.getByIndex(0):
            if setting.Name == "Tables":
                view = {s.Name: s.Value for s in setting.Value.getByName(sheet.Name)}
                if view.get("HorizontalSplitMode") != 2 and view.get("VerticalSplitMode") != 2:
                    return "none"
                return cell_name(view.get("VerticalSplitPositionTwips", 0), view.get("HorizontalSplitPositionTwips", 0))
    copy = os.path.join(folder, "view.xlsx")
    book.storeToURL(url(copy), (prop("FilterName", "Calc MS Excel 2007 XML"),))
    return openpyxl.load_workbook(copy).worksheets[0].freeze_panes or "none"


def cell_position(name):
    letters, digits = re.match(r"([A-Z]+)(\d+)$", name).groups()
    column = 0
    for letter in letters:
        column = column * 26 + ord(letter) - 64
    return int(digits) - 1, column - 1


class ShownColours(html.parser.HTMLParser):
    """The font colour of every cell of the first table of LibreOffice's HTML export."""

    def __init__(self):
        super().__init__()
        self.colours, self.row, self.column, self.tables = {}, -1, 0, 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table":
            self.tables += 1
        elif self.tables != 1:
            return
        elif tag == "tr":
            self.row, self.column = self.row + 1, 0
        elif tag == "td":
            self.cell = (self.row, self.column)
            self.colours[self.cell] = "auto"
            self.column += int(attrs.get("colspan", "1"))
        elif tag == "font" and "color" in attrs:
            self.colours[self.cell] = attrs["color"].lstrip("#").upper()


def main(path, folder, typed, shown, edited):
    office, desktop = start_office(folder)
    try:
        book = desktop.loadComponentFromURL(url(path), "_blank", 0, (prop("Hidden", True),))
        sheet = book.Sheets.getByIndex(0)

        print("frozen %s" % frozen_cell(book, sheet, folder))

        for entry in typed:
            cell, number = entry.split("=")
            sheet.getCellRangeByName(cell).setValue(float(number))
        book.calculateAll()
        page = os.path.join(folder, "shown.html")
        book.storeToURL(url(page), (prop("FilterName", "HTML (StarCalc)"),))
        colours = ShownColours()
        with open(page, encoding="utf-8", errors="replace") as text:
            colours.feed(text.read())
        # The export's table starts at the first cell that holds data.
        start = sheet.createCursor()
        start.gotoStartOfUsedArea(False)
        first = start.getRangeAddress()
        for cell in shown:
            row, column = cell_position(cell)
            print("shown %s %s" % (cell, colours.colours.get((row - first.StartRow, column - first.StartColumn),
                                                           "missing")))

        # Entering data as a user does respects protection (setting a value through the API does
        # not): a locked cell of a protected sheet refuses it.
        sheet.protect("")
        for cell in edited:
            try:
                sheet.getCellRangeByName(cell).setDataArray(((1.0,),))
                print("edit %s taken" % cell)
            except Exception:
                print("edit %s refused" % cell)
        book.close(True)
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass  # the bridge may close before the call returns
        try:
            office.wait(timeout=60)
        except subprocess.TimeoutExpired:
            office.kill()


def arguments(words):
    lists = {"--type": [], "--show": [], "--edit": []}
    current = None
    for word in words:
        if word in lists:
            current = lists[word]
        else:
            current.append(word)
    return lists["--type"], lists["--show"], lists["--edit"]


main(sys.argv[1], sys.argv[2], *arguments(sys.argv[3:]))
