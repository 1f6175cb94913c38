#!/bin/bash
# A designer session under Xvfb, played with xdotool as a user would, with
# screenshots in OUT (the window made 1024 x 768):
#  - front "JARDIM AMERICA 1" stored; Modelo 13x96 chosen on number 2 (the
#    question answered Yes), then four more rows with the arrows, each asked;
#  - "LAPA" on number 3; number 4 with a scrolling side; number 4 opened
#    with the front active, the side clicked, number 3 opened: no question;
#  - "Inserir novo Destino aqui" on row 3, "NOVO TRES" typed and stored;
#  - the project saved with "Salvar no HD" as OUT/sessao.ov1;
#  - BIG (a project of 9,999 numbers) opened, number 2 changed, saved as
#    OUT/grande.ov1 with screenshots while the progress shows.
#   xvfb-run -a -s "-screen 0 1024x768x24" scripts/xvfb_document_session.sh build OUT BIG
set -u
build="$(cd "$1" && pwd)"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
big="$3"
rm -f "$out/sessao.ov1" "$out/grande.ov1"
cd "$build/bin"
./letreiro 2>/dev/null &
pid=$!
shot() { import -window root "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 1; }
open_row() { xdotool mousemove 60 "$1" click --repeat 2 --delay 80 1; sleep 1.5; }
type_text() { xdotool type --delay 50 "$1"; sleep 0.5; }
store() { click 476 555; sleep 1; }            # "Salvar Destino"
sleep 4
click 270 215      # "Quenta - Urbano"
sleep 1
click 668 91       # front
click 231 104      # side
click 714 503      # "Avançar"
sleep 3
xdotool windowsize "$(xdotool search --onlyvisible --name Orvane | head -1)" 1024 768
sleep 1.5

click 800 165; type_text "JARDIM AMERICA 1"; store
click 775 35; click 760 242                    # Modelo 13x96
shot 01-size-question
xdotool key Return; sleep 1.5                  # "Sim"
for i in 1 2 3 4; do                           # rows up to 17
  click 717 79
  [ "$i" = 1 ] && shot 02-rows-question
  xdotool key Return; sleep 1
done
shot 03-front-17x96
store                                          # number 2 left empty
click 600 170; type_text "LAPA"; store         # number 3
click 300 280; click 515 43                    # side, Rolagem "Habilitar"
click 300 280; type_text "JARDIM AMERICA VIA TERMINAL PENHA E METRO"
click 600 170; type_text "4 PENHA"; store      # number 4
shot 04-four-numbers
click 600 170                                  # the front is active
open_row 648                                   # number 4
click 300 280                                  # the scrolling side
shot 05-number-4-side-active
open_row 631                                   # number 3: no question
shot 06-number-3-no-question
xdotool mousemove 60 631 click 3; sleep 1
shot 07-row-menu
click 160 641                                  # "Inserir novo Destino aqui"
shot 08-inserted
click 600 170; type_text "NOVO TRES"; store
shot 09-novo-tres
click 508 733; sleep 2                         # "Salvar no HD"
xdotool key ctrl+a; type_text "$out/sessao.ov1"; xdotool key Return; sleep 2
shot 10-saved
xdotool key Return; sleep 1

click 908 733; sleep 2; click 368 429; sleep 2 # "Voltar a Seleção", "Fechar Arquivo"
click 370 153; sleep 2                         # "Abrir Arquivo Existente"
xdotool key ctrl+a; type_text "$big"; xdotool key Return
sleep 30
open_row 614                                   # number 2
click 800 165; type_text " X"; store
click 508 733; sleep 2
xdotool key ctrl+a; type_text "$out/grande.ov1"; xdotool key Return
for i in 1 2 3 4; do sleep 1.2; shot "11-saving-$i"; done
sleep 6
shot 12-big-saved
xdotool key Return; sleep 1
kill "$pid"
