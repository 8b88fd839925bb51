#!/bin/bash
# scripts/install-deps as root and as a user whose sudo works, asks for a password, refuses or is
# not there, for each of its profiles. Its commands are stand-ins on a PATH of their own: dpkg-query
# finds the packages named in $INSTALLED, apt-get writes down how it was called, sudo behaves as
# $SUDO says, and id answers $UID_OF_USER.
# Usage: install_deps_test.sh SCRIPT
set -euo pipefail

script=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/huevane-install-deps-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
bin="$scratch/bin"
mkdir "$bin"
for tool in grep env cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

cat >"$bin/id" <<'EOF'
#!/bin/bash
echo "$UID_OF_USER"
EOF
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/bash
for installed in $INSTALLED; do
  [ "$installed" = "${!#}" ] && { echo 'install ok installed'; exit 0; }
done
exit 1
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/bash
[ "$1" = --version ] && exit 0
echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$APT_LOG"
EOF
# sudo as it is set up: it starts the command with a clean environment and the variables given on
# its command line, and without -n it would stop to ask.
cat >"$scratch/sudo" <<'EOF'
#!/bin/bash
[ "$1" = -n ] || { echo "sudo: stopped to ask for a password" >&2; exit 1; }
shift
case $SUDO in
  password) echo "sudo: a password is required" >&2; exit 1 ;;
  refuses) echo "user is not in the sudoers file. This incident will be reported." >&2; exit 1 ;;
esac
assignments=()
while [[ "$1" == *=* ]]; do assignments+=("$1"); shift; done
exec env -i PATH="$PATH" APT_LOG="$APT_LOG" "${assignments[@]}" "$@"
EOF
chmod +x "$bin"/* "$scratch/sudo"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run NAME UID SUDO PROFILE...: runs the script; sets status, errors and calls (apt-get's lines).
run() {
  local name=$1 uid=$2 sudo=$3
  shift 3
  rm -f "$bin/sudo" "$scratch/apt.log" "$scratch/errors"
  touch "$scratch/apt.log"
  [ "$sudo" = none ] || ln -s "$scratch/sudo" "$bin/sudo"
  status=0
  env -i PATH="$bin" UID_OF_USER="$uid" SUDO="$sudo" INSTALLED="${INSTALLED:-}" \
    APT_LOG="$scratch/apt.log" DEBIAN_FRONTEND="" /bin/bash "$script" "$@" \
    >/dev/null 2>"$scratch/errors" || status=$?
  errors=$(cat "$scratch/errors")
  calls=$(cat "$scratch/apt.log")
  current=$name
}

# The package list that the install call named.
installed_list() { grep ' install ' <<<"$calls" | sed 's/.*--no-install-recommends //'; }

expect_installs() {
  local profile_has=$1 profile_lacks=$2
  [ "$status" -eq 0 ] || fail "$current: exit status $status: $errors"
  [ "$(grep -c . <<<"$calls")" -eq 2 ] || fail "$current: apt-get calls: $calls"
  grep -q '^DEBIAN_FRONTEND=noninteractive update' <<<"$calls" ||
    fail "$current: update without the noninteractive front end: $calls"
  grep -q '^DEBIAN_FRONTEND=noninteractive install -y -q --no-install-recommends ' <<<"$calls" ||
    fail "$current: install without the noninteractive front end: $calls"
  for package in $profile_has; do
    [[ " $(installed_list) " == *" $package "* ]] || fail "$current: does not install $package"
  done
  for package in $profile_lacks; do
    [[ " $(installed_list) " != *" $package "* ]] || fail "$current: installs $package"
  done
}

run_only="g++ qt6-base-dev fonts-liberation2"
test_only="xvfb chromium clang libgtest-dev imagemagick"

run "root, run" 0 none run
expect_installs "$run_only" "$test_only"
run "root, everything by default" 0 none
expect_installs "$run_only $test_only" ""
run "root, test" 0 none test
expect_installs "$run_only $test_only" ""
run "a user whose sudo works" 1000 works run
expect_installs "$run_only" "$test_only"

INSTALLED="g++ qt6-base-dev"
run "a user whose sudo works, with some installed" 1000 works run
expect_installs "fonts-liberation2" "g++ qt6-base-dev"
INSTALLED=""

# Where sudo cannot be used, one and the same advice, after the list of what is missing.
advice=""
for sudo in none password refuses; do
  run "a user whose sudo is $sudo" 1000 "$sudo" run
  [ "$status" -eq 1 ] || fail "$current: exit status $status"
  [ -z "$calls" ] || fail "$current: apt-get ran: $calls"
  [ "$(grep -c . <<<"$errors")" -eq 2 ] || fail "$current: not two lines: $errors"
  head -n 1 <<<"$errors" | grep -q '^scripts/install-deps: these Debian packages are missing: g++ ' ||
    fail "$current: first line: $errors"
  [[ "$errors" != *sudo:* && "$errors" != *sudoers* ]] || fail "$current: sudo's own words: $errors"
  line=$(sed -n 2p <<<"$errors")
  [[ "$line" == *"'sudo scripts/install-deps run'"* ]] || fail "$current: advice: $line"
  [[ "$line" == *"'su -c \"scripts/install-deps run\"'"* ]] || fail "$current: advice: $line"
  if [ -z "$advice" ]; then advice=$line; fi
  [ "$line" = "$advice" ] || fail "$current: other advice: $line"
done

INSTALLED="$(/bin/bash -c "source <(sed -n '/^run_packages=(/,/^)/p' '$script'); echo \${run_packages[*]}")"
run "everything there" 1000 none run
[ "$status" -eq 0 ] && [ -z "$calls" ] && [ -z "$errors" ] ||
  fail "$current: status $status, calls '$calls', errors '$errors'"
INSTALLED=""

run "a profile that is not there" 0 none tests
[ "$status" -eq 2 ] && [ -z "$calls" ] || fail "$current: status $status, calls '$calls'"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install-deps: every case as expected"
