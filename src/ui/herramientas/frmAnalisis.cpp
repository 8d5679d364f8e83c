#include "ui/herramientas/frmAnalisis.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "files/informes.h"
#include "files/informes_herramientas.h"
#include "ui/herramientas/comun.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/informe.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/servicios/ventanas.h"

namespace praxi::ui {

using namespace herramientas;

namespace {

constexpr int kAnchoValor = 78;
constexpr int kAltoValor = 22;

QLabel* Rotulo(const char* nombre, int i, const QString& accesible) {
    auto* l = Nombrar(new QLabel(QString::number(i + 1)), Indice(nombre, i), accesible);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(22);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmAnalisis::frmAnalisis(const praxi::Estado& estado, int32_t publicApuestasAnalizar, QWidget* padre)
    : DialogoSoloVolver(padre), estado_(estado), apuestas_(std::max(publicApuestasAnalizar, 0)) {
    setObjectName(QStringLiteral("frmAnalisis"));
    setWindowTitle(QStringLiteral("ANALISIS"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);

    cmdSwitch_ = Nombrar(new QPushButton(QStringLiteral("%")), QStringLiteral("cmdSwitch"),
                         QStringLiteral("Cambiar entre número de apariciones y porcentaje"));
    cmdSwitch_->setToolTip(cmdSwitch_->accessibleName());
    cmdSwitch_->setFixedWidth(48);
    cmdVerAnalisis_ = Nombrar(new QToolButton, QStringLiteral("cmdVerAnalisis"),
                              QStringLiteral("Muestra en el Bloc de Notas el análisis"));
    cmdVerAnalisis_->setToolTip(cmdVerAnalisis_->accessibleName());
    cmdVerAnalisis_->setIcon(IconoPraxi(QStringLiteral("bloc_notas")));
    cmdVerAnalisis_->setIconSize(QSize(22, 22));
    cmdVerAnalisis_->setAutoRaise(true);
    cmdVolver_ = Nombrar(new QPushButton(QStringLiteral("&Volver")), QStringLiteral("cmdVolver"));

    auto* paneles = new QHBoxLayout;
    paneles->addWidget(CrearPanelNumeros());
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearPanelCaballos());
    derecha->addStretch();
    paneles->addLayout(derecha);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdSwitch_);
    botones->addWidget(cmdVerAnalisis_);
    botones->addStretch();
    botones->addWidget(cmdVolver_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(paneles);
    raiz->addLayout(botones);
    SinBotonPorDefecto(this);

    connect(cmdSwitch_, &QPushButton::clicked, this, &frmAnalisis::Conmutar);
    connect(cmdVerAnalisis_, &QToolButton::clicked, this, &frmAnalisis::VerAnalisis);
    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSoloVolver::Volver);
}

QWidget* frmAnalisis::CrearPanelNumeros() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Números")), QStringLiteral("picNumeros"));
    auto* g = new QGridLayout(caja);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    for (int i = 0; i < kMaxNumero; ++i) {
        const QString numero = QString::number(i + 1);
        lblN_[i] =
            Celda(Indice("lblN", i), QStringLiteral("Apariciones del número ") + numero, kAnchoValor, kAltoValor);
        const int fila = i % 8, columna = 2 * (i / 8);
        g->addWidget(Rotulo("lblNumero", i, QStringLiteral("Número ") + numero), fila, columna);
        g->addWidget(lblN_[i], fila, columna + 1);
        if (columna > 0)
            g->setColumnMinimumWidth(columna, 30);
    }
    return caja;
}

QWidget* frmAnalisis::CrearPanelCaballos() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Caballos")), QStringLiteral("picCaballos"));
    auto* g = new QGridLayout(caja);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    for (int i = 0; i < kMaxCaballo; ++i) {
        const QString caballo = QString::number(i + 1);
        lblC_[i] =
            Celda(Indice("lblC", i), QStringLiteral("Apariciones del caballo ") + caballo, kAnchoValor, kAltoValor);
        const int fila = i / 4, columna = 2 * (i % 4);
        g->addWidget(Rotulo("lblClave", i, QStringLiteral("Caballo ") + caballo), fila, columna);
        g->addWidget(lblC_[i], fila, columna + 1);
    }
    return caja;
}

void frmAnalisis::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Contar();
}

void frmAnalisis::Contar() {
    const auto& reducidas = estado_.calculo->TablaReducidas;
    const size_t n = std::min(reducidas.size(), static_cast<size_t>(apuestas_));
    analisis_ = Analizar(std::span<const Combinacion>(reducidas.data(), n), estado_.cfg.seleccion.CaballoJugado());
    // The divisor is the number the opener gave, as the percentages are of those bets.
    analisis_.apuestas = apuestas_;
    porcentaje_ = false; // counts again, whatever the switch reads
    Mostrar();
}

void frmAnalisis::Conmutar() {
    porcentaje_ = cmdSwitch_->text() == QStringLiteral("%");
    cmdSwitch_->setText(porcentaje_ ? QStringLiteral("Nº") : QStringLiteral("%"));
    Mostrar();
}

// Light yellow for a value above 0; empty on white for 0.
void frmAnalisis::Mostrar() {
    const auto poner = [this](QLabel* l, int32_t cuenta) {
        l->setText(ficheros::TextoFrecuencia(cuenta, analisis_.apuestas, porcentaje_));
        PintarFondo(l, cuenta > 0 ? kAmarilloAnalisis : kBlanco);
    };
    for (int i = 0; i < kMaxNumero; ++i)
        poner(lblN_[i], analisis_.FrecuenciaNumero[static_cast<size_t>(i) + 1]);
    for (int i = 0; i < kMaxCaballo; ++i)
        poner(lblC_[i], analisis_.FrecuenciaCaballo[static_cast<size_t>(i) + 1]);
}

void frmAnalisis::VerAnalisis() {
    AbrirInforme(this, QString::fromUtf8(ficheros::kFicheroAnalisis), ficheros::InformeAnalisis(analisis_));
}

} // namespace praxi::ui
