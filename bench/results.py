# Writes bench/RESULTS.md from what bench/run.sh measured in its working folder: Google Benchmark
# JSON (gb/), hyperfine JSON (hf-*.json), peak memory (memory.tsv), the peers' content checks
# (check-*.md) and the machine (machine.txt). The section "Fixes made from these measurements"
# of an existing RESULTS.md is written by hand and kept as it is.
#   /usr/bin/python3 results.py WORKFOLDER RESULTS.md
import glob
import json
import os
import statistics
import sys

SIZES = ("S", "M", "L")
FIXES = "## Fixes made from these measurements"
STAGES = (
    ("BM_BuildSheet", "building the sheet in memory (sheet builder and built-in application)"),
    ("BM_WriteXls", "writing the .xls file (in memory)"),
    ("BM_ReadXls", "reading the .xls file back (Open, in memory)"),
    ("BM_PictureLayout", "laying out the picture"),
    ("BM_Picture", "the picture as CopyPicture makes it (laid out, indexed for painting)"),
    ("BM_HeadlessBuild", "the whole build in process, without a picture"),
)
# The desktop program before the build handed the preview a layout instead of pixels (commit
# 337cb78, which added bench/desktop_tool.cpp, measured on this machine on 2026-12-08, medians of five
# runs): milliseconds from Start to the first paint of the preview, and peak memory in kB.
DESKTOP_BEFORE = {"S": (27.7, 61464), "M": (2108.5, 789696), "L": (2148.9, 1129224)}
EDITS = (
    ("BM_InsertItem", "insert an item (model and relist)"),
    ("BM_RenameItem", "rename an item (model and relist)"),
    ("BM_DeleteItem", "delete an item (model and relist)"),
    ("BM_RenameInWindow", "rename in the main window, repainted"),
    ("BM_InsertThenDeleteInWindow", "insert, then delete, in the main window, repainted (two edits)"),
)


class Timing:
    """Times of repeated runs, in seconds."""

    def __init__(self, times):
        self.times = sorted(times)
        self.median = statistics.median(self.times)

    def text(self):
        return "%s (%s–%s)" % (duration(self.median), duration(self.times[0]), duration(self.times[-1]))


def duration(seconds):
    if seconds >= 1:
        return "%.2f s" % seconds
    if seconds >= 0.001:
        return "%.3g ms" % (seconds * 1000)
    return "%.3g µs" % (seconds * 1e6)


def megabytes(kilobytes):
    return "%.1f MB" % (kilobytes / 1024)


def ratio(ours, theirs):
    return "%.3g" % (ours / theirs)


def load_benchmarks(work):
    """Google Benchmark runs by name: their real times in seconds, and their counters."""
    units = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    times, cpu, counters = {}, {}, {}
    for path in glob.glob(os.path.join(work, "gb", "*.json")):
        with open(path) as file:
            for run in json.load(file)["benchmarks"]:
                if run.get("run_type") != "iteration":
                    continue
                name = run["run_name"]
                times.setdefault(name, []).append(run["real_time"] * units[run["time_unit"]])
                cpu.setdefault(name, []).append(run["cpu_time"] * units[run["time_unit"]])
                counters[name] = run
    return ({name: Timing(values) for name, values in times.items()},
            {name: Timing(values) for name, values in cpu.items()}, counters)


class Process(Timing):
    """A whole process timed by hyperfine, with its mean processor time (user and system)."""

    def __init__(self, result):
        super().__init__(result["times"])
        self.cpu = result["user"] + result["system"]


def load_processes(work, label):
    with open(os.path.join(work, "hf-%s.json" % label)) as file:
        return {result["command"]: Process(result) for result in json.load(file)["results"]}


def load_memory(work):
    peaks = {}
    with open(os.path.join(work, "memory.tsv")) as file:
        for line in file:
            label, name, kilobytes = line.rstrip("\n").split("\t")
            peaks.setdefault((label, name), []).append(int(kilobytes))
    return {key: statistics.median(values) for key, values in peaks.items()}


