#!/usr/bin/env bash
# Runs the engine, document, settings, render and calculator checks and a few command-line
# round trips under comma-decimal locales: every number the program reads or writes must
# come out the same as under C, whatever LC_ALL says. The locales are generated into a
# temporary LOCPATH, so nothing on the machine changes.
#
# usage: run_under_locales.sh CLI DOCUMENT_DIR TEST_PROGRAM...
set -euo pipefail
cli=$1
documents=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LOCPATH=$work/locales
mkdir -p "$LOCPATH"
locales=(de_DE.UTF-8 fr_FR.UTF-8 ru_RU.UTF-8)
for l in "${locales[@]}"; do
    localedef -i "${l%.UTF-8}" -f UTF-8 "$LOCPATH/$l" >/dev/null 2>&1 || true
    [ -d "$LOCPATH/$l" ] || { echo "cannot generate the locale $l (Debian package 'locales')"; exit 1; }
done
# A comma-decimal locale that loads must print 1,5: otherwise this run checks nothing.
[ "$(LC_ALL=de_DE.UTF-8 /usr/bin/printf '%.1f' 1.5 2>/dev/null)" = "1,5" ] || {
    echo "the generated de_DE.UTF-8 locale does not load"
    exit 1
}

export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
failed=0
fail() {
    echo "FAIL [$1] $2"
    failed=1
}

# What the command-line tool writes under C is what it must write under every locale.
outputs() {
    local dir=$1
    mkdir -p "$dir"
    "$cli" eval '1.5*x' 1 2.5e-3 >"$dir/eval.txt"
    "$cli" calc y 'x^2' 1.5 >"$dir/calc.txt"
    "$cli" calc integral 'sin[x]' 0 0.5 >>"$dir/calc.txt"
    "$cli" settings >"$dir/settings.txt"
    "$cli" convert "$documents/all_kinds.krx" "$dir/from_markup.kr" >/dev/null
    "$cli" convert "$documents/all_kinds.krx" "$dir/from_markup.krx" >/dev/null
    "$cli" convert "$documents/all_kinds.kr" "$dir/from_plain.krx" >/dev/null
    "$cli" convert "$documents/module.krmx" "$dir/module.krm" >/dev/null
    "$cli" convert "$documents/module.krm" "$dir/module.krmx" >/dev/null
    "$cli" render "$documents/all_kinds.krx" -o "$dir/picture.svg" --size 400x300 --centre 0.5,-0.25 \
        --scale 1.5
}

LC_ALL=C outputs "$work/C"
[ "$(cat "$work/C/eval.txt")" = $'1.5\n0.0037499999999999999' ] || fail C "eval gives $(cat "$work/C/eval.txt")"

for l in "${locales[@]}"; do
    LC_ALL=$l outputs "$work/$l" || fail "$l" "a command failed"
    diff -r "$work/C" "$work/$l" >/dev/null || fail "$l" "output differs from C: $(diff -r "$work/C" "$work/$l" | head -n 5)"
    for t in "$@"; do
        LC_ALL=$l "$t" >"$work/log" 2>&1 || { fail "$l" "$(basename "$t")"; tail -n 20 "$work/log"; }
    done
done
[ $failed = 0 ] && echo "every check passed under C and ${locales[*]}"
exit $failed
