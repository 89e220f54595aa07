#!/usr/bin/env bash
# The installer under Wine, in a Windows of its own (a fresh Wine prefix, Japanese) on an X server
# of its own:
#   installer.sh SETUP TREE VERSION
# SETUP is pomiro-checker-setup.exe, TREE the install tree it was made from (the build folder's
# windows/installer-tree), VERSION the version it must register. Two rounds:
#  1. An installation that cannot make its data folder stops with status 2 and writes nothing.
#     A silent installation into a folder of the user's choice (/D=): every file of the tree, the
#     same bytes, and the uninstaller; the shortcut in the start menu of all users; the entry in
#     "Programs and Features". The installed program starts from a folder of its own and from the
#     shortcut, and each time makes its data file in the folder it was started in (the shortcut's:
#     the data folder in Documents). While it runs, neither the uninstaller nor the installer may
#     touch it: both stop with status 2. Then the silent uninstallation takes everything it
#     installed away, and leaves a file a user put in the program's folder, and the data.
#  2. A silent installation into the default folder, over the data folder of round 1 (its data
#     stays untouched), taken away again through the entry's QuietUninstallString once the user has
#     deleted the data file: this time nothing at all is left, not even the empty data folder.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"

setup=${1:?the installer pomiro-checker-setup.exe}
tree=${2:?the install tree the installer was made from}
version=${3:?the version the installer registers}
[ -f "$setup" ] || e2e_fail "no installer $setup (the target pomiro_installer makes it)"
[ -f "$tree/pomiro-checker.exe" ] || e2e_fail "no install tree in $tree (the target pomiro_installer stages it)"

wine=${POMIRO_WINE:-/usr/lib/wine/wine64}
[ -x "$wine" ] || e2e_fail "Wine is missing (scripts/install-deps.sh windows installs wine64)"
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver) || e2e_fail "wineserver is missing beside $wine"

# Windows in Japanese, as the program's users have it (code page 932); Wine takes it from the
# locale. Making the locale takes root; a shell that is running does not see a locale made after it
# started, so the test starts again.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
  [ -z "${POMIRO_LOCALE_MADE:-}" ] || e2e_fail "localedef made no ja_JP.UTF-8 locale"
  root_only "the ja_JP.UTF-8 locale is missing, and making it needs root" || exit 77
  localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  POMIRO_LOCALE_MADE=1 exec bash "$0" "$@"
fi
export LC_ALL=ja_JP.UTF-8
e2e_require iconv cmp

e2e_start_x
# Qt for Windows reads the variable too, and has no xcb platform.
unset QT_QPA_PLATFORM
e2e_workdir
# Wine links the prefix's Documents and Desktop to the home folder: a home of the test's own.
export HOME=$e2e_work/home WINEPREFIX=$e2e_work/prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset WINEPATH WINESERVER
mkdir "$HOME"
installer_cleanup() {
  [ ! -d "${WINEPREFIX:-}" ] || "$wineserver" -k 2>/dev/null || true
  e2e_cleanup
}
trap installer_cleanup EXIT

step_start=$SECONDS
step() { echo "$(date +%T) [$((SECONDS - step_start)) s] $*"; }

step "a fresh Wine prefix"
"$wine" wineboot --init >"$e2e_work/wineboot.log" 2>&1 || e2e_fail "wineboot failed: $(cat "$e2e_work/wineboot.log")"
"$wineserver" -w

