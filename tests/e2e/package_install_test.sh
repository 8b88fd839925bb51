#!/usr/bin/env bash
# The Debian package as a user installs it: built with cpack from the build directory,
# unpacked into a scratch root, its files where the desktop looks for them, its metadata valid,
# and its program started from there showing the window on a private Xvfb.
# Usage: package_install_test.sh BUILD_DIRECTORY
set -euo pipefail

build_dir=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/huevane-package-XXXXXX")
# The tools' own temporary files (lintian leaves some behind) go where the cleanup finds them.
export TMPDIR="$scratch"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Build the package into the scratch directory, leaving the build directory's own as it is.
cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
package=$(find "$scratch/out" -maxdepth 1 -name 'huevane_*.deb' | head -n 1)
[ -n "$package" ] || { cat "$scratch/cpack.log"; echo "FAIL: no .deb was built"; exit 1; }

# Its dependencies: the libraries found by dpkg-shlibdeps, the font the captions are laid out
# for, and the Wayland plugin as a recommendation. Every package named must exist here.
depends=$(dpkg-deb -f "$package" Depends)
recommends=$(dpkg-deb -f "$package" Recommends)
for needed in fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$recommends" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $recommends"
for name in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is not installed here"
done

root="$scratch/root"
dpkg-deb -x "$package" "$root"
for file in \
  usr/bin/huevane \
  usr/share/applications/huevane.desktop \
  usr/share/metainfo/io.github.huevane.huevane.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/huevane.svg \
  usr/share/man/man1/huevane.1.gz \
  usr/share/doc/huevane/changelog.gz \
  usr/share/doc/huevane/copyright; do
  [ -f "$root/$file" ] || fail "missing /$file"
done
[ -x "$root/usr/bin/huevane" ] || fail "/usr/bin/huevane is not executable"
for size in 16 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/huevane.png"
  if [ ! -f "$icon" ]; then
    fail "missing the ${size} px icon"
  elif command -v identify >/dev/null; then
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
      fail "the ${size} px icon is $(identify -format '%wx%h' "$icon")"
  fi
done
changelog_version=$(zcat "$root/usr/share/doc/huevane/changelog.gz" 2>/dev/null |
  sed -n '1s/^huevane (\([^)]*\)).*/\1/p') || true
[ "$changelog_version" = "$(dpkg-deb -f "$package" Version)" ] ||
  fail "the changelog's latest entry is ${changelog_version:-missing}, not the package's version"

# lintian, with the tags of every level. The project has no mail address yet, so the maintainer
# field and the changelog's trailer name the developers without one, which lintian reports;
# anything else it says is a fault of the package.
without_address=(
  '^E: huevane: malformed-contact Maintainer '
  '^W: huevane: syntax-error-in-debian-changelog "badly formatted trailer line"'
  '^W: huevane: syntax-error-in-debian-changelog "found eof where expected more change data'
)
if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (scripts/install-deps installs it)"
elif ! lintian --fail-on none --pedantic --display-info --display-experimental "$package" \
  >"$scratch/lintian.log" 2>&1; then
  cat "$scratch/lintian.log"
  fail "lintian could not check the package"
else
  echo "lintian says:"
  grep -E '^[EWIPXC]: ' "$scratch/lintian.log" || echo "(nothing)"
  unexpected=$(grep -E '^[EWIPXC]: ' "$scratch/lintian.log" |
    grep -Ev "$(IFS='|'; echo "${without_address[*]}")" || true)
  [ -z "$unexpected" ] || fail "lintian: $unexpected"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/huevane.desktop" ||
    fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.huevane.huevane.metainfo.xml" ||
    fail "appstreamcli validate"
fi

# Its short answers, which need no display: the version is the package's.
version_answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/huevane" --version 2>&1) ||
  fail "huevane --version failed: $version_answer"
[ "$version_answer" = "huevane $(dpkg-deb -f "$package" Version)" ] ||
  fail "huevane --version says '$version_answer'"
help_answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/huevane" --help 2>&1) ||
  fail "huevane --help failed: $help_answer"
for option in "-platform name" "-display name" "--help" "--version"; do
  [[ "$help_answer" == *"$option"* ]] || fail "huevane --help does not name $option: $help_answer"
done
# The manual page names the same options.
for option in '\\-platform' '\\-display' '\\-\\-help' '\\-\\-version'; do
  zcat "$root/usr/share/man/man1/huevane.1.gz" | grep -q -- "$option" ||
    fail "the manual page does not name $option"
done

# Started from the unpacked root, the program shows its window, on the display and window system
# that its command line names, as the manual page has it, with neither in the environment.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v xprop >/dev/null; then
  echo "SKIP: starting the installed program needs Xvfb, xdotool and xprop (scripts/install-deps)"
  exit $((failures > 0))
fi
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
display=":$(head -n 1 "$scratch/display")"
[ "$display" != ":" ] || { cat "$scratch/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }

# The scratch root's share/ comes first among the data directories, as /usr/share does for an
# installed package; the system's stays for the hicolor theme's index.
env -u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" \
  XDG_DATA_DIRS="$root/usr/share:/usr/share" \
  "$root/usr/bin/huevane" -platform xcb -display "$display" >"$scratch/huevane.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 150); do
  window=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Huevane\.\.\.$' 2>/dev/null |
    head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.2
done
if [ -z "$window" ]; then
  cat "$scratch/huevane.log"
  fail "the installed program showed no window"
else
  size=$(DISPLAY="$display" xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
  [ "$size" = "490x392" ] || fail "the window is $size, not 490x392"
  # The sizes of the window's icon, "w h pixels... w h pixels...", read whole (xprop shows only
  # the first few kilobytes of a property unless told more): the installed theme gives it every
  # size it has, more than the built-in 32 px drawing.
  icon_sizes=$(DISPLAY="$display" xprop -len 100000000 -id "$window" -notype 32c _NET_WM_ICON |
    sed 's/^[^=]*= *//' | tr ',' '\n' |
    awk '{ v = $1 + 0; if (skip > 0) { skip--; next } if (w == "") { w = v; next }
           print w "x" v; skip = w * v; w = "" }' | sort -n | tr '\n' ' ')
  for size in 16 32 48 64 128 256; do
    [[ " $icon_sizes" == *" ${size}x${size} "* ]] ||
      fail "the window's icon has no ${size} px drawing from the installed theme: sizes $icon_sizes"
  done
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package installs and its program shows the window"
