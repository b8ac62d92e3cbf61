#!/usr/bin/env bash
# Installs what the tool needs when it is missing, builds the tool and starts
# it. No test tool is installed and no test is configured (tools/test.sh
# configures them all in the same build folder).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
. tools/packages.sh
install_missing $VANTREL_BUILD_PACKAGES
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_GUI=ON -DVANTREL_SANITIZE=OFF -DVANTREL_TESTS=OFF
cmake --build build -j"$(nproc)" --target vantrel_config_tool
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build/vantrel_config_tool; it needs a graphical session (DISPLAY is not set)." >&2
  exit 1
fi
exec ./build/vantrel_config_tool
