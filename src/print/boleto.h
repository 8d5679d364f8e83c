#pragma once
// The betting slip: its fixed layout in twips and the elements one printed slip holds, with the
// options switching the optional elements on and off.

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/juego.h"
#include "core/sistema_importado.h"
#include "print/elementos.h"

namespace praxi::impresion {

inline constexpr int kAnchoBoleto = 9090;
inline constexpr int kAltoBoleto = 4635;
inline constexpr int kBloquesBoleto = 6; // bets a slip holds
inline constexpr int kLineasMarca = 10;  // lblLinea(1..10)

// One bet to print: six numbers in slot order and its horse.
struct ApuestaImpresa {
    Combinacion numeros{};
    uint8_t caballo = 0;
};

// Bets as a bet file holds them (six numbers, then the horse), as the slips take them.
std::vector<ApuestaImpresa> ApuestasImpresas(std::span<const ApuestaConCaballo> tabla);

// Positions (left, top, width, height in twips from the slip's top-left corner). bloque 1..6.
QRect CruzNumero(int bloque, int numero);   // numero 1..31
QRect CruzCaballo(int bloque, int caballo); // caballo 1..12
QRect LineaInfo(int bloque);
QRect LineaMarca(int i); // i 1..10
QRect RectNumeroBoleto();
QRect RectNombreBase();
QRect RectWeb();
QRect CuadradoIzquierdo();
QRect CuadradoDerecho();

struct OpcionesBoleto {
    bool cabecera = true; // BASE name, web address and slip number
    bool marcas = true;   // machine marks and corner squares
    bool caballo = true;  // horse crosses and the horse in the information line
    bool info = true;     // information lines
    QString nombreBase;
    QString web; // the program's web address; empty prints nothing there
};

// "1,2,3,4,5,6*12": the bet's numbers in slot order, "*" and its horse.
QString TextoInfo(const ApuestaImpresa& a);

// The BASE name as the footer prints it: a blank inserted after the 18th character.
QString NombrePie(const QString& nombre);

// "Bol.: 3 de 17".
QString TextoNumeroBoleto(int32_t boleto, int32_t total);

// Everything printed on slip `boleto` of `total` holding `apuestas` (at most six) in blocks 1.. .
Elementos ComponerBoleto(std::span<const ApuestaImpresa> apuestas, int32_t boleto, int32_t total,
                         const OpcionesBoleto& o);

// The alignment slip: the machine marks and the cross of number 1 in every block, nothing else.
Elementos ComponerPruebaAlineacion();

} // namespace praxi::impresion
