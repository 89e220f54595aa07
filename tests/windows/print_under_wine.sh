#!/usr/bin/env bash
# pomiro-checker.exe under Wine prints the declaration to Windows' default printer through Qt's
# QPrinter. Wine hands the page to CUPS, so a cups-pdf queue stands for the printer: the job must
# arrive as one page on the queue's own paper (Letter, not the A4 of a PDF saved), with the ten
# amounts on it. Wine's printer driver draws the letters as outlines, so the page is read by OCR
# (tesseract) rather than pdftotext.
#   print_under_wine.sh PROGRAM.exe
# Root only (a print queue is added); WINEPREFIX, WINEPATH, POMIRO_CONTROL_PLACE as for
# program_under_wine.sh.
source "$(dirname "$0")/../e2e/lib.sh"
program=$1
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || e2e_fail "wine64 is missing (scripts/install-deps.sh windows)"
: "${WINEPREFIX:?the Wine folder}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
e2e_require tesseract

# Wine's session takes the printers CUPS has when it starts: one the suites started must be gone.
/usr/lib/wine/wineserver -w
e2e_start_print_test
queue="pomiro_wine_$$"
source "$(dirname "$0")/../e2e/spooler.sh"
# The Linux print tests may run meanwhile and make their own queue CUPS's default: Windows' default
# printer is set in Wine's own settings instead, and only this queue's jobs count.
"$wine" reg add 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows' /v Device \
  /d "$queue,winspool,FILE:" /f >/dev/null 2>&1 || e2e_fail "Wine's default printer could not be set"
our_pdfs() {
  local id
  for id in $(lpstat -W completed -o "$queue" 2>/dev/null | awk '{print $1}' | sed 's/.*-//'); do
    find "$out_dir" -maxdepth 1 -name "*job_$id.pdf" -newer "$marker"
  done
}

e2e_settle() { sleep 0.5; } # Wine leaves the window manager's ping unanswered (program_under_wine.sh)
printf '"禁煙","\\500","\\3,500","\\15,000","\\91,250","\\182,500","\\547,500","\\912,500","\\1,825,000","\\3,650,000","\\5,475,000"\r\n' \
  | iconv -f UTF-8 -t CP932 >"$e2e_work/データ.txt"
(cd "$e2e_work" && exec "$wine" "$program") >"$e2e_work/program.log" 2>&1 &
e2e_pids+=($!)
e2e_program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ぽみろチェッカー$' | head -n 1) \
  || e2e_fail "the main window did not appear: $(cat "$e2e_work/program.log")"
e2e_use_window "$window"
sleep 1

e2e_click_control printButton
e2e_click_control declarationButton
arrived() { [ -n "$(our_pdfs)" ]; }
e2e_wait_until 60 "$e2e_program_pid" "$e2e_work/program.log" "the printed page at the queue" arrived
pdf=$(our_pdfs | head -n 1)
[ "$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')" = 1 ] || e2e_fail "not one page: $(pdfinfo "$pdf")"
pdfinfo "$pdf" | grep -q '^Page size:.*612 x 792' \
  || e2e_fail "not on the queue's Letter paper: $(pdfinfo "$pdf" | grep 'Page size')"
pdftoppm -r 150 -gray -png "$pdf" "$e2e_work/page"
read_page=$(tesseract "$e2e_work/page-1.png" - 2>/dev/null | tr -d ' ')
for amount in '¥500' '¥182,500' '¥1,825,000' '¥5,475,000'; do
  grep -qF "$amount" <<<"$read_page" || e2e_fail "$amount is not on the printed page: $read_page"
done
! xdotool search --onlyvisible --name '^印刷エラー$' >/dev/null 2>&1 || e2e_fail "a failure box after a good print"
kill "$e2e_program_pid" 2>/dev/null || true
echo "PASS"
