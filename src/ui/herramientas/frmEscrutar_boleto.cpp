// The slip view of the scrutiny window, its navigation and the prize report: all read from the
// stored results, nothing is scrutinised again.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "files/informes.h"
#include "files/informes_herramientas.h"
#include "ui/herramientas/comun.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/servicios/informe.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace praxi::ui {

using namespace herramientas;

namespace {

QString Dos(int x) {
    return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
}

QColor ColorDe(ColorResultado c) {
    switch (c) {
    case ColorResultado::VerdeClaro:
        return kVerdeClaro;
    case ColorResultado::AmarilloClaro:
        return kAmarilloClaro;
    case ColorResultado::Gris:
        break;
    }
    return kGris;
}

} // namespace

void frmEscrutar::VaciarBoleto() {
    for (QLabel* l : lblColumna_)
        l->clear();
    for (QLabel* l : lblColumnaCaballo_)
        l->clear();
    for (QLabel* l : lblAciertosN_) {
        l->clear();
        PintarFondo(l, kGris);
    }
}

void frmEscrutar::MostrarBoleto(int32_t s) {
    const VistaBoleto vista = Boleto(s, escrutinio_.apuestas);
    for (int c = 0; c < 6; ++c) {
        const QString numero = QString::number(vista.primera + 1 + c);
        lblNuApuesta_[c]->setText(numero);
        lblNuApuesta_[c]->setToolTip(numero);
    }
    lblNumeroBoleto_->setText(QStringLiteral("Boleto : ") + QString::number(s));
    const auto& g = ganadoraEscrutada_;
    for (int c = 0; c < 6; ++c) {
        if (c >= vista.apuestas || !escrutada_) {
            for (int r = 0; r < 6; ++r)
                PintarFondo(lblColumna_[6 * c + r], kBlanco);
            PintarFondo(lblColumnaCaballo_[c], kBlanco);
            continue;
        }
        const int32_t b = vista.primera + c;
        const ApuestaConCaballo& apuesta = (*escrutada_)[static_cast<size_t>(b)];
        for (int r = 0; r < 6; ++r) {
            const int x = apuesta[static_cast<size_t>(r)];
            const bool ganador = std::find(g.begin() + 1, g.begin() + 7, x) != g.begin() + 7;
            lblColumna_[6 * c + r]->setText(Dos(x));
            PintarFondo(lblColumna_[6 * c + r], ganador ? kBlanco : kRosa);
        }
        const int caballo = apuesta[6];
        lblColumnaCaballo_[c]->setText(Dos(caballo));
        PintarFondo(lblColumnaCaballo_[c], caballo == g[7] ? kBlanco : kRosa);
        const uint8_t categoria = escrutinio_.categoria[static_cast<size_t>(b)];
        lblAciertosN_[c]->setText(QString::number(AciertosDeCategoria(categoria)) +
                                  (CaballoDeCategoria(categoria) ? QStringLiteral("+C") : QString()));
        PintarFondo(lblAciertosN_[c], ColorDe(ColorDeCategoria(categoria)));
    }
    cmdAvanzar_->setEnabled(vista.avanzar && cmdVolver_->isEnabled());
    cmdUltimo_->setEnabled(vista.avanzar && cmdVolver_->isEnabled());
    cmdRetroceder_->setEnabled(vista.retroceder && cmdVolver_->isEnabled());
    cmdPrimero_->setEnabled(vista.retroceder && cmdVolver_->isEnabled());
}

void frmEscrutar::Navegar(int32_t destino) {
    if (destino < 1 || destino > escrutinio_.boletos)
        return;
    if (int64_t{6} * destino > escrutinio_.apuestas)
        VaciarBoleto();
    boletoActual_ = destino;
    MostrarBoleto(destino);
}

void frmEscrutar::IrBoleto() {
    const int32_t destino = LeerIrBoleto(txtIrBoleto_->text().toStdString(), escrutinio_.boletos);
    if (destino == 0) {
        Mensajes::Mostrar(this, QString::fromStdString(ErrorIrBoleto(escrutinio_.boletos)), Mensajes::Icono::Error);
        return;
    }
    Navegar(destino);
}

// The prize counts and every bet with a prize, written in the program folder and opened.
void frmEscrutar::VerBoletosPremiados() {
    const auto vacia = std::vector<ApuestaConCaballo>();
    const auto& tabla = escrutada_ ? *escrutada_ : vacia;
    AbrirInforme(this, QString::fromUtf8(ficheros::kFicheroPremios),
                 ficheros::InformePremios(tabla, escrutinio_, ganadoraEscrutada_));
}

} // namespace praxi::ui