# win_path_to_unix 'C:\x\y': where the prefix keeps it.
win_path_to_unix() {
  local path=${1#[Cc]:\\}
  echo "$WINEPREFIX/drive_c/${path//\\//}"
}

# The folders Windows itself names: the user's profile and the 64-bit Program Files.
places=$("$wine" cmd /c echo '%USERPROFILE%;%ProgramW6432%' | iconv -f CP932 -t UTF-8 | tr -d '\r')
profile=${places%%;*}
program_files=${places#*;}
[[ $profile == [Cc]:\\* && $program_files == [Cc]:\\* ]] || e2e_fail "Wine names no profile or Program Files: $places"
data_win="$profile\\Documents\\ぽみろチェッカー"
data_dir=$(win_path_to_unix "$data_win")
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽみろチェッカー.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\PomiroChecker'

# What must be there, whatever the tree holds.
required=(pomiro-checker.exe Uninstall.exe qt.conf RwHelp.chm
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll chm.dll
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
  plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll plugins/imageformats/qico.dll
  translations/qtbase_ja.qm fonts/ipag.ttf fonts/ipagp.ttf
  licenses/pomiro-checker.txt licenses/ipafont.txt licenses/qt.txt licenses/chmlib.txt
  licenses/gcc-runtime.txt licenses/mingw-w64.txt)

# The size "Programs and Features" shows, in KiB: each file of the tree rounded up, as NSIS counts.
expected_kib=0
while IFS= read -r -d '' file; do
  expected_kib=$((expected_kib + ($(stat -c %s "$file") + 1023) / 1024))
done < <(find "$tree" -type f -print0)

# registry: the entry's values into the array entry (name -> value); fails when there is none.
declare -A entry
registry() {
  local out line
  out=$("$wine" reg query "$key" 2>/dev/null | iconv -f CP932 -t UTF-8 | tr -d '\r') || return 1
  entry=()
  while IFS= read -r line; do
    if [[ $line =~ ^\ {4}([A-Za-z]+)\ {4}(REG_[A-Z_]+)\ {4}(.*)$ ]]; then
      entry[${BASH_REMATCH[1]}]=${BASH_REMATCH[3]}
    fi
  done <<<"$out"
  [ ${#entry[@]} -gt 0 ]
}

# check_installed FOLDER_WIN: the whole installation is in place in that folder.
check_installed() {
  local folder_win=$1 folder file
  folder=$(win_path_to_unix "$folder_win")
  for file in "${required[@]}"; do
    [ -f "$folder/$file" ] || e2e_fail "$file was not installed into $folder_win"
  done
  # Every file of the tree with the same bytes, and beside them only the uninstaller.
  diff <( (cd "$tree" && find . -type f && echo ./Uninstall.exe) | sort) \
       <(cd "$folder" && find . -type f | sort) >"$e2e_work/files.diff" \
    || e2e_fail "the installed files differ from the tree: $(cat "$e2e_work/files.diff")"
  while IFS= read -r -d '' file; do
    cmp -s "$tree/$file" "$folder/$file" || e2e_fail "$file was installed with other bytes"
  done < <(cd "$tree" && find . -type f -print0)
  [ -f "$shortcut" ] || e2e_fail "no shortcut ぽみろチェッカー in the start menu of all users"
  [ -d "$data_dir" ] || e2e_fail "no data folder $data_win"

  registry || e2e_fail "no entry $key in Programs and Features"
  local name expected
  declare -A want=(
    [DisplayName]="ぽみろチェッカー"
    [DisplayVersion]="$version"
    [Publisher]="ぽみろチェッカー開発チーム"
    [InstallLocation]="$folder_win"
    [UninstallString]="\"$folder_win\\Uninstall.exe\""
    [QuietUninstallString]="\"$folder_win\\Uninstall.exe\" /S"
    [DisplayIcon]="$folder_win\\pomiro-checker.exe,0"
    [DataFolder]="$data_win"
    [EstimatedSize]="$expected_kib"
  )
  for name in "${!want[@]}"; do
    expected=${want[$name]}
    local got=${entry[$name]:-}
    # A DWORD reads as hexadecimal.
    [[ $got != 0x* ]] || got=$((got))
    [ "$got" = "$expected" ] || e2e_fail "the entry's $name is \"$got\", not \"$expected\""
  done
}

# wait_for SECONDS WHAT COMMAND...: COMMAND succeeds within SECONDS, or the test fails with WHAT.
wait_for() {
  local seconds=$1 what=$2 i
  shift 2
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  e2e_fail "$what within $seconds s: $(cat "$e2e_work"/program*.log 2>/dev/null)"
}
main_window() { xdotool search --onlyvisible --name '^ぽみろチェッカー$' >/dev/null 2>&1; }
no_main_window() { ! main_window; }

# stop_wine: ends every Windows program of the prefix (the program has no unsaved work at start).
stop_wine() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  wait_for 10 "the main window did not go away" no_main_window
}

# ---- round 1 ----------------------------------------------------------------------------------
# The user's folder: Japanese, not the default one (a name with a blank cannot be given: Wine
# quotes such an argument, and the installer reads /D= from the raw command line).
folder_win='C:\アプリ\ぽみろチェッカー'
folder=$(win_path_to_unix "$folder_win")

step "a file where the data folder goes: the installation stops before writing anything"
echo "別のもの" >"$data_dir"
status=0
"$wine" "$setup" /S "/D=$folder_win" || status=$?
[ "$status" -eq 2 ] || e2e_fail "the installation without its data folder ended with status $status, not 2"
[ ! -e "$folder" ] || e2e_fail "the stopped installation wrote into $folder_win"
[ ! -e "$shortcut" ] || e2e_fail "the stopped installation made the shortcut"
! registry || e2e_fail "the stopped installation made the entry in Programs and Features"
rm "$data_dir"

step "silent installation into $folder_win"
status=0
"$wine" "$setup" /S "/D=$folder_win" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the silent installation ended with status $status"
check_installed "$folder_win"
[ ! -e "$data_dir/データ.txt" ] || e2e_fail "the installer made a data file"

step "the installed program, started from a folder of its own"
own="$e2e_work/own folder"
mkdir "$own"
(cd "$own" && exec "$wine" "$folder_win\\pomiro-checker.exe") >"$e2e_work/program-own.log" 2>&1 &
e2e_pids+=($!)
wait_for 60 "the main window ぽみろチェッカー did not appear" main_window
wait_for 30 "no data file データ.txt in the folder the program was started from" test -f "$own/データ.txt"
[ ! -e "$data_dir/データ.txt" ] || e2e_fail "the program started from another folder wrote into the data folder"
stop_wine

step "the program, started from its shortcut"
"$wine" start /unix "$shortcut" >"$e2e_work/program-shortcut.log" 2>&1 </dev/null \
  || e2e_fail "the shortcut did not start: $(cat "$e2e_work/program-shortcut.log")"
wait_for 60 "the main window ぽみろチェッカー did not appear from the shortcut" main_window
wait_for 30 "no data file データ.txt in the data folder $data_win (the shortcut's working folder)" \
  test -f "$data_dir/データ.txt"

step "while it runs, the uninstaller and the installer refuse"
# Each file's time: a refusal writes nothing at all (the installer stores no file times, so a file
# written again would carry the time of writing).
listing() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
for attempt in uninstall install; do
  status=0
  case $attempt in
    # _?= keeps the uninstaller from copying itself away, so that its status is the real one.
    uninstall) "$wine" "$folder/Uninstall.exe" /S "_?=$folder_win" || status=$? ;;
    install) "$wine" "$setup" /S "/D=$folder_win" || status=$? ;;
  esac
  [ "$status" -eq 2 ] || e2e_fail "the $attempt over the running program ended with status $status, not 2"
  [ "$(listing)" = "$before" ] || e2e_fail "the refused $attempt changed the program's folder"
  check_installed "$folder_win"
done
stop_wine

step "silent uninstallation"
# A file of the user's own in the program's folder.
echo "メモ" >"$folder/メモ.txt"
"$wine" "$folder/Uninstall.exe" /S || e2e_fail "the uninstaller did not start"
# It goes on from a copy of itself; done when Wine is.
"$wineserver" -w
[ -d "$folder" ] || e2e_fail "the uninstaller took away the program's folder, and the user's file in it"
left=$(cd "$folder" && find . -mindepth 1)
[ "$left" = "./メモ.txt" ] || e2e_fail "the uninstaller left in the program's folder: ${left//$'\n'/ }"
[ ! -e "$shortcut" ] || e2e_fail "the uninstaller left the shortcut"
! registry || e2e_fail "the uninstaller left the entry in Programs and Features"
[ -f "$data_dir/データ.txt" ] || e2e_fail "the uninstaller took the data file away"
[ -f "$own/データ.txt" ] || e2e_fail "the data file of the program's own folder went"

# ---- round 2 ----------------------------------------------------------------------------------
default_win="$program_files\\PomiroChecker"
step "silent installation into the default folder $default_win"
echo "貯金" | iconv -t CP932 >"$data_dir/データ.txt"
data_sum=$(cksum <"$data_dir/データ.txt")
status=0
"$wine" "$setup" /S || status=$?
[ "$status" -eq 0 ] || e2e_fail "the silent installation ended with status $status"
check_installed "$default_win"
[ "$(cksum <"$data_dir/データ.txt")" = "$data_sum" ] || e2e_fail "the installer changed the data file"

step "silent uninstallation through QuietUninstallString"
rm "$data_dir/データ.txt"
quiet=${entry[QuietUninstallString]}
[[ $quiet =~ ^\"([^\"]+)\"\ /S$ ]] || e2e_fail "QuietUninstallString \"$quiet\" is no quoted program and /S"
"$wine" "${BASH_REMATCH[1]}" /S || e2e_fail "the uninstaller did not start"
"$wineserver" -w
[ ! -e "$(win_path_to_unix "$default_win")" ] || e2e_fail "the uninstaller left $default_win"
[ ! -e "$data_dir" ] || e2e_fail "the uninstaller left the empty data folder"
[ ! -e "$shortcut" ] || e2e_fail "the uninstaller left the shortcut"
! registry || e2e_fail "the uninstaller left the entry in Programs and Features"

step "passed"
