#!/usr/bin/env bash
# Builds the bench preset and measures everything bench/RESULTS.md reports, in one run:
#   - the stages in process (Google Benchmark) at the plan sizes S, M and L (bench/plan.h);
#   - penmoor-build as a whole process, writing .xls and .xlsx, beside the peer writers
#     (libxlsxwriter, python3-xlwt) writing the same sheet, read from the description plan_tool
#     makes of our workbook;
#   - opening our L workbook with our reader beside python3-xlrd;
#   - penmoor-build S with its picture beside LibreOffice converting the workbook to PDF;
#   - the desktop program from "Start Creating Template" to the shown preview, and its repaints;
#   - peak memory of each whole process; and that the peers' files hold the same sheet.
# Usage: bench/run.sh [--quick]     (--quick: few runs, to try the script out)
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
[ "${1:-}" = --quick ] && quick=true
runs() { # runs for S, M, L and the picture comparison, in full or quick
    if $quick; then echo 2; else case $1 in S) echo 30 ;; M) echo 15 ;; L) echo 5 ;; picture | desktop) echo 10 ;; esac; fi
}
repetitions=$($quick && echo 1 || echo 5)

cmake --preset bench >/dev/null
cmake --build --preset bench
build=build/bench
tools=$build/bench
penmoor=$build/app/buildtool/penmoor-build
python=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/gb" "$work/out"

echo "== stages in process"
for program in bench_model form1_bench report_bench xls_bench picture_bench bench_build; do
    "$tools/$program" --benchmark_repetitions="$repetitions" --benchmark_out="$work/gb/$program.json" \
        --benchmark_out_format=json
done

# The plans: penmoor-build's workbook of each size and its description for the peers.
declare -A years=([S]="2013 2013" [M]="2021 2030" [L]="2020 2030")
declare -A items=([S]=44 [M]=1000 [L]=32768)
plan() { # the penmoor-build command line for a size, writing to $2
    echo "$penmoor --company Harlenby --by-month ${years[$1]} --items $work/$1.items -o $2"
}
for size in S M L; do
    "$tools/plan_tool" items "${items[$size]}" >"$work/$size.items"
    $(plan "$size" "$work/$size.xls")
    "$tools/plan_tool" describe "$work/$size.xls" "$work/$size.txt"
done

writers() { # name and command of each whole-process writer for a size
    local size=$1 out=$work/out/$1
    printf '%s\n' "penmoor" "$(plan "$size" "$out.xls")" \
        "penmoor xlsx" "$(plan "$size" "$out-penmoor.xlsx")" \
        "libxlsxwriter" "$tools/xlsxwriter_peer $work/$size.txt $out.xlsx" \
        "xlwt" "$python bench/peers/xlwt_peer.py $work/$size.txt $out-xlwt.xls" \
        "libxlsxwriter parse only" "$tools/xlsxwriter_peer --parse-only $work/$size.txt" \
        "xlwt parse only" "$python bench/peers/xlwt_peer.py --parse-only $work/$size.txt"
}

# Times commands given as name/command pairs on standard input with hyperfine, and measures the
# peak memory of each (median of three runs) with /usr/bin/time.
measure() { # label runs warmup
    local label=$1 runs=$2 warmup=$3 arguments=() name command
    while IFS= read -r name && IFS= read -r command; do
        arguments+=(-n "$name" "$command")
        for _ in 1 2 3; do
            /usr/bin/time -f "%M" -o "$work/rss" $command >/dev/null
            printf '%s\t%s\t%s\n' "$label" "$name" "$(cat "$work/rss")" >>"$work/memory.tsv"
        done
    done
    hyperfine -N --runs "$runs" --warmup "$warmup" --export-json "$work/hf-$label.json" "${arguments[@]}"
}

for size in S M L; do
    echo "== writing the workbook, $size"
    writers "$size" | measure "$size" "$(runs "$size")" "$([ "$size" = L ] && echo 0 || echo 2)"
    $python bench/check_peers.py "$size" "$work/out/$size.xls" "$work/out/$size-xlwt.xls" "$work/out/$size.xlsx" \
        >"$work/check-$size.md"
done

echo "== opening the L workbook"
printf '%s\n' "penmoor" "$tools/plan_tool open $work/L.xls" \
    "xlrd" "$python bench/peers/xlrd_open.py $work/L.xls" | measure open "$(runs L)" 1

echo "== S with its picture"
printf '%s\n' "penmoor" "$penmoor --company Harlenby --by-month 2013 2013 --picture $work/out/S.png -o $work/out/S-p.xls" \
    "libreoffice" "libreoffice --headless -env:UserInstallation=file://$work/profile --convert-to pdf --outdir $work/out $work/S.xls" |
    measure picture "$(runs picture)" 1

echo "== the desktop program, from Start to the shown preview"
for size in S M L; do
    for _ in $(seq "$(runs desktop)"); do
        QT_QPA_PLATFORM=offscreen "$tools/desktop_tool" "$size" 2>/dev/null | sed "s/^/$size\t/" >>"$work/desktop.tsv"
    done
done

{
    echo "date=$(date -u +%F)"
    echo "cpu=$(lscpu | sed -n 's/^Model name: *//p' | head -1)"
    echo "cores=$(nproc)"
    echo "memory=$(free -g | awk '/^Mem:/ { print $2 }') GB"
    echo "system=Debian $(cat /etc/debian_version), $(uname -r)"
    echo "compiler=$(g++ --version | head -1)"
    for package in libxlsxwriter-dev python3-xlwt python3-xlrd libreoffice-calc-nogui hyperfine; do
        echo "package=$package $(dpkg-query -W -f '${Version}' "$package")"
    done
    $quick && echo "quick=yes"
} >"$work/machine.txt"
$python bench/results.py "$work" bench/RESULTS.md
echo "Wrote bench/RESULTS.md"
