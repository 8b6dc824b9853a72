#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as built for use, once under
# AddressSanitizer, UBSan and LeakSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh default
scripts/with-display.sh ctest --preset default
scripts/build.sh asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
[ -f scripts/lsan.supp ] && export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
scripts/with-display.sh ctest --preset asan
