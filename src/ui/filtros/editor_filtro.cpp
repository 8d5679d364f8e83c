/*
 * Holds the behaviour every filter editor shares. The base dialog keeps references to the filter
 * options and the marked numbers, so both must outlive it. Any edit (a key typed into a number
 * box, a figure click, a closed hits dialog) calls the switch callback with this editor's filter
 * index. Every way out reaches done(), which lets the dialog close only when the subclass's
 * ComprobarCierre passes. After SoloVolver, only the "&Volver" button can get through done();
 * other close routes are refused or redirected to that button.
 */
#include "ui/filtros/editor_filtro.h"

#include "ui/widgets/dialogo_volver.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/filtros/frmAciertos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

// Holds `filtro` only to hand it to the callback. Each subclass passes its own filter constant
// here.
EditorFiltro::EditorFiltro(const EdicionFiltro& edicion, int filtro, ActivarFiltro activar, QWidget* padre)
    : QDialog(padre), seleccion_(edicion.seleccion), p_(edicion.filtros), filtro_(filtro),
      activar_(std::move(activar)) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// The button's handler sets volviendo_ just around accept(). Any other call to done() while
// soloVolver_ is set, such as from a default button, is dropped here before the check runs.
void EditorFiltro::done(int resultado) {
    if (soloVolver_ && !volviendo_)
        return;
    // Cleared before the check, so a refused close leaves no open path for a later call that does
    // not come from the button.
    volviendo_ = false;
    if (!ComprobarCierre())
        return;
    QDialog::done(resultado);
}

void EditorFiltro::reject() {
    // In Volver-only mode, Escape and other rejects are handed to PulsarVolver instead of closing
    // directly.
    if (!soloVolver_)
        QDialog::reject();
    else
        PulsarVolver(this);
}

void EditorFiltro::closeEvent(QCloseEvent* evento) {
    if (soloVolver_)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void EditorFiltro::Activar() {
    // With no callback set, an edit changes no switch.
    if (activar_)
        activar_(filtro_);
}

void EditorFiltro::SoloVolver() {
    soloVolver_ = true;
    QuitarCerrar(this);
}

void EditorFiltro::Error(const QString& texto) {
    Mensajes::Mostrar(this, texto, Mensajes::Icono::Error);
}

QPushButton* EditorFiltro::CrearVolver() {
    auto* b = new QPushButton(QStringLiteral("&Volver"), this);
    b->setObjectName(QStringLiteral("cmdVolver"));
    b->setAccessibleName(QStringLiteral("Volver"));
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    connect(b, &QPushButton::clicked, this, [this] {
        volviendo_ = true;
        accept();
        volviendo_ = false;
    });
    return b;
}

// The width allows one more digit than `maximo`, plus 18 pixels of frame. For example, with maximo
// 2 the box is three "0" widths plus 18. The length limit grows to fit a stored value: valor 123
// with maximo 2 gives a limit of 3.
QLineEdit* EditorFiltro::CajaNumero(const QString& nombre, const QString& accesible, int valor, int maximo) {
    const QString texto = QString::number(valor);
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    caja->setAccessibleName(accesible);
    caja->setMaxLength(std::max(maximo, static_cast<int>(texto.size())));
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * (maximo + 1) + 18);
    FiltroTeclas::Instalar(caja, 1);
    caja->setText(texto); // as the state holds it, even a value the keys could not type
    // Installed last, so it sees every key before the key filter can drop it.
    caja->installEventFilter(this);
    return caja;
}

QLineEdit* EditorFiltro::CajaLista(const QString& nombre, const QString& accesible) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    caja->setAccessibleName(accesible);
    caja->setReadOnly(true);
    return caja;
}

