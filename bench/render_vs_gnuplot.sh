#!/usr/bin/env bash
# Whole-process comparison: curvista-cli render of the 20 explicit functions of
# data/explicit20.krx against gnuplot (pngcairo) drawing the same functions with the same
# sample count to a PNG of the same size, both timed by one hyperfine run.
# Usage: bench/render_vs_gnuplot.sh [BUILD_DIR]   (default: build)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
cli="$(cd "$build" && pwd)/src/cli/curvista-cli"
[ -x "$cli" ] || { echo "render_vs_gnuplot: no curvista-cli in $build" >&2; exit 1; }
command -v gnuplot >/dev/null || { echo "render_vs_gnuplot: gnuplot is not installed" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "render_vs_gnuplot: hyperfine is not installed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A clean user: no stored settings, no startup module.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

hyperfine --warmup 3 --runs 30 --export-markdown "$work/table.md" \
    --command-name curvista-cli \
    "'$cli' render '$here/data/explicit20.krx' -o '$work/curvista.png' --size 1920x1080 --defaults" \
    --command-name gnuplot \
    "gnuplot -e \"outfile='$work/gnuplot.png'\" '$here/data/explicit20.gp'"
echo
cat "$work/table.md"
file "$work/curvista.png" "$work/gnuplot.png"
