#!/usr/bin/env bash
# Checks the README's two commands on freshly bootstrapped Debian 12 roots,
# each command on a root of its own where the other never ran:
#  1. One root is made with debootstrap (minbase) from the Debian mirror that
#     this machine's apt sources name; the project goes in as the README tells
#     a user to get it (apt-get install git, git clone) from a bare copy of the
#     committed HEAD (uncommitted files are not part of the check).
#  2. That root is copied; in one, `bash tools/run.sh` runs with DISPLAY on an
#     Xvfb of this machine until the tool's "Product Selector" shows; in the
#     other, `bash tools/test.sh` then runs to its end (the run command
#     first, in the README's order).
#  3. In the run root: no test tool was installed and no test configured, and
#     configuring the tests there fails for each missing test tool in turn.
# Any failure fails the check, and so does a machine where it cannot run
# (not root, no mirror): it never passes without having run.
#   bash tools/fresh_root_check.sh
# Needs root (debootstrap, chroot, mounts); installs debootstrap, Xvfb, xdotool
# and git on this machine when they are missing. The roots live under
# ${TMPDIR:-/var/tmp} and are removed at the end. VANTREL_FRESH_SHOT=file.png
# saves a screenshot of the product selector (needs ImageMagick's import).
# Run it while no other X server or xvfb-run of display 99 runs here: the
# roots share this machine's network namespace, and with it the abstract
# socket names of X displays that the test root's xvfb-run uses.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

run_limit=1200  # seconds for run.sh to show its window
test_limit=2700 # seconds for test.sh (CI allows 90 minutes for the whole .ci/run)
suite=bookworm  # Debian 12

fail() {
  echo "fresh-root check FAILED: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "it needs root (debootstrap, chroot and mounts); run it as root"

# The first Debian mirror of $suite in this machine's apt sources: deb822
# ".sources" files, then one-line "sources.list" files. Read, never written down.
apt_mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$suite" '
      function flush() {
        if (!found && uri != "" && enabled != "no" && types ~ /(^| )deb( |$)/ &&
            suites ~ ("(^| )" suite "( |$)")) { print uri; found = 1 }
        types = ""; suites = ""; uri = ""; enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" { $1 = ""; types = $0 }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { $1 = ""; suites = $0 }
      tolower($1) == "enabled:" { enabled = tolower($2) }
      END { flush() }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v suite="$suite" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite) print $i
      }' "$file"
  done
}
mirror="$(apt_mirror | head -n 1)"
[ -n "$mirror" ] || fail "this machine's apt sources name no Debian mirror of $suite"

. tools/packages.sh
install_missing debootstrap xvfb xdotool git || fail "could not install debootstrap, xvfb, xdotool and git here"

sha="$(git rev-parse HEAD)"
git diff --quiet HEAD -- || echo "Note: uncommitted changes are not checked; the roots get HEAD $sha"

work="$(mktemp -d "${TMPDIR:-/var/tmp}/vantrel-fresh.XXXXXX")"
logs="$work/logs"
run_root="$work/run-root"
test_root="$work/test-root"
mkdir -p "$logs"
xvfb_pid=""
job_pids=()

# Processes whose root is the given root: started inside it by this check.
processes_in() {
  local root="$1" entry
  for entry in /proc/[0-9]*; do
    [ "$(readlink "$entry/root" 2>/dev/null)" = "$root" ] && echo "${entry#/proc/}"
  done
  return 0
}

cleanup() {
  local status=$? pid pids root mount tries
  set +e
  for pid in "${job_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null; done
  for root in "$run_root" "$test_root"; do
    for tries in 1 2 3 4 5 6 7 8 9 10; do
      pids="$(processes_in "$root")"
      [ -z "$pids" ] && break
      kill -KILL $pids 2>/dev/null
      sleep 0.5
    done
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  for mount in $(findmnt -rn -o TARGET | grep "^$work/" | sort -r); do
    umount "$mount" 2>/dev/null || umount -l "$mount"
  done
  if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "fresh-root check: something under $work is still mounted; it is left in place" >&2
  elif [ "$status" -eq 0 ]; then
    rm -rf "$work"
  else
    rm -rf "$run_root" "$test_root"
    echo "fresh-root check: logs kept in $logs" >&2
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Shows the end of a log, for a failure.
show_log() {
  echo "---- last lines of $1 ----" >&2
  tail -n "${2:-60}" "$1" >&2
  echo "----" >&2
}

# A command inside a root, with a login-like environment and nothing of this
# machine's (no CI variables, no DISPLAY unless given).
root_env=(/usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb)
in_root() {
  local root="$1"
  shift
  chroot "$root" "${root_env[@]}" "$@"
}

# The packages of VANTREL_TEST_PACKAGES (the clone's tools/packages.sh) that
# are installed in a root.
installed_test_packages() {
  local root="$1" package list=""
  for package in $(in_root "$root" bash -c '. /root/vantrel-config/tools/packages.sh && echo $VANTREL_TEST_PACKAGES'); do
    in_root "$root" dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
      list="$list $package"
  done
  echo $list
}

started=$SECONDS
stamp() { echo "fresh-root check: $1 ($((SECONDS - started)) s)"; }

echo "fresh-root check: HEAD $sha, Debian $suite from this machine's mirror, roots in $work"
debootstrap --variant=minbase "$suite" "$run_root" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
  { show_log "$logs/debootstrap.log"; fail "debootstrap could not make the root"; }
stamp "root bootstrapped"

# As on a machine whose apt is set up like this one's, with a name server.
rm -f "$run_root/etc/apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && cp "$file" "$run_root$file"
done
cp -L /etc/resolv.conf "$run_root/etc/resolv.conf"

# The repository as a user would get it: git from Debian, then a clone.
git clone -q --bare --no-local "$here" "$run_root/srv/vantrel.git"
git -C "$run_root/srv/vantrel.git" update-ref refs/heads/fresh-check "$sha"
git -C "$run_root/srv/vantrel.git" symbolic-ref HEAD refs/heads/fresh-check
mount -t proc proc "$run_root/proc"
in_root "$run_root" bash -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y git &&
  git clone /srv/vantrel.git /root/vantrel-config' >"$logs/get.log" 2>&1 ||
  { show_log "$logs/get.log"; fail "getting the repository as the README says failed"; }
[ "$(in_root "$run_root" git -C /root/vantrel-config rev-parse HEAD)" = "$sha" ] ||
  fail "the clone in the root is not at HEAD $sha"
# The test packages already there (git recommends openssh-client, which
# recommends xauth): the run command is judged on what it adds.
before_run="$(installed_test_packages "$run_root")"
umount "$run_root/proc"
cp -a "$run_root" "$test_root"
mount -t proc proc "$run_root/proc"
mount -t proc proc "$test_root/proc"
stamp "repository cloned in the root; root copied for the test command"

# The display of the run root: an Xvfb here, its socket folder bound in.
exec 3>"$logs/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$logs/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$logs/display" ] || { show_log "$logs/xvfb.log"; fail "Xvfb did not start"; }
display=":$(head -n 1 "$logs/display")"
mkdir -p "$run_root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$run_root/tmp/.X11-unix"

