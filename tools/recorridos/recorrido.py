#!/usr/bin/python3
"""A first-time player's job, driven through the accessibility bridge under Xvfb: 12 numbers and a
horse, one filter, a "4 (n-2)" reduction stopped in the process window, its guarantees and a PDF
of slips. Once with the mouse, once with keys only; prints the actions each route took.

    /usr/bin/python3 tools/recorridos/recorrido.py build/src/app/praxilandor /tmp/recorrido [raton|teclado]

Needs the a11y driver (A11Y_DIR, default ../shared/tools) and its Debian packages."""
import os, subprocess, sys, time

sys.path.insert(0, os.environ.get("A11Y_DIR", "../shared/tools"))
from a11y import Sesion  # noqa: E402


class Recorrido:
    """Counts what the player does: one click, one key (or chord) or one typed word is one action."""

    def __init__(self, s, carpeta):
        self.s, self.carpeta, self.acciones, self.fotos = s, carpeta, 0, 0

    def clic(self, rol, nombre, ventana=None):
        dentro = self.s.ventana(ventana) if ventana else None
        self.s.clic(rol=rol, nombre=nombre, dentro=dentro)
        self.acciones += 1

    def tecla(self, *teclas):
        for t in teclas:
            self.s.tecla(t)
            self.acciones += 1

    def escribir(self, texto):
        subprocess.run(["xdotool", "type", "--delay", "20", texto], env=self.s.env)
        time.sleep(0.3)
        self.acciones += 1

    def espera(self, nombre, s=10.0):
        if not self.s.espera_ventana(nombre, s):
            self.foto("atasco")
            raise RuntimeError("no se abrió %r; abiertas: %r" % (nombre, self.s.ventanas()))

    def espera_cierre(self, nombre, s=10.0):
        t = time.time()
        while time.time() - t < s:
            if not any(v.startswith(nombre) for v in self.s.ventanas()):
                return
            time.sleep(0.2)
        self.foto("atasco")
        raise RuntimeError("sigue abierta %r" % nombre)

    def foco_principal(self):
        """What a window manager does when a window closes or the program starts: the main window
        gets the keyboard back. Bare Xvfb has no window manager; not a player's action."""
        subprocess.run(["xdotool", "search", "--name", "^PRAXILANDOR ", "windowfocus"], env=self.s.env)
        time.sleep(0.4)

    def foto(self, nombre):
        self.fotos += 1
        self.s.foto(os.path.join(self.carpeta, "%02d-%s.png" % (self.fotos, nombre)))


def pdf_escrito(carpeta):
    for raiz, _, ficheros in os.walk(carpeta):
        for f in ficheros:
            if f.endswith(".pdf"):
                return os.path.join(raiz, f)
    return None


def con_raton(r):
    r.clic("push button", "Marca/Desmarca la columna 1")  # 1 .. 8
    for n in (9, 10, 11, 12):
        r.clic("check box", "Número %d" % n)
    r.clic("check box", "Caballo 1")
    r.clic("label", "Editar el filtro Pares e Impares")
    r.espera("PARES E IMPARES")
    r.clic("check box", "3 pares y 3 impares", "PARES E IMPARES")
    r.clic("push button", "Volver", "PARES E IMPARES")
    r.espera_cierre("PARES E IMPARES")
    r.clic("combo box", "6 (n)")
    time.sleep(0.5)
    r.clic("list item", "4 (n-2)")
    r.clic("push button", "Calcular Combinación")
    r.espera("Reduciendo")
    time.sleep(2)
    r.foto("proceso")
    r.clic("push button", "DETENER")
    r.espera_cierre("Reduciendo")
    r.clic("push button", "Garantías")
    r.espera("Cálculo de Garantías")
    time.sleep(2)
    r.foto("garantias")
    r.clic("push button", "Volver", "Cálculo de Garantías y de Porcentajes")
    r.clic("push button", "Imprimir")
    r.espera("PANEL DE IMPRESION")
    r.clic("push button", "Imprimir", "PANEL DE IMPRESION")


def con_teclado(r):
    r.foco_principal()
    r.tecla("Tab", "space")  # "Marca/Desmarca la columna 1": 1 .. 8
    r.tecla("shift+Tab", "9", "1", "0", "1", "1", "1", "2")  # typed: 9, 10, 11, 12
    r.tecla("alt+b", "space")  # horse 1
    r.tecla("alt+f", "p")  # "&Pares e Impares ..."
    r.espera("PARES E IMPARES")
    r.tecla("Tab", "Tab", "Tab", "space")  # "3 pares y 3 impares"
    r.foto("filtro")
    r.tecla("Escape")
    r.espera_cierre("PARES E IMPARES")
    r.foco_principal()
    r.tecla("alt+t", "4")  # "4 (n-2)"
    r.tecla("F5")
    r.espera("Reduciendo")
    time.sleep(2)
    r.foto("proceso")
    r.tecla("Escape")  # DETENER
    r.espera_cierre("Reduciendo")
    r.foco_principal()
    r.tecla("ctrl+g")  # "Garantías y Premios"
    r.espera("Cálculo de Garantías")
    time.sleep(2)
    r.foto("garantias")
    r.tecla("Escape")
    r.espera_cierre("Cálculo de Garantías")
    r.foco_principal()
    r.tecla("ctrl+p")  # "Imprimir Combinación"
    r.espera("PANEL DE IMPRESION")
    r.tecla("Return")  # "Imprimir", the default button


def guardar_pdf(r, raton):
    """The save dialog: a name, Return; then the panel says where the PDF went."""
    time.sleep(1.5)
    r.foto("guardar")
    r.escribir("boletos")
    r.tecla("Return")
    time.sleep(1.5)
    if "PRAXILANDOR" in r.s.ventanas():  # "Este archivo no existe. ¿Desea crearlo?", Yes by default
        if raton:
            r.clic("push button", "Sí", "PRAXILANDOR")
        else:
            r.tecla("Return")
        time.sleep(3)
    r.foto("pdf")


def main():
    gui, carpeta = sys.argv[1], sys.argv[2]
    rutas = sys.argv[3:] or ["raton", "teclado"]
    for ruta in rutas:
        destino = os.path.join(carpeta, ruta)
        with Sesion(os.path.abspath(gui), destino, pantalla=":93", tam="1280x800x24") as s:
            r = Recorrido(s, destino)
            (con_raton if ruta == "raton" else con_teclado)(r)
            guardar_pdf(r, ruta == "raton")
            pdf = pdf_escrito(destino)
            print("%s: %d acciones, PDF %s, ventanas %r" % (ruta, r.acciones, pdf, s.ventanas()))
            if os.environ.get("RECORRIDO_ARBOL"):
                open(os.path.join(destino, "arbol.txt"), "w").write(s.arbol())


if __name__ == "__main__":
    main()
