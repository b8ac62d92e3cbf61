#!/usr/bin/env bash
# Installs what is missing, builds the tool and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
. tools/packages.sh
install_missing $VANTREL_BUILD_PACKAGES libgtest-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target vantrel_config_tool
exec ./build/vantrel_config_tool
