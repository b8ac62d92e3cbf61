#!/usr/bin/env bash
# Builds the sample coefficient database from the SQL kept in the repo:
#   tools/make_sample_db.sh [OUTPUT.db] [VARIANT.sql ...]
# OUTPUT defaults to "cwdb.db" in the current folder; variants from
# tests/data/cwdb (for example incompatible.sql) are applied on top.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="${1:-cwdb.db}"
[ $# -gt 0 ] && shift
sql=("$here/tests/data/cwdb/cwdb.sql")
for v in "$@"; do
  case "$v" in
    */*) sql+=("$v") ;;
    *) sql+=("$here/tests/data/cwdb/$v") ;;
  esac
done
bin_dir="$(mktemp -d)"
trap 'rm -rf "$bin_dir"' EXIT
c++ -std=c++17 -O1 -Wall -Wextra "$here/tools/make_sample_db.cpp" -lsqlite3 -o "$bin_dir/make_sample_db"
"$bin_dir/make_sample_db" "$output" "${sql[@]}"
