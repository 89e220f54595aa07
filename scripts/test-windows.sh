#!/usr/bin/env bash
# Cross-builds the program for Windows (preset windows, against the Qt of build-qt-windows.sh,
# which is built first when missing) and runs its tests under Wine: the suites on Wine's own
# window system over an X server of their own (Xvfb), and the program itself end to end.
#   test-windows.sh
# The tools the build runs come from the release build (build-release), built here when missing.
# Wine keeps its Windows folder in the cache beside Qt (POMIRO_WINDOWS_CACHE), made at the first run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

cache=${POMIRO_WINDOWS_CACHE:-$HOME/.cache/pomiro-checker/windows}
export POMIRO_QT_WINDOWS
POMIRO_QT_WINDOWS=$(bash "$repo/scripts/build-qt-windows.sh" | tail -n 1)
[ -f "$POMIRO_QT_WINDOWS/.complete" ] || { echo "no Qt for Windows" >&2; exit 1; }

# Wine quietly: its own folder, no offer to install Mono or Gecko, none of its debugging chatter.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
if [ ! -d "$WINEPREFIX/drive_c" ]; then
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi

cd "$repo"
# The test command has built them already, and tests that release build meanwhile
# (POMIRO_RELEASE_BUILT): it is left alone then.
if [ -z "${POMIRO_RELEASE_BUILT:-}" ]; then
  if [ -f build-release/CMakeCache.txt ]; then
    cmake build-release >/dev/null
  else
    cmake --preset release >/dev/null
  fi
  cmake --build build-release --target pomiro_render_art pomiro_stamp_chm e2e_control_place e2e_settle
fi
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"

# Wine draws the suites' windows on an X server of their own, under a window manager: without one
# Wine takes about two seconds to make each window active.
display_file=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 1 100); do grep -qx '[0-9]\+' "$display_file" && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$display_file")
openbox >/dev/null 2>&1 &
openbox=$!
trap 'kill $openbox $xvfb 2>/dev/null || true; /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -f "$display_file"' EXIT
# What was skipped (root-only steps, for anyone else) goes on the test command's last line.
log=$(mktemp)
status=0
ctest --test-dir build-windows --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || status=$?
if [ -n "${POMIRO_SKIPPED:-}" ]; then
  sed -n 's/^[[:space:]]*[0-9]\+ - \(.*\) (Skipped)$/\1 (windows build)/p' "$log" >>"$POMIRO_SKIPPED"
fi
rm -f "$log"
exit "$status"
