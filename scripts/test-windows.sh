#!/usr/bin/env bash
# Builds the Qt-free core and its tests for Windows with MinGW-w64, runs them under Wine, and
# checks that penmoor-build.exe writes, into a Windows path with non-ASCII letters, the very
# bytes that the Linux build writes for the same input.
# Usage: scripts/test-windows.sh LINUX-PENMOOR-BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build=${1:?the Linux penmoor-build to compare with}
# Wine turns the command-line arguments into UTF-16 by the locale: the non-ASCII folder name
# below must be read as UTF-8 whatever locale the caller (CI, say) runs under.
export LC_ALL=C.UTF-8

cmake --preset windows
cmake --build --preset windows

# A private Wine prefix, so that no user's Wine set-up is touched or relied on.
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all
compare=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$compare"' EXIT
wine=/usr/lib/wine/wine64
"$wine" wineboot --init >/dev/null 2>&1

# The checks against independent readers need Linux programs, which Wine cannot start.
ctest --preset windows --label-exclude interop

folder='C:\users\'"$(id -un)"'\Temp\Überschuss 現金'
"$wine" cmd /c mkdir "$folder"
args=(--company "Harlenby Bakery" --by-month 2013 2013)
"$wine" build/windows/app/buildtool/penmoor-build.exe "${args[@]}" -o "$folder"'\plan.xls'
"$linux_build" "${args[@]}" -o "$compare/plan.xls"
unix_folder="$WINEPREFIX/drive_c/users/$(id -un)/Temp/Überschuss 現金"
if cmp "$compare/plan.xls" "$unix_folder/plan.xls"; then
    echo "The Windows build writes the same workbook, byte for byte."
else
    echo "The Windows build writes a different workbook." >&2
    exit 1
fi