// The row is normalised while copied, so any flag other than 1 becomes 0. The dialog is opened
// with open(), which returns at once, so the copy back can only happen in the finished handler.
// `fila` and `caja` must still be valid when the dialog closes.
void EditorFiltro::EditarAciertos(praxi::Fila7* fila, int minimo, QLineEdit* caja) {
    praxi::Fila7& seleccion = aciertosSeleccionados_;
    for (int v = 0; v <= 6; ++v)
        seleccion[v] = (*fila)[v] == 1 ? 1 : 0;
    auto* dialogo = new frmAciertos(seleccion, this);
    dialogo->MinimoAcierto = static_cast<int16_t>(minimo);
    dialogo->MaximoAcierto = 6;
    if (minimo > 0)
        dialogo->OcultarCero();
    // Runs on any way the dialog finishes. The dialog is deleted later, from the event loop, and
    // the switch is ticked even when nothing changed.
    connect(dialogo, &QDialog::finished, this, [this, dialogo, fila, caja, &seleccion] {
        dialogo->deleteLater();
        for (int v = 0; v <= 6; ++v)
            (*fila)[v] = seleccion[v] == 1 ? 1 : 0;
        caja->setText(ListaValores(*fila));
        Activar();
    });
    dialogo->open();
}

QGroupBox* EditorFiltro::CrearPanelFiguras(std::span<const std::string_view> figuras, std::span<const uint8_t> marcas,
                                           std::vector<QCheckBox*>& casillas) {
    auto* panel = new QGroupBox(QStringLiteral("FIGURAS"), this);
    panel->setObjectName(QStringLiteral("picFiguras"));
    auto* g = new QGridLayout(panel);
    g->setVerticalSpacing(2);
    // Index 0 stays nullptr, so `casillas[f]` lines up with `figuras[f]`.
    casillas.assign(figuras.size(), nullptr);
    bool marcado = false;
    for (size_t f = 1; f < figuras.size(); ++f) {
        const QString figura = QString::fromUtf8(figuras[f].data(), static_cast<qsizetype>(figuras[f].size()));
        auto* chk = new QCheckBox(figura, panel);
        chk->setObjectName(QStringLiteral("chkFigura_") + QString::number(f));
        chk->setAccessibleName(QStringLiteral("Figura ") + QString::number(f) + QStringLiteral(". ") + figura);
        // Figures past the end of `marcas` start unticked.
        chk->setChecked(f < marcas.size() && marcas[f] != 0);
        connect(chk, &QCheckBox::clicked, this, &EditorFiltro::Activar);
        // Figure f goes on grid row f - 1, because figure 1 is the first row.
        const int fila = static_cast<int>(f) - 1;
        g->addWidget(new QLabel(QString::number(f) + QLatin1Char('.'), panel), fila, 0, Qt::AlignRight);
        g->addWidget(chk, fila, 1);
        casillas[f] = chk;
        marcado = marcado || chk->isChecked();
    }
    // A stored mark put into its box counts as a click.
    if (marcado)
        Activar();
    return panel;
}

// A key that types something counts as an edit, even when the key filter drops it; moving the
// focus with Tab does not, nor does Escape, which only leaves (through the closing check): a
// player who looked and left has switched nothing on.
bool EditorFiltro::eventFilter(QObject* objeto, QEvent* evento) {
    // Only key presses on line edits count. The event is never consumed here, so the box and its
    // other filters still get it.
    if (evento->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objeto) != nullptr) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = tecla->key();
        if (!tecla->text().isEmpty() && codigo != Qt::Key_Tab && codigo != Qt::Key_Backtab && codigo != Qt::Key_Escape)
            Activar();
    }
    return QDialog::eventFilter(objeto, evento);
}

// For example, flags {0,1,0,0,0,0,1} give "1,6". No flag equal to 1 gives an empty list.
QString ListaValores(const praxi::Fila7& fila) {
    QStringList valores;
    for (int v = 0; v <= 6; ++v)
        if (fila[v] == 1)
            valores.append(QString::number(v));
    return valores.join(QLatin1Char(','));
}

} // namespace praxi::ui
