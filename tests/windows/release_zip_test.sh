#!/usr/bin/env bash
# End-to-end runs of the Windows release zip under Wine, unpacked into a fresh Wine prefix, on an
# Xvfb of its own with SDL's dummy sound driver. Where the Linux build can say what is right (its
# log, its version text), the same run of the Linux build is the reference. CTRL_C is the fixture
# that presses Ctrl+C in a console (console_ctrl_c.exe, cross-built with the Windows tests).
# Usage: release_zip_test.sh ZIP LINUX_SHOW DATA_DIR CTRL_C
set -uo pipefail
zip="$(realpath "$1")"
linuxShow="$(realpath "$2")"
dataDir="$(realpath "$3")"
ctrlC="$(realpath "$4")"
title="moirafest 05 zizidi"
loadingTimeout=120

work="$(mktemp -d /tmp/zizidi-wine-test.XXXXXX)"
# Wine links the user's Downloads and other folders to the home folder: a home of the test's own.
export HOME="$work/home" && mkdir -p "$HOME/Downloads"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINELOADER=/usr/lib/wine/wine64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" SDL_AUDIODRIVER=dummy
# Wine takes its code page from the locale: only a UTF-8 one runs the show from a non-ASCII folder.
export LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
# shellcheck source=scripts/own_xvfb.sh
source "$(dirname "$0")/../../scripts/own_xvfb.sh"
cleanUp() {
  wineserver -k 2>/dev/null
  stopXvfb
  rm -rf "$work"
}
trap cleanUp EXIT

startXvfb "$work/xvfb.log" || exit 1
"$wine" wineboot -i >/dev/null 2>&1 && wineserver -w
# One server and its services for every run, kept up until the clean-up: a program that starts
# while the last one's server is shutting down fails at once ("failed to map the shared user
# data"). Started here, the services hold no run's output pipe.
wineserver -p
"$wine" wineboot >/dev/null 2>&1
# The Xvfb has no window manager: told so, Wine does not wait two seconds for one to take each
# window away when the show closes it.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
windowsHome="$WINEPREFIX/drive_c/users/$(id -un)"

failures=0
pass() { echo "ok    $1"; }
fail() { echo "FAIL  $1: $2"; failures=$((failures + 1)); }
expectEqual() {  # case, what, expected, actual
  if [ "$3" == "$4" ]; then pass "$1"; else fail "$1" "$2: expected [$3], got [$4]"; fi
}

unpack() {  # folder -> the release's own folder inside it
  mkdir -p "$1" && unzip -q "$zip" -d "$1" && echo "$1/$(basename "$zip" .zip)"
}

