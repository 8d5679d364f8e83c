#include "ui/widgets/rejilla_numeros.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace praxi::ui {

namespace {

// Marked: opaque blue RGB(0, 0, 255) with white bold text. Unmarked: transparent, black text.
// Disabled cells fade so an imported, non-editable selection still reads at a glance.
const QString kEstiloMarcado =
    QStringLiteral("QLabel { background-color: rgb(0, 0, 255); color: white; font-weight: bold;"
                   " border: 1px solid rgb(0, 0, 170); border-radius: 4px; }"
                   "QLabel:hover { border: 1px solid rgb(0, 0, 100); }"
                   "QLabel:disabled { background-color: rgb(128, 140, 200); color: rgb(235, 235, 245);"
                   " border: 1px solid rgb(120, 128, 170); }");
const QString kEstiloNormal =
    QStringLiteral("QLabel { background-color: transparent; color: black; font-weight: normal;"
                   " border: 1px solid rgb(150, 160, 180); border-radius: 4px; }"
                   "QLabel:hover { border: 1px solid rgb(0, 0, 255); }"
                   "QLabel:disabled { color: rgb(165, 165, 165); border: 1px solid rgb(210, 212, 218); }");

} // namespace

RejillaNumeros::RejillaNumeros(Disposicion d, const QString& prefijo, QWidget* padre)
    : QWidget(padre), disposicion_(d), rejilla_(new QGridLayout(this)) {
    const int cantidad = d == Disposicion::Numeros31 ? 31 : 12;
    rejilla_->setContentsMargins(0, 0, 0, 0);
    rejilla_->setSpacing(kSeparacion);
    etiquetas_.reserve(cantidad);
    marcado_.assign(cantidad, false);
    for (int valor = 1; valor <= cantidad; ++valor) {
        auto* etiqueta = new QLabel(QString::number(valor), this);
        etiqueta->setObjectName(prefijo + QLatin1Char('_') + QString::number(valor - 1));
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setFixedSize(kAnchoCelda, kAltoCelda);
        etiqueta->setCursor(Qt::PointingHandCursor);
        etiqueta->installEventFilter(this);
        // Row 0 and column 0 of the layout are kept for the header buttons.
        rejilla_->addWidget(etiqueta, FilaDe(valor) + 1, ColumnaDe(valor) + 1);
        etiquetas_.push_back(etiqueta);
        Pintar(valor);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int RejillaNumeros::Cantidad() const {
    return static_cast<int>(etiquetas_.size());
}

int RejillaNumeros::Filas() const {
    return disposicion_ == Disposicion::Numeros31 ? 8 : 3;
}

int RejillaNumeros::Columnas() const {
    return 4;
}

int RejillaNumeros::FilaDe(int valor) const {
    return disposicion_ == Disposicion::Numeros31 ? (valor - 1) % 8 : (valor - 1) / 4;
}

int RejillaNumeros::ColumnaDe(int valor) const {
    return disposicion_ == Disposicion::Numeros31 ? (valor - 1) / 8 : (valor - 1) % 4;
}

bool RejillaNumeros::Marcado(int valor) const {
    return valor >= 1 && valor <= Cantidad() && marcado_[valor - 1];
}

void RejillaNumeros::Marcar(int valor, bool marcado) {
    if (valor < 1 || valor > Cantidad() || marcado_[valor - 1] == marcado)
        return;
    marcado_[valor - 1] = marcado;
    Pintar(valor);
}

void RejillaNumeros::DesmarcarTodos() {
    for (int valor = 1; valor <= Cantidad(); ++valor)
        Marcar(valor, false);
}

void RejillaNumeros::MarcarTodos() {
    for (int valor = 1; valor <= Cantidad(); ++valor)
        Marcar(valor, true);
}

int RejillaNumeros::ContarMarcados() const {
    int total = 0;
    for (bool m : marcado_)
        total += m ? 1 : 0;
    return total;
}

void RejillaNumeros::HabilitarValor(int valor, bool habilitado) {
    if (QLabel* etiqueta = Etiqueta(valor)) {
        etiqueta->setEnabled(habilitado);
        etiqueta->setCursor(habilitado ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

QLabel* RejillaNumeros::Etiqueta(int valor) const {
    return valor >= 1 && valor <= Cantidad() ? etiquetas_[valor - 1] : nullptr;
}

void RejillaNumeros::PonerCabeceraFila(int fila, QWidget* w) {
    if (fila >= 0 && fila < Filas() && w != nullptr)
        rejilla_->addWidget(w, fila + 1, 0, Qt::AlignCenter);
}

void RejillaNumeros::PonerCabeceraColumna(int columna, QWidget* w) {
    if (columna >= 0 && columna < Columnas() && w != nullptr)
        rejilla_->addWidget(w, 0, columna + 1, Qt::AlignCenter);
}

bool RejillaNumeros::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        for (int valor = 1; valor <= Cantidad(); ++valor) {
            if (etiquetas_[valor - 1] != objeto)
                continue;
            if (raton->button() != Qt::LeftButton || !etiquetas_[valor - 1]->isEnabled())
                return false;
            Marcar(valor, !Marcado(valor));
            emit Conmutado(valor);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void RejillaNumeros::Pintar(int valor) {
    etiquetas_[valor - 1]->setStyleSheet(marcado_[valor - 1] ? kEstiloMarcado : kEstiloNormal);
}

} // namespace praxi::ui
