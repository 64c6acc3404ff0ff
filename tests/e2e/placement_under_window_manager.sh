#!/usr/bin/env bash
# Under a window manager (openbox) the frame comes round the window. The first start must show
# the designed inside (876 x 607 with the menu bar), not shrink it by the frame; a close and a
# start must keep the frame where it was; and a stored width below what the layout needs must
# stay in the settings as it was written until the user moves the window.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  command -v openbox >/dev/null || { echo "openbox is not installed"; exit 77; }
  program=$(realpath "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$program" "$work/orvanto"
  xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$work"
  exit
fi

cd "$2"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pid=""
window=""
start() {
  ./orvanto >/dev/null 2>&1 &
  pid=$!
  window=""
  # A loaded machine (or a sanitizer build) can take many seconds to show the window.
  for _ in $(seq 300); do
    window=$(xdotool search --pid "$pid" --onlyvisible --name "Orvanto :" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "no window appeared"; kill "$pid"; exit 1; }
  sleep 1.5
}
quit() {
  xdotool windowfocus --sync "$window" || true
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "Ctrl+Q did not close the window"; kill "$pid"; exit 1; fi
  wait "$pid" || true
}
# The inside of the window: left top width height.
inside() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
placement() { sed -n 's/^Form1=//p' orvanto.INI | tr -d '\r'; }

start
read -r x y width height <<<"$(inside)"
[ "$width $height" = "876 607" ] || fail "first start's inside: ${width}x${height}"
quit
first=$(placement)
[ -n "$first" ] || fail "no placement saved"

start
[ "$(inside)" = "$x $y $width $height" ] || fail "second start's inside: $(inside), first: $x $y $width $height"
quit
[ "$(placement)" = "$first" ] || fail "placement after the second start: $(placement), first: $first"

sed -i 's/^Form1=.*/Form1=100:80:300:200\r/' orvanto.INI
start
read -r _ _ narrow _ <<<"$(inside)"
[ "$narrow" -gt 300 ] || fail "a window narrower than its layout: $narrow"
quit
[ "$(placement)" = "100:80:300:200" ] || fail "a placement the window could not take whole became $(placement)"

start
xdotool windowmove "$window" 150 60
sleep 0.7
quit
case "$(placement)" in
  100:80:300:200) fail "the move was not saved" ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "placement kept under a window manager"
