#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build (model and window tests, the latter under Xvfb) and a sanitizer build
# of the model and window tests (AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
. tools/packages.sh
install_missing $VANTREL_BUILD_PACKAGES $VANTREL_TEST_PACKAGES
add_locale de_DE UTF-8

jobs="$(nproc)"
# Every option explicit: the run command configures the same folder without tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_GUI=ON -DVANTREL_SANITIZE=OFF -DVANTREL_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error

# Any sanitizer report fails the run (-fno-sanitize-recover and halt_on_error).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTREL_GUI=ON -DVANTREL_SANITIZE=ON -DVANTREL_TESTS=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure --no-tests=error

# The fuzz targets of the file readers, a minute each (all at once); a longer
# run is `bash tools/fuzz.sh SECONDS`.
bash tools/fuzz.sh 60

# Reached only when every step passed (set -e stops at the first failure).
count() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: //p'; }
echo "tools/test.sh: all passed: $(count build) CTest programs of the normal build, $(count build-sanitize)" \
  "of the sanitizer build, and a 60 s run of every fuzz target"