# Each command in a process group of its own (setsid), ended by its id. The
# run command goes first, as the README orders them; the test command starts
# on its own root once the run command's window showed.
setsid chroot "$run_root" "${root_env[@]}" DISPLAY="$display" bash -c 'cd /root/vantrel-config && bash tools/run.sh' >"$logs/run.log" 2>&1 </dev/null &
run_pid=$!
job_pids+=("$run_pid")
run_started=$SECONDS

shown=""
while [ $((SECONDS - run_started)) -lt "$run_limit" ]; do
  if DISPLAY="$display" xdotool search --name "Product Selector" >/dev/null 2>&1; then
    shown=1
    break
  fi
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 1
done
if [ -z "$shown" ]; then
  show_log "$logs/run.log"
  kill -0 "$run_pid" 2>/dev/null && fail "run.sh showed no Product Selector within $run_limit s"
  wait "$run_pid" && fail "run.sh ended without showing the Product Selector"
  fail "run.sh failed before the Product Selector showed"
fi
run_seconds=$((SECONDS - run_started))
stamp "run.sh showed the Product Selector after $run_seconds s"
setsid timeout "$test_limit" chroot "$test_root" "${root_env[@]}" bash -c 'cd /root/vantrel-config && bash tools/test.sh' >"$logs/test.log" 2>&1 </dev/null &
test_pid=$!
job_pids+=("$test_pid")
test_started=$SECONDS
if [ -n "${VANTREL_FRESH_SHOT:-}" ] && command -v import >/dev/null; then
  sleep 2
  DISPLAY="$display" import -window root "$VANTREL_FRESH_SHOT" && echo "fresh-root check: screenshot $VANTREL_FRESH_SHOT"
fi
kill -TERM -- "-$run_pid" 2>/dev/null || true
wait "$run_pid" 2>/dev/null || true

# The run command installed no test tool and configured no test; configuring
# the tests in its build folder now fails for the tools it lacks.
after_run="$(installed_test_packages "$run_root")"
added="$(comm -13 <(echo "$before_run" | tr ' ' '\n' | sort) <(echo "$after_run" | tr ' ' '\n' | sort) | xargs)"
[ -z "$added" ] || fail "run.sh installed test tools: $added"
[ ! -e "$run_root/root/vantrel-config/build/CTestTestfile.cmake" ] || fail "run.sh configured tests"
# Configures the tests in the run command's build folder; it must fail, and
# say that it lacks the named tool.
test_configure_fails_for() {
  local tool="$1" log="$logs/test-configure-$1.log"
  if in_root "$run_root" bash -c 'cd /root/vantrel-config &&
       cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=ON' >"$log" 2>&1; then
    show_log "$log"
    fail "configuring the tests without $tool did not fail"
  fi
  grep -q "$tool" "$log" || { show_log "$log"; fail "configuring the tests failed, but not for the missing $tool"; }
}
# Each test tool the configure looks for, in its order, with its package:
# the configure fails naming the first one missing; that one is installed
# before the next is checked. A package the root had before run.sh (pulled
# in by git) cannot be missing.
checked=""
previous=""
for tool in GTest:libgtest-dev benchmark:libbenchmark-dev XMLLINT:libxml2-utils XVFB_RUN:xvfb; do
  name="${tool%%:*}"
  package="${tool#*:}"
  case " $before_run " in *" $package "*) continue ;; esac
  if [ -n "$previous" ]; then
    in_root "$run_root" bash -c "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $previous" \
      >"$logs/install-$previous.log" 2>&1 || { show_log "$logs/install-$previous.log"; fail "could not install $previous"; }
  fi
  test_configure_fails_for "$name"
  checked="$checked $name"
  previous="$package"
done
stamp "run root: no test tool installed, no test configured; the test configure fails without each of:$checked"

if ! wait "$test_pid"; then
  show_log "$logs/test.log" 100
  fail "test.sh failed (or took over $test_limit s)"
fi
test_seconds=$((SECONDS - test_started))
stamp "test.sh passed after $test_seconds s"
grep -E "tests passed|^fuzz " "$logs/test.log" | sed 's/^/  fresh root test.sh: /'
echo "fresh-root check passed: run.sh showed the Product Selector after $run_seconds s, test.sh passed after $test_seconds s, $((SECONDS - started)) s in all"
