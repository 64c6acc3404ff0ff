#!/usr/bin/env bash
# The program, copied alone into an empty folder, starts on a virtual display, shows its
# window with its title and closes on Ctrl+Q.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/orvanto"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  cd "$1"
  ./orvanto &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "Orvanto :" 2>/dev/null | head -1 2>/dev/null || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
  name=$(xdotool getwindowname "$window")
  [ "$name" = "Orvanto : ***{:- 19.1.1" ] || { echo "unexpected title: $name"; kill $pid; exit 1; }
  sleep 1
  xdotool mousemove --window "$window" 400 300 || true
  xdotool windowfocus --sync "$window" || true
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "Ctrl+Q did not close the window"; kill $pid; exit 1; fi
  wait $pid
' _ "$work"
echo "window shown and closed"
