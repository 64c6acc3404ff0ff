#!/usr/bin/env bash
# The program keeps its state from one run to the next. Started in an empty folder, it is
# changed through its window (a tick in a menu, both options, a dictionary value, a question,
# the external script, the scripts pane, the window's place and size) and closed with Ctrl+Q;
# the settings file and working files must hold those changes. Started again, it must show the
# window where it was, and its own close must write back exactly what the first run saved:
# whatever the second run failed to restore would come out different.
#
# The clicks aim at places in the window as its layout puts them in an 876 x 607 window at the
# top left of the screen: they are checked by what the first close wrote, so a layout that moved
# fails with the change that did not happen.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  program=$(realpath "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/program" "$work/first"
  cp "$program" "$work/program/orvanto"
  xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$work"
  exit
fi

first=$2/first
cd "$2/program"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pid=""
window=""
start() {
  ./orvanto >/dev/null 2>&1 &
  pid=$!
  find_window || { echo "no window appeared"; kill "$pid"; exit 1; }
  sleep 1
}
find_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "Orvanto :" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.2
  done
  return 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.3; }
keys() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
typed() { xdotool type --delay 20 "$1"; sleep 0.3; }
quit() {
  xdotool mousemove --window "$window" 300 450
  xdotool windowfocus --sync "$window" || true
  keys ctrl+q
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "Ctrl+Q did not close the window"; kill "$pid"; exit 1; fi
  wait "$pid" || true
}
setting() { sed -n "s/^$1=//p" orvanto.INI | tr -d '\r'; }

# ---- First run: change everything the configuration keeps ----------------------------------
start
xdotool windowfocus --sync "$window" || true
# Afficher > Toujours en avant. Changing the stay-on-top style shows the window anew.
click 105 10
keys Down Return
find_window
# Traduction Auto: a click greys it, a second one ticks it.
click 557 350
click 557 350
click 546 83    # Sauvegarde Auto: off
click 490 127   # value of <_AUTEUR> in the external dictionary
typed "Dupont"
keys Return
click 100 170 3 # Questions Universelles > Ajouter
keys Down Return
sleep 0.5
typed "nom"
keys Return
click 300 450   # the external script
typed "Bonjour le monde"
# The scripts pane grows by the splitter's handle, 60 pixels up.
xdotool mousemove --window "$window" 300 306 mousedown 1
sleep 0.2
xdotool mousemove --window "$window" 300 280
sleep 0.2
xdotool mousemove --window "$window" 300 246 mouseup 1
sleep 0.3
xdotool windowmove "$window" 40 30
xdotool windowsize "$window" 1000 700
sleep 0.5
quit

[ "$(setting Form1)" = "40:30:1000:700" ] || fail "placement saved: $(setting Form1)"
[ "$(setting chk_StayOnTop)" = "1" ] || fail "Toujours en avant saved: $(setting chk_StayOnTop)"
[ "$(setting AUTOTRAD)" = "1" ] || fail "Traduction Auto saved: $(setting AUTOTRAD)"
[ "$(setting AUTOSAVE)" = "0" ] || fail "Sauvegarde Auto saved: $(setting AUTOSAVE)"
pane=$(setting TEXTE)
[ "$pane" -gt 296 ] || fail "scripts pane height saved: $pane"
grep -q '^<_AUTEUR>=Dupont' Externe.DICO || fail "external dictionary: $(cat Externe.DICO)"
grep -q '^<NOM>' '~ORVANTO.DICU' || fail "question list: $(cat '~ORVANTO.DICU')"
grep -q 'Bonjour le monde' '~EXTERNE.TRAMEL' || fail "external script: $(cat '~EXTERNE.TRAMEL')"
[ "$failures" -eq 0 ] || exit 1

cp -p ./* "$first/"
rm "$first/orvanto"

# ---- Second run: comes back as it was left ---------------------------------------------------
start
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry" | grep -q "Position: 40,30" || fail "second run's place: $geometry"
echo "$geometry" | grep -q "Geometry: 1000x700" || fail "second run's size: $geometry"
quit

for file in "$first"/*; do
  name=$(basename "$file")
  cmp -s "$file" "$name" || fail "$name differs after the second run: $(diff <(tr -d '\r' <"$file") <(tr -d '\r' <"$name") | head -5)"
done
[ "$(ls | grep -vx orvanto)" = "$(ls "$first")" ] || fail "the second run wrote other files: $(ls)"

[ "$failures" -eq 0 ] || exit 1
echo "configuration kept from one run to the next"
