#!/bin/sh
# Side by side, in one run: GNU sed applying the dictionary's substitutions to a large script,
# and the workbench's translations of the same script (plain, rich, direct).
#
#   bench/workbench/compare_translation_with_sed.sh [BUILD_DIR] [WORK_DIR]
#
# BUILD_DIR defaults to build (it must hold bench/translation_workload, bench/translate_files
# and bench/rtf_tool); WORK_DIR to a new temporary folder. Extra options for the workload
# (--bytes, --rows, --present, --seed) can be given in WORKLOAD_OPTIONS.
# Exits non-zero when an output differs from sed's or a time is out of its bound: the universal
# translation at most 1/20 of sed's time, the rich one at most 5 times the plain one.
set -eu

build=${1:-build}
work=${2:-$(mktemp -d)}
bench="$build/bench"
mkdir -p "$work"

# shellcheck disable=SC2086
"$bench/translation_workload" "$work" ${WORKLOAD_OPTIONS:-}
echo "workload: $(wc -c < "$work/script.txt") bytes of script, $(wc -l < "$work/EXTERNE.DICO") dictionary lines, in $work"

now_ms() { date +%s%3N; }

# sed works on bytes in the C locale: "I" folds ASCII letters only, as the workload's variants are.
start=$(now_ms)
LC_ALL=C sed -f "$work/universal.sed" "$work/script.txt" > "$work/sed_universal.txt"
sed_ms=$(( $(now_ms) - start ))
start=$(now_ms)
LC_ALL=C sed -f "$work/direct.sed" "$work/script.txt" > "$work/sed_direct.txt"
sed_direct_ms=$(( $(now_ms) - start ))

value() { sed -n "s/^$1: //p" "$2"; }

"$bench/translate_files" "$work/EXTERNE.DICO" "$work/script.txt" "$work/universal.txt" > "$work/plain.out"
"$bench/translate_files" --rich "$work/EXTERNE.DICO" "$work/script.rtf" "$work/universal.rtf" > "$work/rich.out"
"$bench/translate_files" --direct "$work/INTERNE.DICO" "$work/EXTERNE.DICO" "$work/script.txt" "$work/direct.txt" \
    > "$work/direct.out"
plain_ms=$(value ms "$work/plain.out")
rich_ms=$(value ms "$work/rich.out")
direct_ms=$(value ms "$work/direct.out")

# The rich result's text, one line per paragraph, against sed's lines without their CR.
"$bench/rtf_tool" text "$work/universal.rtf" > "$work/rich_text.txt" 2> /dev/null
tr -d '\r' < "$work/sed_universal.txt" > "$work/sed_universal_lf.txt"

status=0
check() {
    if cmp -s "$2" "$3"; then echo "same text as sed: $1"; else echo "DIFFERENT from sed: $1 ($2, $3)"; status=1; fi
}
echo "universal: count $(value count "$work/plain.out"), \"$(value title "$work/plain.out")\""
check "plain universal translation" "$work/universal.txt" "$work/sed_universal.txt"
check "rich universal translation" "$work/rich_text.txt" "$work/sed_universal_lf.txt"
echo "direct: count $(value count "$work/direct.out"), \"$(value title "$work/direct.out")\""
check "direct translation" "$work/direct.txt" "$work/sed_direct.txt"

echo "sed -f universal.sed: $sed_ms ms; sed -f direct.sed: $sed_direct_ms ms"
echo "universal translation: plain $plain_ms ms, rich $rich_ms ms; direct translation: $direct_ms ms"
plain=$(( plain_ms > 0 ? plain_ms : 1 ))
echo "sed / plain: $(( sed_ms / plain )) (at least 20 wanted); rich / plain: $(( (rich_ms * 10 / plain) / 10 )).$(( (rich_ms * 10 / plain) % 10 )) (at most 5 wanted)"
if [ $(( plain_ms * 20 )) -gt "$sed_ms" ]; then echo "TOO SLOW: the plain translation takes more than 1/20 of sed's time"; status=1; fi
if [ "$rich_ms" -gt $(( plain * 5 )) ]; then echo "TOO SLOW: rich mode takes more than 5 times plain mode"; status=1; fi
exit $status