def load_desktop(work):
    """The desktop tool's runs by size: each measure's values over the runs."""
    runs = {}
    with open(os.path.join(work, "desktop.tsv")) as file:
        for line in file:
            size, measure, value = line.rstrip("\n").split("\t")
            runs.setdefault(size, {}).setdefault(measure, []).append(value)
    return runs


def load_machine(work):
    machine = {"package": []}
    with open(os.path.join(work, "machine.txt")) as file:
        for line in file:
            key, value = line.rstrip("\n").split("=", 1)
            if key == "package":
                machine["package"].append(value)
            else:
                machine[key] = value
    return machine


class Report:
    def __init__(self, work):
        self.benchmarks, self.cpu, self.counters = load_benchmarks(work)
        self.writers = {size: load_processes(work, size) for size in SIZES}
        self.open = load_processes(work, "open")
        self.picture = load_processes(work, "picture")
        self.memory = load_memory(work)
        self.desktop = load_desktop(work)
        self.machine = load_machine(work)
        self.checks = {}
        for size in SIZES:
            with open(os.path.join(work, "check-%s.md" % size)) as file:
                self.checks[size] = file.read()
        self.cells = {size: self.counters["BM_WriteXls/" + size]["cells"] for size in SIZES}
        self.goals = []
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    def goal(self, text, measured, met):
        self.goals.append("| %s | %s | %s |" % (text, measured, "met" if met else "**missed**"))

    def header(self):
        m = self.machine
        self.add("# Benchmark results", "",
                 "Measured by `bench/run.sh` on %s%s." % (m["date"], " (a quick trial run)" if "quick" in m else ""),
                 "Machine: %s, %s cores, %s of memory; %s; %s." % (m["cpu"], m["cores"], m["memory"], m["system"],
                                                                   m["compiler"]),
                 "Peers and tools (Debian packages): %s." % ", ".join(m["package"]), "",
                 "Whole processes are timed with hyperfine: the median, and min–max, of repeated runs, wall-clock; "
                 "the processor time (user and system, mean) shows what the run itself cost. Peak memory "
                 "(maximum resident set) is the median of three runs under `/usr/bin/time`. Every ratio Penmoor/peer "
                 "compares medians from the same run. In-process stages are Google Benchmark runs: the median and "
                 "min–max of its repetitions.", "",
                 "Plans, all By Month: S = the 44 default items over the months of 2013, M = 1,000 items over 120 "
                 "months (2021 to 2030), L = 32,768 items over 132 months (2020 to 2030, the widest By Month sheet). "
                 "Items beyond the default list are entry lines in the expenses section. The sheets span %s cells "
                 "(A1 to the end of the used range)." % ", ".join(
                     "%s %s" % (size, "{:,}".format(int(self.cells[size]))) for size in SIZES), "")

    def writing(self):
        self.add("## Writing the workbook, whole process", "",
                 "`penmoor-build` without a picture beside the peers writing the same sheet from its description "
                 "(`plan_tool describe`): a C++ program with libxlsxwriter (an .xlsx file, in its constant-memory "
                 "mode) and a Python script with xlwt (an .xls file). The parse-only runs read the description and "
                 "write nothing: the part of a peer's time that is not its library's.", "",
                 "| size | | Penmoor | libxlsxwriter | xlwt | Penmoor / libxlsxwriter | Penmoor / xlwt |",
                 "|---|---|---:|---:|---:|---:|---:|")
        for size in SIZES:
            runs = self.writers[size]
            ours, lxw, xlwt = runs["penmoor"], runs["libxlsxwriter"], runs["xlwt"]
            memory = {name: self.memory[(size, name)] for name in ("penmoor", "libxlsxwriter", "xlwt")}
            self.add("| %s | time | %s | %s | %s | %s | %s |" % (
                size, ours.text(), lxw.text(), xlwt.text(), ratio(ours.median, lxw.median),
                ratio(ours.median, xlwt.median)))
            self.add("| | processor time | %s | %s | %s | %s | %s |" % (
                duration(ours.cpu), duration(lxw.cpu), duration(xlwt.cpu), ratio(ours.cpu, lxw.cpu),
                ratio(ours.cpu, xlwt.cpu)))
            self.add("| | peak memory | %s | %s | %s | %s | %s |" % (
                megabytes(memory["penmoor"]), megabytes(memory["libxlsxwriter"]), megabytes(memory["xlwt"]),
                ratio(memory["penmoor"], memory["libxlsxwriter"]), ratio(memory["penmoor"], memory["xlwt"])))
            self.add("| | parse only | | %s (%.0f %%) | %s (%.0f %%) | | |" % (
                runs["libxlsxwriter parse only"].text(), 100 * runs["libxlsxwriter parse only"].median / lxw.median,
                runs["xlwt parse only"].text(), 100 * runs["xlwt parse only"].median / xlwt.median))
        self.add("", "The parse-only share of xlwt includes starting Python and importing xlwt.", "")
        s, m, l = (self.writers[size] for size in SIZES)
        self.goal("S no slower than the libxlsxwriter peer", "%s vs %s" % (
            duration(s["penmoor"].median), duration(s["libxlsxwriter"].median)),
            s["penmoor"].median <= s["libxlsxwriter"].median)
        for peer in ("xlwt", "libxlsxwriter"):
            self.goal("M at most half the time of the %s peer" % peer, "ratio %s" % ratio(
                m["penmoor"].median, m[peer].median), m["penmoor"].median <= m[peer].median / 2)
        for peer, share in (("xlwt", 10), ("libxlsxwriter", 20)):
            self.goal("L at most 1/%d of the %s peer's time" % (share, peer), "ratio %s (1/%.1f)" % (
                ratio(l["penmoor"].median, l[peer].median), l[peer].median / l["penmoor"].median),
                l["penmoor"].median <= l[peer].median / share)
        ours, xlwt = self.memory[("L", "penmoor")], self.memory[("L", "xlwt")]
        self.goal("peak memory at L at most half of the xlwt peer's", "%s vs %s" % (megabytes(ours), megabytes(xlwt)),
                  ours <= xlwt / 2)

    def openxml(self):
        self.add("## The workbook as .xlsx, whole process", "",
                 "`penmoor-build -o plan.xlsx` (the sheet built and written as .xlsx with libxlsxwriter in its "
                 "constant-memory mode) beside the libxlsxwriter peer writing the same sheet from its description, "
                 "and beside our own .xls build.", "",
                 "| size | | Penmoor .xlsx | libxlsxwriter | Penmoor .xls | .xlsx / libxlsxwriter | .xlsx / .xls |",
                 "|---|---|---:|---:|---:|---:|---:|")
        for size in SIZES:
            runs = self.writers[size]
            ours, lxw, xls = runs["penmoor xlsx"], runs["libxlsxwriter"], runs["penmoor"]
            memory = [self.memory[(size, name)] for name in ("penmoor xlsx", "libxlsxwriter", "penmoor")]
            self.add("| %s | time | %s | %s | %s | %s | %s |" % (
                size, ours.text(), lxw.text(), xls.text(), ratio(ours.median, lxw.median),
                ratio(ours.median, xls.median)))
            self.add("| | peak memory | %s | %s | %s | %s | %s |" % (
                megabytes(memory[0]), megabytes(memory[1]), megabytes(memory[2]), ratio(memory[0], memory[1]),
                ratio(memory[0], memory[2])))
            self.goal(".xlsx at %s no slower than the libxlsxwriter peer" % size, "%s vs %s" % (
                duration(ours.median), duration(lxw.median)), ours.median <= lxw.median)
        self.add("")
        ours, xls = self.memory[("L", "penmoor xlsx")], self.memory[("L", "penmoor")]
        self.goal("peak memory of .xlsx at L at most twice the .xls build's", "%s vs %s" % (
            megabytes(ours), megabytes(xls)), ours <= 2 * xls)

    def beside(self, label, title, text, peer, share, goal):
        """A whole-process comparison of Penmoor with one other program, and its goal."""
        runs = getattr(self, label)
        ours, theirs = runs["penmoor"], runs[peer]
        memory = self.memory[(label, "penmoor")], self.memory[(label, peer)]
        self.add(title, "", text, "", "| | Penmoor | %s | Penmoor / %s |" % (peer, peer), "|---|---:|---:|---:|",
                 "| time | %s | %s | %s |" % (ours.text(), theirs.text(), ratio(ours.median, theirs.median)),
                 "| processor time | %s | %s | %s |" % (duration(ours.cpu), duration(theirs.cpu),
                                                        ratio(ours.cpu, theirs.cpu)),
                 "| peak memory | %s | %s | %s |" % (megabytes(memory[0]), megabytes(memory[1]),
                                                     ratio(memory[0], memory[1])), "")
        self.goal(goal, "ratio %s (1/%.1f)" % (ratio(ours.median, theirs.median), theirs.median / ours.median),
                  ours.median <= theirs.median / share)

    def reading(self):
        self.beside("open", "## Opening the L workbook, whole process",
                    "Our reader (`plan_tool open`, the Open of the built-in application) beside python3-xlrd "
                    "(`open_workbook` with `formatting_info=True`, as ours reads formats too), on the same file.",
                    "xlrd", 4, "Open of L at most 1/4 of xlrd's time")

    def picture_run(self):
        self.beside("picture", "## S with its picture, whole process",
                    "`penmoor-build --picture` (workbook and PNG) beside LibreOffice headless converting the same "
                    "workbook to PDF, with a profile folder of its own.",
                    "libreoffice", 10, "S with --picture at most 1/10 of LibreOffice's PDF conversion")

    def desktop_run(self):
        self.add("## The desktop program, from Start to the shown preview", "",
                 "`bench/desktop_tool` runs the desktop program as `main()` wires it, on the offscreen platform, with "
                 "the plan's items in its settings: it clicks \"Start Creating Template\" and waits for the first "
                 "paint of the preview's picture (build, save, reopen, picture, first paint). It then moves the "
                 "bars in twenty steps each to their ends and takes six zoom steps, repainting at once after each, "
                 "and finally checks that the bars at their ends bring the picture's bottom right corner into view. "
                 "Medians of %d runs; before: the same tool on the program that handed the preview a picture in "
                 "pixels, painted whole and cut at 2^28 pixels." % len(self.desktop["S"]["build to preview ms"]), "",
                 "| size | Start to preview, before | now | now / before | peak memory, before | now | now / before "
                 "| repaint p75 | repaint, slowest | far corner shown |",
                 "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|")
        now = {}
        for size in SIZES:
            runs = self.desktop[size]
            median = lambda measure: statistics.median(float(value) for value in runs[measure])
            now[size] = (median("build to preview ms"), median("peak memory kB"), median("repaint p75 ms"),
                         max(float(value) for value in runs["repaint max ms"]),
                         all(value == "yes" for value in runs["far corner shown"]))
            before = DESKTOP_BEFORE[size]
            self.add("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
                size, duration(before[0] / 1000), duration(now[size][0] / 1000), ratio(now[size][0], before[0]),
                megabytes(before[1]), megabytes(now[size][1]), ratio(now[size][1], before[1]),
                duration(now[size][2] / 1000), duration(now[size][3] / 1000), "yes" if now[size][4] else "no"))
        self.add("")
        self.goal("desktop, Start to preview: S no slower than before", "%s vs %s" % (
            duration(now["S"][0] / 1000), duration(DESKTOP_BEFORE["S"][0] / 1000)), now["S"][0] <= DESKTOP_BEFORE["S"][0])
        for size in ("M", "L"):
            self.goal("desktop, Start to preview: %s at most 1/5 of before" % size, "ratio %s (1/%.1f)" % (
                ratio(now[size][0], DESKTOP_BEFORE[size][0]), DESKTOP_BEFORE[size][0] / now[size][0]),
                now[size][0] <= DESKTOP_BEFORE[size][0] / 5)
        self.goal("desktop peak memory after a build of L at most 1/4 of before", "%s vs %s" % (
            megabytes(now["L"][1]), megabytes(DESKTOP_BEFORE["L"][1])), now["L"][1] <= DESKTOP_BEFORE["L"][1] / 4)
        slowest = max(now[size][2] for size in SIZES)
        self.goal("a repaint after a scroll or zoom step under 16 ms at the 75 % percentile, at every size",
                  "at most %s" % duration(slowest / 1000), slowest < 16)
        self.goal("the preview of L scrolls to its last row and column", "yes" if now["L"][4] else "no", now["L"][4])

    def stages(self):
        cells = self.cells["L"] / self.cells["M"]
        self.add("## Stages in process", "",
                 "Real time of each stage; its growth from M to L is taken from the processor time, which the "
                 "other work on the machine disturbs less, and set against the growth of the cell count "
                 "(%.1f times)." % cells, "",
                 "| stage | S | M | L | L / M |", "|---|---:|---:|---:|---:|")
        growth = []
        for name, text in STAGES:
            timings = [self.benchmarks[name + "/" + size] for size in SIZES]
            grows = self.cpu[name + "/L"].median / self.cpu[name + "/M"].median
            growth.append((text, grows))
            self.add("| %s | %s | %.1f |" % (text, " | ".join(t.text() for t in timings), grows))
        whole = self.writers["L"]["penmoor"].cpu / self.writers["M"]["penmoor"].cpu
        growth.append(("penmoor-build, whole process", whole))
        self.add("| penmoor-build, whole process (above) | | | | %.1f |" % whole, "",
                 "The picture is the whole sheet laid out; its pixels are painted later, only where a window "
                 "shows them.", "")
        slowest = max(growth, key=lambda item: item[1])
        self.goal("each stage grows from M to L no faster than the cells (%.1f times)" % cells,
                  "at most %.1f times (%s)" % (slowest[1], slowest[0]), slowest[1] <= cells)

    def edits(self):
        self.add("## Editing the 32,768-item list", "",
                 "One edit, including the recomputation of every derived field and the relist of every entry.", "",
                 "| edit | time | processor time |", "|---|---:|---:|")
        slowest = 0
        for name, text in EDITS:
            timing = self.benchmarks[name]
            edits = 2 if "ThenDelete" in name else 1
            slowest = max(slowest, timing.median / edits)
            self.add("| %s | %s | %s |" % (text, timing.text(), duration(self.cpu[name].median)))
        self.add("")
        self.goal("an edit of the 32,768-item list, relist included, well under 100 ms",
                  "at most %s an edit" % duration(slowest), slowest <= 0.05)

    def checked(self):
        self.add("## The peers wrote the same sheet", "",
                 "`bench/check_peers.py` read our file and xlwt's with python3-xlrd and compared every cell: kind, "
                 "constant value and the whole format as shown (font, number format, fill, borders, alignment, "
                 "colours as RGB), and row heights, column widths, print area and page setup (xlwt stores no "
                 "formula results, so formulas are compared by position). libxlsxwriter's .xlsx is counted from its "
                 "XML. libxlsxwriter takes a header or footer margin of 0 as its default of 0.3 inches.", "")
        for size in SIZES:
            self.add(self.checks[size].rstrip("\n"), "")

    def text(self, kept):
        self.header()
        self.writing()
        self.openxml()
        self.reading()
        self.picture_run()
        self.desktop_run()
        self.stages()
        self.edits()
        self.checked()
        goals = ["## Goals", "", "| goal | measured | |", "|---|---|---|"] + self.goals + [""]
        first = self.lines.index("## Writing the workbook, whole process")
        lines = self.lines[:first] + goals + self.lines[first:]
        return "\n".join(lines) + "\n" + kept


def main(work, results):
    kept = ""
    if os.path.exists(results):
        with open(results) as file:
            previous = file.read()
        if FIXES in previous:
            kept = previous[previous.index(FIXES):]
    text = Report(work).text(kept)
    with open(results, "w") as file:
        file.write(text)


main(*sys.argv[1:])
