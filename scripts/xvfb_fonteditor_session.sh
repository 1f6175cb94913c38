#!/bin/bash
# A font editor session under Xvfb, played with xdotool as a user would, with
# screenshots in OUT: a project for the "Quenta - Urbano", the font editor
# opened from the list's menu, "Ú" of the 8x5 font drawn anew (its accent
# row cleared, a bar across its top row), saved; then "GRAJAÚ" typed in the
# 8x5 font on the side panel, stored, and the project saved with "Salvar no
# HD"; letreiro-cli render then draws the stored sign into OUT/render.txt
# and letreiro-cli fonts the saved glyph into OUT/font-after.txt. The build's
# font file is put back as it was at the end.
#   xvfb-run -a -s "-screen 0 1024x768x24" scripts/xvfb_fonteditor_session.sh build OUT
set -u
build="$(cd "$1" && pwd)"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
rm -f "$out/fontes.ov1"
cd "$build/bin"
cp -f FONTES17.INI "$out/FONTES17.before.INI" 2>/dev/null
./letreiro 2>/dev/null &
pid=$!
shot() { import -window root "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.4; }
sleep 4
click 270 215      # "Quenta - Urbano"
sleep 1
click 668 91       # front
click 231 104      # side
click 714 503      # "Avançar"
sleep 3
xdotool mousemove 300 388 click 3   # the list's menu
sleep 1
shot 1-list-menu
click 376 488                       # "Editor de Fontes"
sleep 2
shot 2-font-editor
click 343 347                       # "Ú" in the characters (8x5 is shown first)
sleep 1
click 794 453                       # "Restaurar original": the built-in "Ú" to start from
sleep 1
# Drags over the two top rows of the glyph's five columns: the first LED
# of a drag decides lit or dark, the others follow.
for y in 74 98; do
  xdotool mousemove 734 "$y" mousedown 1
  for x in 758 782 806 830; do xdotool mousemove "$x" "$y"; sleep 0.1; done
  xdotool mouseup 1
  sleep 0.5
done
sleep 1
shot 3-drawn
click 805 634                       # "Salvar"
sleep 1
shot 4-saved
click 889 634                       # "Fechar"
sleep 1
# Without a window manager nobody gives the keyboard back to the main window.
xdotool windowfocus "$(xdotool search --onlyvisible --name "Orvane" | head -1)"
sleep 0.5
click 560 245                       # the side panel
click 553 82; click 553 82          # its font down to 8x5
click 560 245                       # back into its text
type_text "GRAJA"
# xdotool types a capital the keyboard map lacks as its small letter: the
# capital's key with Shift instead.
xdotool key shift+Uacute
sleep 1
shot 5-typed
click 364 347                       # "Salvar Destino"
sleep 1
click 284 525                       # "Salvar no HD"
sleep 2
xdotool key ctrl+a; type_text "$out/fontes.ov1"; xdotool key Return
sleep 2
shot 6-project-saved
xdotool key Return
sleep 1
kill "$pid"
./letreiro-cli render "$out/fontes.ov1" --number 1 >"$out/render.txt" 2>&1
./letreiro-cli fonts --font 5 'Ú' >"$out/font-after.txt" 2>&1
# The build's font file as it was before the session.
if [ -f "$out/FONTES17.before.INI" ]; then cp -f "$out/FONTES17.before.INI" FONTES17.INI; fi
