#!/bin/bash
# A designer session under Xvfb, played with xdotool as a user would, with
# screenshots in OUT: front and side with two slots each, scrolling turned
# on for the side (its question answered Yes), stored; then a plain next
# number typed and stored; the project saved with "Salvar no HD".
#   xvfb-run -a -s "-screen 0 1024x768x24" scripts/xvfb_session.sh build OUT
set -u
build="$(cd "$1" && pwd)"
out="$2"
mkdir -p "$out"
rm -f "$out/sessao.ov1"
cd "$build/bin"
./letreiro 2>/dev/null &
pid=$!
shot() { import -window root "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.4; }
sleep 4
click 270 215      # "Quenta - Urbano"
sleep 1
click 668 91       # front
click 231 104      # side
click 714 503      # "Avançar"
sleep 3
click 780 165; type_text "8000 LAPA"       # front, slot 1
click 560 245; type_text "8000 LAPA"       # side, slot 1
click 280 300                              # slot 2
click 780 165; type_text "VIA POMPEIA"
click 560 245; type_text "VIA POMPEIA"
click 240 300                              # slot 1
click 560 245                              # the side is the active panel
click 484 43                               # Rolagem "Habilitar"
sleep 1
shot 1-scrolling-question
xdotool key Return                         # "Sim"
sleep 1
shot 2-side-scrolling
click 364 347                              # "Salvar Destino" (F2 needs the focus a window manager gives back)
sleep 1
shot 3-after-store
click 780 165; type_text "LAPA"            # number 2, plain
click 364 347                              # "Salvar Destino" (F2 needs the focus a window manager gives back)
sleep 1
shot 4-number-2
click 284 525                              # "Salvar no HD"
sleep 2
xdotool key ctrl+a; type_text "$out/sessao.ov1"; xdotool key Return
sleep 2
shot 5-saved
xdotool key Return
sleep 1
kill "$pid"