waitForLine() {  # file, line, seconds
  local deadline=$((SECONDS + $3))
  until grep -qxF "$2" "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

colourCount() { identify -format %k "$1" 2>/dev/null || echo 0; }

# A normal log without the music's open waits, whose number depends on the machine's speed.
withoutWaits() { grep -v '^FMOD: Stream is openning\.\.\. waiting' "$1"; }

escape() { xdotool keydown Escape && sleep 0.1 && xdotool keyup Escape; }

# showStoppedByEscape FOLDER COMMAND...: runs the command in the folder and ends it with Escape
# once its log (at $log) shows the music playing and the screen is grabbed; sets shown (the exit
# code) and shot (the screenshot).
shown=""
shot=""
showStoppedByEscape() {
  local folder="$1"; shift
  rm -f "$log"
  (cd "$folder" && exec "$@" >"$work/out" 2>"$work/err") &
  local pid=$!
  shot="$work/shot-$pid.png"
  if waitForLine "$log" "FMOD: Unpausing..." "$loadingTimeout"; then
    # Grabbed until the show's picture is up: a busy machine draws the first frames late.
    local deadline=$((SECONDS + 30))
    sleep 3
    until import -window root "$shot" 2>/dev/null && [ "$(colourCount "$shot")" -gt 16 ] ||
          [ $SECONDS -ge $deadline ]; do
      sleep 0.5
    done
    escape
  fi
  # A run still going 30 s on is ended. No watchdog subshell: one killed as soon as it was forked
  # would run this script's clean-up.
  local deadline=$((SECONDS + 30))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid"
  shown=$?
}

# The Linux build's log of the same run, from a folder holding the data.
linuxFolder="$work/linux" && mkdir -p "$linuxFolder" && cp -r "$dataDir" "$linuxFolder/data"
log="$linuxFolder/demo.log"
showStoppedByEscape "$linuxFolder" "$linuxShow"
[ "$shown" = 0 ] || fail "linux reference" "the Linux build's run ended with $shown"
linuxLog="$work/linux.log" && withoutWaits "$linuxFolder/demo.log" >"$linuxLog"

# From its own folder in Downloads, the way a viewer starts it.
release="$(unpack "$windowsHome/Downloads")"
# Its release text is the Windows one: code page 437 (the shade band's bytes), CR LF, a double-click.
nfo="$release/zizidi.nfo"
if [ "$(grep -c $'\r$' "$nfo")" = "$(wc -l <"$nfo")" ] && grep -q "double-click zizidi.exe" "$nfo" &&
   grep -q $'\xb0\xb1\xb2\xdb' "$nfo"; then
  pass "the release text is Windows'"
else
  fail "the release text is Windows'" "$(file "$nfo")"
fi
# Console text from a Windows program ends its lines with CR LF.
expectEqual "--version" "output" "$("$linuxShow" --version)" \
  "$(cd "$release" && "$wine" zizidi.exe --version | tr -d '\r')"

(cd "$release" && "$wine" zizidi.exe --frobnicate >/dev/null 2>"$work/err")
expectEqual "bad option exits 2" "exit code" 2 "$?"
grep -q -- "--frobnicate" "$work/err" || fail "bad option names itself" "$(cat "$work/err")"

log="$release/demo.log"
showStoppedByEscape "$release" "$wine" zizidi.exe
expectEqual "Escape mid-show from its folder" "exit code" 0 "$shown"
expectEqual "its log is the Linux build's" "log" "$(cat "$linuxLog")" "$(withoutWaits "$log")"
colours="$(colourCount "$shot")"
if [ "$colours" -gt 16 ]; then
  pass "the screen shows the picture ($colours colours)"
else
  fail "the screen shows the picture" "$colours colours in $shot"
fi
[ -n "${ZIZIDI_KEEP_SHOT:-}" ] && cp "$shot" "$ZIZIDI_KEEP_SHOT"

# From another folder, which has no data: the log goes to %LOCALAPPDATA%\zizidi.
mkdir -p "$work/elsewhere"
log="$windowsHome/AppData/Local/zizidi/demo.log"
showStoppedByEscape "$work/elsewhere" "$wine" "$release/zizidi.exe" --window
expectEqual "started from another folder" "exit code" 0 "$shown"
if [ -s "$log" ]; then
  pass "its log is in %LOCALAPPDATA%\\zizidi"
else
  fail "log in %LOCALAPPDATA%" "none"
fi

# From a folder whose "data" is empty (a shortcut's "Start in", say): the data beside the program
# is read instead, and the log goes to %LOCALAPPDATA%\zizidi.
mkdir -p "$work/empty data/data"
rm -f "$log"
showStoppedByEscape "$work/empty data" "$wine" "$release/zizidi.exe" --window
expectEqual "started from a folder with an empty data folder" "exit code" 0 "$shown"
expectEqual "its log is the Linux build's, in %LOCALAPPDATA%\\zizidi" "log" "$(cat "$linuxLog")" \
  "$(withoutWaits "$log")"
if [ -e "$work/empty data/demo.log" ]; then fail "no log beside the empty data folder" "one"
else pass "no log beside the empty data folder"; fi

# Missing music: the same ending as on Linux, exit code and reason in the log. Its folder's data
# is then not the show's: the data beside the program (the same folder's) is read and reported,
# and the log goes to %LOCALAPPDATA%\zizidi.
broken="$(unpack "$work/broken")" && rm "$broken/data/zelk-zizidi.ogg"
rm -f "$log"
(cd "$broken" && timeout 120 "$wine" zizidi.exe >/dev/null 2>&1)
expectEqual "missing music exits 1" "exit code" 1 "$?"
rm "$linuxFolder/data/zelk-zizidi.ogg"
(cd "$linuxFolder" && timeout 120 "$linuxShow" >/dev/null 2>&1)
expectEqual "missing music's log is the Linux build's" "log" \
  "$(withoutWaits "$linuxFolder/demo.log")" "$(withoutWaits "$log")"

# A folder with spaces and non-ASCII letters: the whole show, which ends by itself.
odd="$(unpack "$work/Démo Fête — ñø ü")"
echo "running the whole show (107 s) from a folder with spaces and non-ASCII letters"
(cd "$odd" && timeout 300 "$wine" zizidi.exe --window >/dev/null 2>&1)
expectEqual "whole show from a folder with spaces and non-ASCII letters ends by itself" \
  "exit code" 0 "$?"
if grep -qxF "FMOD: Unpausing..." "$odd/demo.log"; then
  pass "its log is complete"
else
  fail "its log is complete" "$(cat "$odd/demo.log" 2>/dev/null)"
fi

# zizidi.com, the face for a command prompt, answers the texts itself, exit code included...
for row in "--version|0|zizidi " "/?|0|Usage: zizidi " "--frobnicate|2|zizidi: unrecognized option '--frobnicate'"; do
  IFS='|' read -r argument code firstLine <<<"$row"
  (cd "$release" && "$wine" zizidi.com "$argument" >"$work/out" 2>&1)
  expectEqual "zizidi.com $argument" "exit code and first line" "$code $firstLine" \
    "$? $(head -1 "$work/out" | tr -d '\r' | cut -c1-${#firstLine})"
done
# ...and otherwise runs zizidi.exe with the same arguments from a folder with spaces and non-ASCII
# letters, waiting for it and returning its code (a monitor that is not there: 2, said by the show).
(cd "$odd" && "$wine" zizidi.com --monitor 9 >"$work/out" 2>&1)
expectEqual "zizidi.com passes its arguments to zizidi.exe and returns its exit code" "exit code" 2 "$?"
if grep -q "there is no monitor 9" "$work/out"; then
  pass "zizidi.exe's own answer reaches the console"
else
  fail "zizidi.exe's own answer reaches the console" "$(cat "$work/out")"
fi

# Ctrl+C in Wine's console, pressed by the fixture mid-show: the show ends as after Escape within
# a second with Windows' code for it, and zizidi.com returns only once the show has ended.
log="$release/demo.log"
rm -f "$log" "$work/go" "$work/ctrl_c"
(cd "$release" && exec "$wine" wineconsole "$ctrlC" "Z:$work/ctrl_c" "Z:$work/go" \
   "zizidi.com --window" >/dev/null 2>&1) &
waitForLine "$log" "FMOD: Unpausing..." "$loadingTimeout" && sleep 1 && touch "$work/go"
deadline=$((SECONDS + 60))
until [ -s "$work/ctrl_c" ] || [ $SECONDS -ge $deadline ]; do sleep 0.2; done
read -r state code _ ms _ _ show <<<"$(tr -d '\r' <"$work/ctrl_c" 2>/dev/null)"
expectEqual "Ctrl+C in the console ends the show" "how it ended" "exit 0xC000013A gone" \
  "${state:-} ${code:-} ${show:-}"
if [ "${ms:-99999}" -lt 1000 ]; then
  pass "within a second (${ms} ms)"
else
  fail "within a second" "$(cat "$work/ctrl_c" 2>/dev/null)"
fi

# The window destroyed by another X client: the Linux show's line in the log and on stderr, exit 1.
# Wine 8 tells the show, which writes its line. Wine 10's X11 driver meets the vanished window in
# a request of its own first, and Xlib's error handler ends the process with exit code 1 before
# the show can know; there the check takes Xlib's report instead and says so.
wineMajor=$("$wine" --version 2>/dev/null | sed -nE 's/^wine-([0-9]+).*/\1/p')
rm -f "$log"
(cd "$release" && exec "$wine" zizidi.exe --window >/dev/null 2>"$work/err") &
showPid=$!
waitForLine "$log" "FMOD: Unpausing..." "$loadingTimeout" && sleep 1 &&
  xdotool search --name "$title" windowclose >/dev/null 2>&1
deadline=$((SECONDS + 30))
while kill -0 "$showPid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
kill "$showPid" 2>/dev/null
wait "$showPid"
expectEqual "the window destroyed by another X client" "exit code" 1 "$?"
lostLine="Error: the display was lost (the window was destroyed)"
if [ "$(tail -1 "$log" 2>/dev/null)" != "$lostLine" ] && [ "${wineMajor:-0}" -ge 10 ] &&
   grep -q "Current serial number in output stream" "$work/err"; then
  pass "Wine $wineMajor: Xlib's error handler ended the show before its line (its report on stderr)"
else
  expectEqual "its line in the log and on stderr (Wine ${wineMajor:-?})" "lines" \
    "$lostLine $lostLine" "$(tail -1 "$log" 2>/dev/null) $(tr -d '\r' <"$work/err" | tail -1)"
fi

[ "$failures" -eq 0 ] && echo "all passed" || echo "$failures failed"
[ "$failures" -eq 0 ]
