#!/usr/bin/env python3
"""Reads every #include "..." of the product and checks it against the layer table.

One folder is one layer; a file may include headers of its own folder and of the folders its
layer may use, nothing else. Qt headers are allowed only in the layers that link Qt. Prints each
include that breaks the table with its file and line, and exits 1 if there is any.
"""
import pathlib
import re
import sys

# The layers from the bottom up, each with the folders it may use (all earlier in the table).
# "earlier" stands for every layer before it.
LAYERS = [
    ("base", []),
    ("model", ["base"]),
    ("shell", ["model", "base"]),
    ("automation/contract", []),
    ("report", ["model", "automation/contract"]),
    ("spreadsheet/workbook", ["base", "automation/contract"]),
    ("spreadsheet/numberformat", ["base", "automation/contract"]),
    ("spreadsheet/formula", ["spreadsheet/workbook", "spreadsheet/numberformat", "base", "automation/contract"]),
    ("spreadsheet/xls", ["spreadsheet/workbook", "spreadsheet/numberformat", "spreadsheet/formula", "base",
                         "automation/contract"]),
    ("spreadsheet/xlsx", ["spreadsheet/workbook", "spreadsheet/numberformat", "spreadsheet/formula", "base",
                          "automation/contract"]),
    ("spreadsheet/layout", ["spreadsheet/workbook", "spreadsheet/numberformat", "base", "automation/contract"]),
    ("spreadsheet/builtin", ["spreadsheet/workbook", "spreadsheet/numberformat", "spreadsheet/formula",
                             "spreadsheet/xls", "spreadsheet/xlsx", "spreadsheet/layout", "base", "automation/contract"]),
    ("automation", ["automation/contract", "report", "shell", "model", "base"]),
    ("spreadsheet/paint", ["spreadsheet/layout", "automation/contract"]),
    ("shell/qt", ["shell", "model", "base"]),
    ("ui/main", "earlier"),
    ("ui/preview", "earlier"),
    ("app/buildtool", "earlier"),
    ("app/desktop", "earlier"),
]
QT_LAYERS = {"spreadsheet/paint", "shell/qt", "ui/main", "ui/preview", "app/buildtool", "app/desktop"}
# Layers that stand side by side: neither uses the other.
SIDE_BY_SIDE = {("ui/main", "ui/preview"), ("ui/preview", "ui/main"), ("app/buildtool", "app/desktop"),
                ("app/desktop", "app/buildtool")}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def allowed_table():
    table = {}
    for index, (folder, uses) in enumerate(LAYERS):
        if uses == "earlier":
            uses = [earlier for earlier, _ in LAYERS[:index] if (folder, earlier) not in SIDE_BY_SIDE]
        table[folder] = set(uses) | {folder}
    return table


def main(root):
    root = pathlib.Path(root)
    table = allowed_table()
    top_folders = {folder.split("/")[0] for folder in table}
    problems = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parts[len(root.parts)] not in top_folders:
            continue
        relative = path.relative_to(root)
        folder = relative.parent.as_posix()
        if folder not in table:
            problems.append(f"{relative}: the folder {folder} is not a layer of the table")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            if kind == "<":
                if re.match(r"Q[A-Za-z]", header) and folder not in QT_LAYERS:
                    problems.append(f"{relative}:{number}: <{header}>: {folder} does not use Qt")
                continue
            used = pathlib.PurePosixPath(header).parent.as_posix()
            if used not in table[folder]:
                problems.append(f"{relative}:{number}: \"{header}\": {folder} may not use {used}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]))
