# shellcheck shell=bash
# Sourced by the scripts that run programs on an X server of their own: startXvfb and stopXvfb.

xvfbPid=""
# startXvfb LOG_FILE: starts an 800x600 Xvfb, waits until it is ready and exports its DISPLAY;
# the server's output goes to LOG_FILE, which is shown if it does not start.
startXvfb() {
  local log="$1" displayFile display
  # The server picks a free display and writes its number once it is ready: in a chroot or a
  # container the files in /tmp cannot tell which numbers other servers hold.
  displayFile=$(mktemp)
  # -noreset: a program that closes the last connection must not race the server's reset.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$displayFile" >"$log" 2>&1 &
  xvfbPid=$!
  # Waited for by the clock, which a busy machine does not stretch as it does a count of naps.
  local deadline=$((SECONDS + 30))
  until [ -s "$displayFile" ] || ! kill -0 "$xvfbPid" 2>/dev/null || [ $SECONDS -ge $deadline ]; do
    sleep 0.1
  done
  display=$(tr -d '\n' <"$displayFile")
  rm -f "$displayFile"
  if [ -z "$display" ]; then
    echo "Xvfb did not start; its output ($log):" >&2
    cat "$log" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

# stopXvfb: ends the server startXvfb started, if any, and waits for it.
stopXvfb() {
  if [ -n "$xvfbPid" ]; then
    kill "$xvfbPid" 2>/dev/null || true
    wait "$xvfbPid" 2>/dev/null || true
    xvfbPid=""
  fi
}
