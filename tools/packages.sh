# Debian 12 packages the tool and its tests need. Sourced by run.sh and test.sh.
VANTREL_BUILD_PACKAGES="build-essential cmake pkg-config libtinyxml-dev libsqlite3-dev libwxgtk3.2-dev"
VANTREL_TEST_PACKAGES="libgtest-dev xvfb xauth libxml2-utils libbenchmark-dev clang libclang-rt-14-dev imagemagick locales"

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
    # sudo drops the environment, so the frontend is set inside it.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  fi
}

# Builds a locale unless the system has it (the tests write numbers under a
# locale whose decimal separator is a comma).
add_locale() {
  local name="$1" charset="$2"
  locale -a 2>/dev/null | grep -qix "$name.$(echo "$charset" | tr -d '-' | tr 'A-Z' 'a-z')" && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i "$name" -f "$charset" "$name.$charset"
}
