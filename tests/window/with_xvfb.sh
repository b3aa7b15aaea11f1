#!/usr/bin/env bash
# Runs a command where it can open a window: on the display there is, else on a virtual one (Xvfb)
# started for it and stopped after. Exits 77 (the test is skipped) when neither is there.
set -u
if [ -n "${DISPLAY:-}" ] && command -v xdpyinfo >/dev/null 2>&1 && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "no display and no Xvfb: the window test is skipped" >&2
  exit 77
fi
# Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
# -noreset: by default the server resets when its last client leaves, and a test's window that
# connects during the reset is refused ("x11 not available"); a busy machine makes that likely.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$fifo"' EXIT
display=""
read -r -t 20 display <"$fifo" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start: the window test is skipped" >&2
  exit 77
fi
DISPLAY=":$display" "$@"
