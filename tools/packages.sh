# Debian 12 packages the tool and its tests need. Sourced by run.sh and test.sh.
VANTREL_BUILD_PACKAGES="build-essential cmake pkg-config libtinyxml-dev libsqlite3-dev libwxgtk3.2-dev"
VANTREL_TEST_PACKAGES="libgtest-dev xvfb xauth libxml2-utils libbenchmark-dev clang libclang-rt-14-dev imagemagick"

# Installs whichever of the named packages are missing (needs root on a fresh machine).
install_missing() {
  local missing=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
  fi
}
