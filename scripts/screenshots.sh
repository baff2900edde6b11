#!/usr/bin/env bash
# Makes the README's pictures again: starts the program on a private X server
# with a window manager, opens a sample design that this script writes, opens
# each tool window through its menu key and takes a picture of it.
#   scripts/screenshots.sh            pictures into docs/pictures/
# Needs Xvfb, openbox, xdotool and ImageMagick (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/docs/pictures

need=()
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool##*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  ${SUDO:-$([ "$(id -u)" -eq 0 ] || echo sudo)} apt-get install -y -q --no-install-recommends "${need[@]}"
fi
[ -x build/src/orvanta ] || scripts/build.sh
convert=/usr/bin/convert # the real ImageMagick, whatever else is on the PATH

work=$(mktemp -d)
# The icon viewer shows its icons' paths: they lie in a folder of a plain
# name, made afresh for the pictures and removed after.
icons=/tmp/Icons
display=:$((90 + RANDOM % 400))
icons_made=
cleanup() {
  kill "${program_pid:-}" "${wm_pid:-}" "${x_pid:-}" 2>/dev/null || true
  rm -rf "$work"
  [ -z "$icons_made" ] || rm -rf "$icons"
}
trap cleanup EXIT
mkdir "$icons" || { echo "$icons is in the way: remove it and start again" >&2; exit 1; }
icons_made=1

# The sample design: a front picture, a tray card with a track list and an
# end-label strip, saved as a case project of the program's own format.
home=$work/home
design=$home/CaseProjects
mkdir -p "$design" "$out"
"$convert" -size 270x270 gradient:'#14213d-#fca311' -fill white -font DejaVu-Sans-Bold -pointsize 34 \
  -gravity center -annotate 0 $'Night\nDrive' "BMP3:$design/CasT_Sample.ovp"
"$convert" -size 263x301 gradient:'#fca311-#14213d' -fill white -font DejaVu-Sans -pointsize 16 \
  -gravity northwest -annotate +20+30 $'1  Headlights\n2  Empty Roads\n3  Neon Rain\n4  Last Exit\n5  Slow Dawn' \
  "BMP3:$design/CasB_Sample.ovp"
"$convert" -size 263x22 xc:'#14213d' "BMP3:$design/CasE_Sample.ovp"
# A few icons for the icon viewer, kept in an icon list file.
mkdir -p "$home/Iconlsts"
n=0
for shape in "circle 16,16 16,2" "rectangle 4,4 28,28" "polygon 16,2 30,30 2,30" "rectangle 2,10 30,22" "circle 16,16 10,2"; do
  for colour in '#e63946' '#457b9d' '#2a9d8f' '#f4a261' '#8338ec' '#ffbe0b'; do
    n=$((n + 1))
    "$convert" -size 32x32 xc:none -fill "$colour" -draw "$shape" "$icons/icon$n.ico"
    printf '"%s"\r\n' "$icons/icon$n.ico" >>"$home/Iconlsts/Sample.ovilst"
  done
done
sed -e 's/" Rock Disc "/" Night Drive "/' -e "s#@PICTURES@/Cas\(.\)_Disc#$design/Cas\1_Sample#" \
  tests/data/projects/Disc.QLN >"$design/Sample.QLN"

# The options item of the Preps menu shows once the options window has been
# opened one time, and the tip of the day can be switched off: the pictures
# take both as a user who knows the program has them.
printf '[CColors]\nsTips=0\n[LUO]\nOUL=1\n' >"$work/settings.ini"

export DISPLAY=$display ORVANTA_HOME=$home ORVANTA_SETTINGS=$work/settings.ini XDG_CONFIG_HOME=$work/config
export ORVANTA_PRINT_PDF=$work/prints
Xvfb "$display" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

visible() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort || true; }

# Waits until a window that was not there before shows and stays (a menu
# opened by the keys shows for a moment too), and prints its id.
new_window() {
  local before=$1
  for _ in $(seq 100); do
    local fresh
    fresh=$(comm -13 <(echo "$before") <(visible) | tail -1)
    if [ -n "$fresh" ]; then
      sleep 1.5
      visible | grep -qx "$fresh" && { echo "$fresh"; return; }
    fi
    sleep 0.1
  done
  echo "no new window appeared" >&2
  return 1
}

# Takes a picture of a window with its frame, small enough for the README.
picture() {
  import -frame -window "$1" "$work/raw.png"
  "$convert" "$work/raw.png" -colors 128 "PNG8:$out/$2.png"
  echo "$out/$2.png: $(stat -c %s "$out/$2.png") bytes"
}

before=$(visible)
build/src/orvanta "$design/Sample.QLN" >"$work/program.log" 2>&1 &
program_pid=$!
main=$(xdotool search --sync --onlyvisible --name '^Orvanta$' | head -1)
sleep 3
xdotool windowactivate --sync "$main"
picture "$main" main-window

# Opens a tool window with keys on the main window, pictures it and closes it.
tool() {
  local name=$1 keys=$2
  xdotool windowactivate --sync "$main"
  local before
  before=$(visible)
  # shellcheck disable=SC2086
  xdotool key --clearmodifiers $keys
  local window
  window=$(new_window "$before")
  picture "$window" "$name"
  xdotool windowactivate --sync "$window" key --clearmodifiers Escape || true
  sleep 0.5
  if visible | grep -qx "$window"; then
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 || true
    sleep 0.5
  fi
  if visible | grep -qx "$window"; then
    xdotool windowclose "$window" || true
    sleep 0.5
  fi
}

# The zoom window opens from the magnifier tool on a click into the front
# picture; closing it brings the main window back.
xdotool windowactivate --sync "$main"
before=$(visible)
xdotool mousemove --window "$main" 570 248 click 1 sleep 0.5 mousemove --window "$main" 400 200 click 1
zoom=$(new_window "$before")
picture "$zoom" zoom-window
xdotool windowactivate --sync "$zoom" key --clearmodifiers alt+F4
xdotool search --sync --onlyvisible --name '^Orvanta$' >/dev/null
sleep 1

tool print-preview "alt+r v"
tool font-viewer F12
# The icon list comes from its file through Icon/stamps > Load Icon List.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+i
sleep 0.3
before=$(visible)
xdotool key l
dialog=$(new_window "$before")
xdotool windowactivate --sync "$dialog" type --delay 5 "$home/Iconlsts/Sample.ovilst"
xdotool key Return
sleep 1
tool icon-viewer ctrl+a
tool picture-search ctrl+z
tool backup alt+BackSpace
tool options ctrl+l
