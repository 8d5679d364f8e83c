#!/usr/bin/env bash
# Peak memory of one command-line calculation on all 31 numbers with every filter switched on
# (150 groups, 50 full related blocks, four groups of 5000 reference bets). Prints the figure.
set -euo pipefail
CLI="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT

awk -v dir="$DIR" 'BEGIN {
    srand(5)
    for (g = 1; g <= 4; g++) {
        f = dir "/g" g ".txt"
        for (i = 1; i <= 5000; i++) {
            delete usado; n = 0; linea = ""
            while (n < 6) { x = int(rand() * 31) + 1; if (!(x in usado)) { usado[x] = 1; n++ } }
            for (x = 1; x <= 31; x++) if (x in usado) linea = linea sprintf("%02d", x)
            printf "%s\r\n", linea > f
        }
        close(f)
    }
    lista = "1"; for (x = 2; x <= 31; x++) lista = lista "," x
    b = dir "/todos.xml"
    print "<XML><BASE><Combinacion><Base_Numeros numeros=\x27" lista "\x27/><Base_Caballos caballo=\x271\x27/></Combinacion><Filtros>" > b
    print "<Filtro nombre=\x27DISTANCIAS\x27 activado=\x271\x27><Distancia16Minima valor=\x2710\x27/><Distancia16Maxima valor=\x2729\x27/></Filtro>" > b
    print "<Filtro nombre=\x27GRUPOS\x27 activado=\x271\x27>" > b
    for (g = 1; g <= 150; g++) {
        s = ((g * 7) % 22) + 1
        print "<grupo numero=\x27" g "\x27><numeros valores=\x27" s "," s+2 "," s+4 "," s+6 "," s+8 "," s+9 "\x27/><aciertos valores=\x270,1,2,3,4\x27/></grupo>" > b
    }
    print "</Filtro><Filtro nombre=\x27GRUPOSRELACIONADOS\x27 activado=\x271\x27>" > b
    for (k = 1; k <= 50; k++) {
        printf "<grupo numero=\x27%d\x27><subgrupos>", k > b
        for (j = 1; j <= 6; j++) { s = ((k + j * 5) % 26) + 1; printf "<subgrupo numeros=\x27%d,%d,%d,%d,%d\x27/>", s, s+1, s+2, s+3, s+4 > b }
        printf "</subgrupos><condiciones>" > b
        for (j = 1; j <= 6; j++) printf "<aciertos bloque=\x27%d\x27 valores=\x270,1,2,3,4\x27/>", j > b
        print "</condiciones></grupo>" > b
    }
    print "</Filtro><Filtro nombre=\x27GRUPOSDEAPUESTAS\x27 activado=\x271\x27>" > b
    for (g = 1; g <= 4; g++)
        print "<grupo numero=\x27" g "\x27><nombreFicheroGRUPOSdeAPUESTAS valor=\x27g" g ".txt\x27/><aciertosMinimoGRUPOSdeAPUESTAS valor=\x270\x27/><aciertosMaximoGRUPOSdeAPUESTAS valor=\x275000\x27/></grupo>" > b
    print "</Filtro><Filtro nombre=\x27PARESIMPARES\x27 activado=\x271\x27><ParesActivos valores=\x271,2,3,4,5\x27/></Filtro>" > b
    print "<Filtro nombre=\x27SEGUIDOS\x27 activado=\x271\x27><NumerosSeguidos valores=\x271,2,3\x27/></Filtro>" > b
    print "<Filtro nombre=\x27SUMAS\x27 activado=\x271\x27><intervalos><intervalo numero=\x271\x27 suma=\x2750-140\x27/></intervalos></Filtro>" > b
    print "<Filtro nombre=\x27TERMINACIONES\x27 activado=\x271\x27><SumaTerminaciones suma=\x275-45\x27/></Filtro>" > b
    print "<Filtro nombre=\x27POSICIONES\x27 activado=\x271\x27><Bola id=\x271\x27 valores=\x271,2,3,4,5,6,7,8,9,10,11,12,13,14,15\x27/></Filtro>" > b
    print "</Filtros></BASE></XML>" > b
}'

args=(calcular --base "$DIR/todos.xml" --json)
for g in 1 2 3 4; do args+=(--grupo-apuestas "$g:$DIR/g$g.txt"); done
/usr/bin/time -f "%M %e" -o "$DIR/tiempo" "$CLI" "${args[@]}" > "$DIR/salida" || true
read -r kb segundos < "$DIR/tiempo"
echo "calculation: $(cat "$DIR/salida")"
echo "praxilandor-cli, 31 numbers, every filter on: peak RSS $((kb / 1024)) MB, ${segundos} s"
