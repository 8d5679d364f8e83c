#!/usr/bin/env python3
"""The built manual against what its readers rely on: F1 in each window opens the bookmark whose
title (after an optional leading number) is that window's section, and every picture has a
caption. Usage: comprobar_manual.py MANUAL.pdf MANUAL.html"""
import re
import sys

# The section each window's F1 looks up.
SECCIONES = [
    "La ventana principal", "La ventana de proceso", "Filtro de distancias", "Filtro de pares e impares",
    "Filtro de seguidos", "Filtro de terminaciones", "Filtro de sumas", "Filtro de grupos de números",
    "Filtro de posiciones", "Filtro de grupos relacionados", "Filtro de grupos de apuestas",
    "Aciertos de un grupo", "La tabla de garantías", "Escrutinio de un sorteo", "Análisis de frecuencias",
    "Generador de apuestas", "Sistemas propios", "Histórico de sorteos", "Imprimir boletos",
    "Imprimir el informe", "Calibrar los márgenes", "Ficheros de apuestas", "Comprobar la versión", "Acerca de",
]


def cadena_pdf(literal):
    """A PDF string object, literal (...) or hexadecimal <FEFF...>, as text."""
    if literal.startswith(b"<"):
        datos = bytes.fromhex(literal[1:-1].decode("ascii"))
        return datos[2:].decode("utf-16-be") if datos.startswith(b"\xfe\xff") else datos.decode("latin-1")
    cuerpo = re.sub(rb"\\(.)", rb"\1", literal[1:-1])
    return cuerpo.decode("latin-1")


def marcadores(pdf):
    titulos = re.findall(rb"/Title\s*(\((?:[^)\\]|\\.)*\)|<[0-9A-Fa-f]*>)", pdf)
    return {re.sub(r"^([0-9]+|[A-Z])(\.[0-9]+)*\s+", "", cadena_pdf(t)) for t in titulos}


def main():
    pdf = open(sys.argv[1], "rb").read()
    html = open(sys.argv[2], encoding="utf-8").read()
    fallos = []
    if b"/Outlines" not in pdf:
        fallos.append("el PDF no tiene marcadores")
    presentes = marcadores(pdf)
    fallos += [f"sin marcador: {s}" for s in SECCIONES if s not in presentes]
    for figura in re.findall(r"<figure[^>]*>(.*?)</figure>", html, re.S):
        if "<figcaption>" not in figura:
            fallos.append(f"figura sin pie: {figura.strip()[:60]}")
    sueltas = len(re.findall(r"<img\b", html)) - len(re.findall(r"<figure[^>]*>\s*<img\b", html))
    if sueltas:
        fallos.append(f"{sueltas} imágenes fuera de una figura")
    for f in fallos:
        print(f)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
