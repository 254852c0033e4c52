# Prints what Debian's python3-openpyxl reads from an .xlsx file, one fact a line, after
# checking the package itself:
#   package ok                 every part is listed in [Content_Types].xml and every
#                              relationship's target is a part (else "package <problem>")
#   created <ISO time>         the document's creation time
#   normal <font>/<size>       the font of the Normal style
#   sheet <index> <name>
#   cell <sheet> <A1> <type> <value>   formulas as stored ("=C5+D5"), numbers as repr
#   format <sheet> <A1> font=<name>/<size>/<bold|regular>/<italic|upright>/<RGB|auto> fill=<RGB|none>
#          left=<style>:<RGB|auto> right=... top=... bottom=... align=<h>/<v>/<wrap|nowrap> numfmt=<code>
#   row <sheet> <row> <height>  column <sheet> <letter> <width>
#   merged <sheet> <range>      name <name> <sheet> <value>
#   page <sheet> orientation=<o> paper=<n> fit=<w>x<h> fitToPage=<0|1> margins=<l>/<r>/<t>/<b>/<header>/<footer>
import posixpath
import sys
import xml.etree.ElementTree as ET
import zipfile

import openpyxl

TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"
RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def package_problems(path):
    with zipfile.ZipFile(path) as package:
        parts = set(package.namelist())
        types = ET.fromstring(package.read("[Content_Types].xml"))
        defaults = {d.get("Extension").lower() for d in types.iter(TYPES + "Default")}
        overrides = {o.get("PartName").lstrip("/") for o in types.iter(TYPES + "Override")}
        for part in sorted(parts - {"[Content_Types].xml"}):
            if part not in overrides and part.rsplit(".", 1)[-1].lower() not in defaults:
                yield "part %s has no content type" % part
        for missing in sorted(overrides - parts):
            yield "content type for missing part %s" % missing
        for rels in sorted(p for p in parts if p.endswith(".rels")):
            base = posixpath.dirname(posixpath.dirname(rels))
            for rel in ET.fromstring(package.read(rels)).iter(RELS + "Relationship"):
                if rel.get("TargetMode") == "External":
                    continue
                target = rel.get("Target")
                resolved = target.lstrip("/") if target.startswith("/") else posixpath.normpath(
                    posixpath.join(base, target))
                if resolved not in parts:
                    yield "relationship %s in %s points to no part" % (target, rels)


def colour(c):
    if c is None or c.rgb is None or not isinstance(c.rgb, str) or c.type != "rgb":
        return "auto"
    return c.rgb[-6:]


def edge(side):
    return "%s:%s" % (side.style or "none", colour(side.color) if side.style else "-")


def format_of(cell):
    font, fill, border, align = cell.font, cell.fill, cell.border, cell.alignment
    fields = ["font=%s/%g/%s/%s/%s" % (font.name, font.sz, "bold" if font.b else "regular",
                                       "italic" if font.i else "upright", colour(font.color)),
              "fill=%s" % (colour(fill.fgColor) if fill.fill_type == "solid" else "none")]
    for name in ("left", "right", "top", "bottom"):
        fields.append("%s=%s" % (name, edge(getattr(border, name))))
    fields.append("align=%s/%s/%s" % (align.horizontal or "general", align.vertical or "bottom",
                                      "wrap" if align.wrap_text else "nowrap"))
    fields.append("numfmt=%s" % cell.number_format)
    fields.append("locked=%d" % (1 if cell.protection.locked else 0))
    return " ".join(fields)


def main(path):
    problems = list(package_problems(path))
    print("package " + ("; ".join(problems) if problems else "ok"))
    book = openpyxl.load_workbook(path)
    print("created %s" % book.properties.created.isoformat())
    normal = book._named_styles["Normal"].font
    print("normal %s/%g" % (normal.name, normal.sz))
    for index, sheet in enumerate(book.worksheets):
        print("sheet %d %s" % (index, sheet.title))
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None:
                    print("cell %d %s %s %r" % (index, cell.coordinate, cell.data_type, cell.value))
                if cell.has_style:
                    print("format %d %s %s" % (index, cell.coordinate, format_of(cell)))
        for number, dimension in sheet.row_dimensions.items():
            if dimension.ht is not None:
                print("row %d %d %g" % (index, number, dimension.ht))
        for letter, dimension in sheet.column_dimensions.items():
            print("column %d %s %g" % (index, letter, dimension.width))
        for merged in sheet.merged_cells.ranges:
            print("merged %d %s" % (index, merged.coord))
        if sheet.freeze_panes:
            print("freeze %d %s" % (index, sheet.freeze_panes))
        for cells, rules in sheet.conditional_formatting._cf_rules.items():
            for rule in rules:
                font = rule.dxf.font if rule.dxf is not None else None
                print("condition %d %s %s %s %s %s" % (index, cells.sqref, rule.type, rule.operator,
                                                       ",".join(rule.formula), colour(font.color if font else None)))
        setup, margins = sheet.page_setup, sheet.page_margins
        print("page %d orientation=%s paper=%s fit=%sx%s fitToPage=%d margins=%g/%g/%g/%g/%g/%g" % (
            index, setup.orientation, setup.paperSize, setup.fitToWidth, setup.fitToHeight,
            bool(sheet.sheet_properties.pageSetUpPr and sheet.sheet_properties.pageSetUpPr.fitToPage),
            margins.left, margins.right, margins.top, margins.bottom, margins.header, margins.footer))
        if sheet.print_area:
            print("name Print_Area %d %s" % (index, sheet.print_area))
    # The used range as the file states it (read-only mode takes it from the file, not the cells).
    for index, sheet in enumerate(openpyxl.load_workbook(path, read_only=True).worksheets):
        print("dimension %d %s" % (index, sheet.calculate_dimension()))


if __name__ == "__main__":
    main(sys.argv[1])
