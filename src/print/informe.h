#pragma once
// The paged report of bets: a header, a logo, twenty slip boxes of six bets and a footer with the
// page number on every page, laid out in twips for the preview and the printer alike.

#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <vector>

#include "files/formato.h"
#include "files/resultado.h"
#include "print/boleto.h"
#include "print/pintor.h"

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

// The blank kept around the page on the paper, at least: 12 mm in twips.
inline constexpr int kMargenInforme = 680;

// Where a page goes on a device: its top-left corner in twips from the paintable area's origin,
// and its scale (1 unless the area is smaller than the page).
struct ColocacionPagina {
    QPointF origen;
    double escala = 1;
};

// The page centred on the paintable area of `l`, kept `kMargenInforme` from the paper's edges
// (a PDF's area is the whole sheet) and shrunk only when it does not fit.
ColocacionPagina ColocarPagina(const QPageLayout& l);

// The largest rectangle of the picture's proportions centred in `caja`.
QRectF RectImagenAjustada(QSize imagen, const QRectF& caja);

// Paints page `p` with the painter already in twips at the page's top-left corner.
void PintarPagina(QPainter& pintor, const std::vector<ApuestaImpresa>& apuestas, int32_t p,
                  const PaginaEditable& edicion);
// The same with the fonts of a whole job kept in `elementos` (made on `pintor`).
void PintarPagina(PintorElementos& elementos, QPainter& pintor, const std::vector<ApuestaImpresa>& apuestas, int32_t p,
                  const PaginaEditable& edicion);

// Every page of the report, one after another; ends the document. `seguimiento` hears of every
// page and may stop the job.
ficheros::Resultado ImprimirInforme(QPagedPaintDevice& dispositivo, const std::vector<ApuestaImpresa>& apuestas,
                                    const PaginaEditable& edicion, const Seguimiento& seguimiento = {});

// The logo a page shows before the player picks one.
QImage LogoPorDefecto();

} // namespace praxi::impresion
