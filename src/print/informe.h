#pragma once
// The paged report of bets: a header, a logo, twenty slip boxes of six bets and a footer with the
// page number on every page, laid out in twips for the preview and the printer alike.

#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <vector>

#include "files/formato.h"
#include "files/resultado.h"
#include "print/boleto.h"

namespace praxi::impresion {

inline constexpr int kAnchoPagina = 8775;
inline constexpr int kAltoPagina = 11625;
inline constexpr int kCajasPorPagina = 20;
inline constexpr int kApuestasPorCaja = 6;

QRect RectCabecera();
QRect RectLogo();
QRect RectCaja(int j); // j 0..19
QRect RectPie();
QRect RectNumeroPagina();

int32_t BoletosInforme(int64_t n); // B: the bets in sixes, rounded up
int32_t PaginasInforme(int64_t n); // P: the boxes in twenties, rounded up

// The four lines of the header, CR LF each.
QString TextoCabecera(int64_t n, const QLocale& locale = ficheros::LocaleRegional());

// The text of slip box `i` (1..B): its title, the six number lines with the bets as columns, the
// separator and the horses.
QString TextoCaja(const std::vector<ApuestaImpresa>& apuestas, int32_t i);

// "Página 1/2".
QString TextoPagina(int32_t p, int32_t total);

// What the player edits: header and footer texts and the logo (a null image prints no logo).
struct PaginaEditable {
    QString cabecera;
    QString pie;
    QImage logo;
};

// The boxes of page `p` (1..P): the header, the footer, the page number and one box per slip.
Elementos ComponerPagina(const std::vector<ApuestaImpresa>& apuestas, int32_t p, const PaginaEditable& edicion);

// Paints page `p` with the painter already in twips at the page's top-left corner.
void PintarPagina(QPainter& pintor, const std::vector<ApuestaImpresa>& apuestas, int32_t p,
                  const PaginaEditable& edicion);

// Every page of the report, one after another; ends the document.
ficheros::Resultado ImprimirInforme(QPagedPaintDevice& dispositivo, const std::vector<ApuestaImpresa>& apuestas,
                                    const PaginaEditable& edicion);

// The logo a page shows before the player picks one.
QImage LogoPorDefecto();

} // namespace praxi::impresion
