#!/usr/bin/env bash
# pomiro-checker.exe under Wine, as a user starts it, from a folder with a Japanese name: type a
# name and 500 yen a day, save, and find the ten amounts in the data file as CP932, written through
# Windows' own code page; open the help file from that folder (chmlib takes the folder's short
# name); then start it again on a data file of two entries and delete the first, which leaves the
# second byte for byte: the program read the CP932 file and wrote it back; 終了 ends it.
#   program_under_wine.sh PROGRAM.exe
# Needs Wine (wine64) and the tools the Linux end-to-end runs use (POMIRO_CONTROL_PLACE,
# POMIRO_SETTLE); WINEPREFIX is the Wine folder to use, WINEPATH where Qt's libraries are.
# POMIRO_SHOTS=FOLDER keeps a screenshot of the main window there.
source "$(dirname "$0")/../e2e/lib.sh"
program=$1
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || e2e_fail "wine64 is missing (scripts/install-deps.sh windows)"
: "${WINEPREFIX:?the Wine folder}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Wine's session (its server and desktop process) takes the display of the program that starts it;
# one the suites started without a display must have ended first (the test runs alone).
/usr/lib/wine/wineserver -w
e2e_start_x
e2e_workdir
folder="$e2e_work/ぽみろ帳"
mkdir "$folder"
cp "$(dirname "$program")/RwHelp.chm" "$folder/"

# Wine leaves the window manager's ping unanswered, so e2e_settle cannot ask when a click has been
# handled. Wine handles clicks and keys in the order they were sent, and every result is waited for
# where it shows (a message box, the data file); a pause lets each control take its click.
e2e_settle() { sleep 0.5; }

# e2e_start_wine: starts the program in the working folder under Wine and waits for its window.
e2e_start_wine() {
  (cd "$folder" && exec "$wine" "$program") >"$e2e_work/program.log" 2>&1 &
  e2e_pids+=($!)
  e2e_program_pid=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ぽみろチェッカー$' | head -n 1) \
    || e2e_fail "the main window did not appear: $(cat "$e2e_work/program.log")"
  e2e_use_window "$window"
  sleep 1
}

# e2e_stop_wine: ends the program (and only it: the suites may share the Wine folder).
e2e_stop_wine() {
  kill "$e2e_program_pid" 2>/dev/null || true
  wait "$e2e_program_pid" 2>/dev/null || true
}
trap 'e2e_stop_wine; e2e_cleanup' EXIT

cp932() { printf '%s' "$1" | iconv -f UTF-8 -t CP932 | xxd -p | tr -d '\n'; }

# Wine reads the keyboard map when it starts: the name's characters get keys of their own first.
e2e_map_keysyms U7981 U7159
e2e_start_wine
[ -f "$folder/データ.txt" ] || e2e_fail "the data file was not created"

e2e_click_control nameBox
e2e_type "禁煙"
e2e_click_control dayField
e2e_type "500"
e2e_key Return
e2e_settle
[ -z "${POMIRO_SHOTS:-}" ] || import -window "$e2e_window" "$POMIRO_SHOTS/windows-main-window.png"

e2e_click_control saveButton
e2e_answer "新規登録"
expected=$(cp932 $'"禁煙","\\500","\\3,500","\\15,000","\\91,250","\\182,500","\\547,500","\\912,500","\\1,825,000","\\3,650,000","\\5,475,000"\r\n')
holds() { [ "$(xxd -p "$folder/データ.txt" | tr -d '\n')" = "$1" ]; }
e2e_wait_until 15 "$e2e_program_pid" "$e2e_work/program.log" \
  "the saved entry in the data file ($(xxd -p "$folder/データ.txt" | tr -d '\n'))" holds "$expected"

e2e_click_control helpButton
e2e_wait_window "ぽみろチェッカーへようこそ - ぽみろチェッカー ヘルプ" >/dev/null \
  || e2e_fail "the help did not open: $(cat "$e2e_work/program.log")"
e2e_stop_wine

# Two entries written as a Windows program of old would: CP932, CRLF, one with a character only
# code page 932 has (the circled digit, an NEC special character).
first=$'"コーヒー①","\\300","\\2,100","\\9,000","\\54,750","\\109,500","\\328,500","\\547,500","\\1,095,000","\\2,190,000","\\3,285,000"\r\n'
second=$'"タバコ","\\600","\\4,200","\\18,000","\\109,500","\\219,000","\\657,000","\\1,095,000","\\2,190,000","\\4,380,000","\\6,570,000"\r\n'
printf '%s%s' "$first" "$second" | iconv -f UTF-8 -t CP932 >"$folder/データ.txt"
e2e_start_wine
e2e_click_control deleteButton
e2e_answer "削除確認"
e2e_answer "削除"
e2e_wait_until 15 "$e2e_program_pid" "$e2e_work/program.log" \
  "the second entry alone in the data file" holds "$(cp932 "$second")"

# 終了 ends the program: its windows close and the process leaves.
e2e_click_control endButton
gone() { ! kill -0 "$e2e_program_pid" 2>/dev/null; }
e2e_wait_until 15 "$e2e_program_pid" "$e2e_work/program.log" "the program ended by 終了" gone
echo "PASS"
