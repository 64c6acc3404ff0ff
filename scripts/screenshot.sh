#!/usr/bin/env bash
# Starts the program on a virtual display, saves a picture of its window and closes it with
# Ctrl+Q.   scripts/screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
program=$(realpath "$1")
output=$(realpath -m "$2")
title='Orvanto : ***{:- 19.1.1'

display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "Orvanto :" 2>/dev/null | head -1 2>/dev/null || true)
  [ -n "$window" ] && break
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "The window \"$title\" did not appear." >&2
  kill "$app_pid" 2>/dev/null || true
  exit 1
fi
sleep 1.5
import -window "$window" "$output"
echo "Screenshot: $output"

xdotool mousemove --window "$window" 400 300 2>/dev/null || true
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  kill "$app_pid"
fi
wait "$app_pid" 2>/dev/null || true
