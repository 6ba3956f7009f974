#!/usr/bin/env bash
# Starts the real program on a virtual X display, adds y=sin[x] through the menu and the
# entry dialog with real key events, and checks that the screen then shows a curve in one
# colour across the drawing.
# Usage: xvfb_screenshot_test.sh CURVISTA CURVISTA_CLI SCREEN_PROBE [SCREENSHOT_DIR]
set -euo pipefail
program=$1 cli=$2 probe=$3
shots=${4:-}

if [ -z "${CURVISTA_IN_XVFB:-}" ]; then
  export CURVISTA_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data HOME=$work
unset AppData
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
# Stored defaults, so that no first-run options dialog and no file-type question appear.
"$cli" settings --reset >/dev/null
store=$XDG_CONFIG_HOME/VQSoft/Curvista/registry.txt
sed -i 's/"DontCheckFileAssoc" = dword:0/"DontCheckFileAssoc" = dword:1/' "$store"
grep -q '"DontCheckFileAssoc" = dword:1' "$store"

# Waits (up to about 20 s) until two screenshots in a row are the same, i.e. drawing ended.
settle() {
  local out=$1 previous=$work/previous.png
  "$probe" grab "$previous"
  for _ in $(seq 100); do
    sleep 0.2
    "$probe" grab "$out"
    cmp -s "$previous" "$out" && return 0
    cp "$out" "$previous"
  done
  echo "the screen did not settle" >&2
  return 1
}

"$program" &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Curvista$' | head -1)
xdotool windowfocus --sync "$window"
settle "$work/before.png"

xdotool key --clearmodifiers alt+u
xdotool key a
xdotool key 1
dialog=$(xdotool search --sync --onlyvisible --name '添加' | head -1)
xdotool windowfocus --sync "$dialog"
# Without a window manager nothing gives the expression box the keyboard focus: click it
# (it sits at the top of the first tab, right of its label).
xdotool mousemove --window "$dialog" 260 57 click 1
xdotool type --delay 20 'sin[x]'
# The curve's colour is drawn at random: read it from the dialog's colour label (lbColour,
# right of "线条颜色" on the first tab).
"$probe" grab "$work/dialog.png"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
colour=$("$probe" pixel "$work/dialog.png" $((X + 437)) $((Y + 141)))
xdotool key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '添加' >/dev/null 2>&1 || break
  sleep 0.1
done
settle "$work/after.png"

if [ -n "$shots" ]; then
  cp "$work/before.png" "$shots/xvfb-before.png"
  cp "$work/after.png" "$shots/xvfb-after.png"
  cp "$work/dialog.png" "$shots/xvfb-dialog.png"
fi
# The drawing: right of the function panel, below the toolbar, above the status bar (the
# window sits at 0,0 in its designed size, there being no window manager).
"$probe" curve "$work/before.png" "$work/after.png" "$colour" 245 62 955 650
