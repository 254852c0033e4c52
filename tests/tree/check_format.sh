#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the tree differs from what .clang-format makes of it.
# Usage: check_format.sh SOURCE-ROOT
set -euo pipefail
cd "$1"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
