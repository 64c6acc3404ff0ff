#!/usr/bin/env bash
# Text that a run did not load is not lost to its close. The program is started in a folder
# without settings (a copied or renamed program) that holds an external dictionary and the
# internal script's working copy from an earlier run: the start loads neither (it looks for
# ~EXTERNE.DICO, and never reloads the internal script), and the close writes both. Each must
# then lie beside its file as NAME.bak, byte for byte.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  program=$(realpath "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/program"
  cp "$program" "$work/program/orvanto"
  xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$work/program"
  exit
fi

cd "$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

{
  printf '<_AUTEUR>=Dupont\r\n'
  for i in $(seq 2000); do printf '<CLE_%d>=\xa3[SG : valeur %d]#\r\n' "$i" "$i"; done
} > Externe.DICO
printf 'Texte du script interne\r\nsur deux lignes' > '~INTERNE.TRAMEL'
cp Externe.DICO Externe.DICO.before
cp '~INTERNE.TRAMEL' internal.before

./orvanto >/dev/null 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "Orvanto :" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window appeared"; kill "$pid"; exit 1; }
sleep 1
xdotool windowfocus --sync "$window" || true
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "Ctrl+Q did not close the window"; kill "$pid"; exit 1; fi
wait "$pid" || true

cmp -s Externe.DICO.before Externe.DICO.bak || fail "the external dictionary was not kept: $(ls)"
cmp -s internal.before '~INTERNE.TRAMEL.bak' || fail "the internal script's text was not kept: $(ls)"
[ "$(wc -c < Externe.DICO)" -lt "$(wc -c < Externe.DICO.before)" ] || fail "the close did not write Externe.DICO"

[ "$failures" -eq 0 ] || exit 1
echo "the files of an earlier run survive a start and a close"
