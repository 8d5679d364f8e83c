/*
 * A fixed-size titled frame that holds a 31-cell RejillaNumeros and a clear button, and shows and
 * edits one row of number flags. The caller runs Habilitar first, then Mostrar to load a row, and
 * later Guardar to write the row back. Toggles in the grid are forwarded as NumeroConmutado, and
 * the clear button emits Inicializado after unmarking every cell.
 */
#include "ui/widgets/panel_numeros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/recursos/iconos.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

namespace {

QString PrefijoCeldas(int indice) {
    // Panel 0 keeps the plain prefix. Panel 3 gives "lblNumero_G4", so its cell for number 12 is
    // "lblNumero_G4_11" once the grid appends "_<valor-1>".
    return indice == 0 ? QStringLiteral("lblNumero") : QStringLiteral("lblNumero_G") + QString::number(indice + 1);
}

} // namespace

PanelNumeros::PanelNumeros(int indice, const QString& prefijoTitulo, const QString& titulo, QWidget* padre)
    : QFrame(padre), lblTitulo_(new QLabel(this)), imgININumeros_(new QToolButton(this)),
      rejilla_(new RejillaNumeros(RejillaNumeros::Disposicion::Numeros31, PrefijoCeldas(indice), this)) {
    setObjectName(QStringLiteral("picPanel_") + QString::number(indice));
    setFrameShape(QFrame::StyledPanel);
    lblTitulo_->setObjectName(prefijoTitulo + QLatin1Char('_') + QString::number(indice));
    QFont negrita = lblTitulo_->font();
    negrita.setBold(true);
    lblTitulo_->setFont(negrita);
    imgININumeros_->setObjectName(QStringLiteral("imgININumeros_") + QString::number(indice));
    imgININumeros_->setIcon(IconoPraxi(QStringLiteral("desmarcar_todos")));
    imgININumeros_->setIconSize(QSize(20, 20));
    imgININumeros_->setAutoRaise(true);
    imgININumeros_->setCursor(Qt::PointingHandCursor);
    imgININumeros_->setToolTip(QStringLiteral("Inicializa este grupo"));

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(lblTitulo_);
    cabecera->addStretch();
    cabecera->addWidget(imgININumeros_);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 6, 8, 8);
    v->setSpacing(4);
    v->addLayout(cabecera);
    v->addWidget(rejilla_, 0, Qt::AlignHCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Called after the grid exists because it also renames the grid's cells, replacing the grid's
    // default "Número" names.
    PonerTitulo(titulo);

    connect(rejilla_, &RejillaNumeros::Conmutado, this, &PanelNumeros::NumeroConmutado);
    // Only the grid is cleared here; a table row changes only when the caller next runs Guardar.
    connect(imgININumeros_, &QToolButton::clicked, this, [this] {
        DesmarcarTodos();
        emit Inicializado();
    });
}

void PanelNumeros::PonerTitulo(const QString& titulo) {
    lblTitulo_->setText(titulo);
    lblTitulo_->setAccessibleName(titulo);
    rejilla_->PonerNombreAccesible(titulo + QStringLiteral(" número"));
    imgININumeros_->setAccessibleName(QStringLiteral("Inicializa ") + titulo);
}

QString PanelNumeros::Titulo() const {
    return lblTitulo_->text();
}

void PanelNumeros::Habilitar(const praxi::Seleccion& seleccion) {
    for (int c = 1; c <= praxi::kMaxNumero; ++c)
        rejilla_->HabilitarValor(c, seleccion.NumeroMarcado[c]);
}

void PanelNumeros::Mostrar(praxi::Fila32& fila) {
    for (int c = 1; c <= praxi::kMaxNumero; ++c) {
        // The result depends on the cells' enabled states, so Habilitar must run first; a flag of
        // 1 on a disabled cell is cleared in the row.
        const bool marcado = fila[c] == 1 && rejilla_->Celda(c)->isEnabled();
        if (!marcado)
            fila[c] = 0;
        rejilla_->Marcar(c, marcado);
    }
}

void PanelNumeros::Guardar(praxi::Fila32& fila) const {
    for (int c = 1; c <= praxi::kMaxNumero; ++c)
        fila[c] = rejilla_->Marcado(c) ? 1 : 0;
}

void PanelNumeros::DesmarcarTodos() {
    rejilla_->DesmarcarTodos();
}

} // namespace praxi::ui
