#pragma once
// Printing bets onto slips: the counts of slips, the choice of slips the player asks for, and the
// print job itself onto any paged device (a printer or a PDF).

#include <QPagedPaintDevice>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "files/resultado.h"
#include "print/boleto.h"

namespace praxi::impresion {

// Slips for `n` bets at `porBoleto` (1..6) bets a slip: the division rounded up.
int32_t NumeroBoletos(int64_t n, int porBoleto);

// Which slips to print (the three options of optImBoletos).
enum class Eleccion { Todos = 0, Intervalo = 1, Uno = 2 };

// The slips chosen: `primero` (1-based) and how many. `error` holds the message to show.
struct [[nodiscard]] TramoBoletos {
    QString error;
    int32_t primero = 0;
    int32_t cuantos = 0;
};

// Checks the boxes of the chosen option against `numeroBoletos`: the interval first..last or the
// single slip number, read as numbers; blank or out of range gives the window's message.
TramoBoletos ElegirBoletos(Eleccion e, const QString& primero, const QString& ultimo, const QString& uno,
                           int32_t numeroBoletos);

// A margin box as printing reads it: blank or not numeric is 1000.
int ValidarMargen(const QString& texto);

// The print job: the device's page orientation (0 portrait, 1 landscape, as cboOrientacion's index)
// and the slip's top-left corner at `margenes` twips from the printable area's origin.
struct TrabajoBoletos {
    const std::vector<ApuestaImpresa>* apuestas = nullptr;
    int porBoleto = kBloquesBoleto;
    int orientacion = 0;
    QPoint margenes{1000, 1000};
    OpcionesBoleto opciones;
    bool casillas = false; // the slip's boxes faintly under the crosses (a preview on screen only)
};

// Prints `cuantos` slips holding the bets after the first `p` ones, one slip a page, and ends the
// document. `p` grows by the bets of every slip printed. The error is the message to show.
// `seguimiento` hears of every slip and may stop the job.
ficheros::Resultado ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& t, int64_t& p,
                                    int32_t cuantos, const Seguimiento& seguimiento = {});

// One page holding the alignment slip at the margins.
ficheros::Resultado ImprimirPruebaAlineacion(QPagedPaintDevice& dispositivo, int orientacion, QPoint margenes);

} // namespace praxi::impresion
