#!/usr/bin/env bash
# Runs clang-tidy with the tree's .clang-tidy over every source file of the product, in the
# build folder's compilation database; any finding fails.
# Usage: check_tidy.sh SOURCE-ROOT BUILD-FOLDER
set -euo pipefail
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
cd "$root"
mapfile -t sources < <(git ls-files -- base model shell automation report spreadsheet ui app | grep '\.cpp$' | sed "s#^#$root/#")
# Only the files this build compiles (the Qt-free builds leave the Qt layers out).
mapfile -t compiled < <(python3 -c 'import json, sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
    "$build/compile_commands.json" | sort -u)
mapfile -t checked < <(comm -12 <(printf '%s\n' "${sources[@]}" | sort) <(printf '%s\n' "${compiled[@]}"))
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${checked[@]}"
