// Editing the selection, the counters, the origin switch and the filter panel's labels.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <numeric>

#include "core/combinatoria.h"
#include "files/formato.h"
#include "ui/filtros/editores.h"
#include "ui/filtros/frmFiltroGRUPOSApuestas.h"
#include "ui/frmPrincipal.h"
#include "ui/servicios/mensajes.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

namespace {

const QString kPreguntaImportado =
    QStringLiteral("HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
const QString kPreguntaMarcada =
    QStringLiteral("HAY UNA COMBINACION MARCADA Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");

} // namespace

int frmPrincipal::ContarNumeros() const {
    return estado_.cfg.seleccion.ContarNumeros();
}

int frmPrincipal::ContarCaballos() const {
    return estado_.cfg.seleccion.ContarCaballos();
}

void frmPrincipal::MostrarContador(ContadorApuestas contador, int64_t cantidad) {
    QLineEdit* caja = txtApuestasIniciales_;
    int64_t* valor = &contadores_.iniciales;
    if (contador == ContadorApuestas::Condicionadas) {
        caja = txtApuestasCondicionadas_;
        valor = &contadores_.condicionadas;
    } else if (contador == ContadorApuestas::Reducidas) {
        caja = txtApuestasReducidas_;
        valor = &contadores_.reducidas;
    }
    *valor = cantidad;
    caja->setText(ficheros::FormatoMiles(cantidad));
    caja->setToolTip(ficheros::FormatoEuros(cantidad));
}

void frmPrincipal::MostrarMejorReducidas(int64_t cantidad) {
    contadores_.reducidas = cantidad;
    txtApuestasReducidas_->setText(ficheros::FormatoMiles(cantidad));
}

void frmPrincipal::ActualizarContadores() {
    const int numeros = ContarNumeros();
    lblNumeroCaballos_->setText(QString::number(ContarCaballos()) + QStringLiteral(" Caballos"));
    lblTipoCombinacion_->setText(QString::number(numeros) + QStringLiteral(" Números"));
    const int64_t iniciales = ContarCaballos() >= 1 ? praxi::Binomial(numeros, praxi::kNumerosPorApuesta) : 0;
    MostrarContador(ContadorApuestas::Iniciales, iniciales);
    MostrarContador(ContadorApuestas::Condicionadas, iniciales);
    MostrarContador(ContadorApuestas::Reducidas, 0);
}

// The grids show the selection kept in the state.
void frmPrincipal::MostrarSeleccion() {
    const auto& s = estado_.cfg.seleccion;
    for (int v = 1; v <= praxi::kMaxNumero; ++v)
        rejillaNumeros_->Marcar(v, s.NumeroMarcado[v]);
    for (int v = 1; v <= praxi::kMaxCaballo; ++v)
        rejillaCaballos_->Marcar(v, s.CaballoMarcado[v]);
}

void frmPrincipal::SeleccionCambiada() {
    MostrarSeleccion();
    ActualizarContadores();
    combinacionGuardada_ = false;
}

void frmPrincipal::DesmarcarNumeros() {
    estado_.cfg.seleccion.DesmarcarNumeros();
    SeleccionCambiada();
}

void frmPrincipal::DesmarcarCaballos() {
    estado_.cfg.seleccion.DesmarcarCaballos();
    SeleccionCambiada();
}

void frmPrincipal::MarcarTodosNumeros() {
    estado_.cfg.seleccion.NumeroMarcado.fill(true);
    estado_.cfg.seleccion.NumeroMarcado[0] = false;
    SeleccionCambiada();
}

void frmPrincipal::ConmutarNumero(int numero) {
    estado_.cfg.seleccion.NumeroMarcado[numero] = rejillaNumeros_->Marcado(numero);
    SeleccionCambiada();
}

void frmPrincipal::ConmutarCaballo(int caballo) {
    estado_.cfg.seleccion.CaballoMarcado[caballo] = rejillaCaballos_->Marcado(caballo);
    SeleccionCambiada();
}

// Row r holds r+1, r+9, r+17, r+25; the first number decides whether the row is marked or cleared.
void frmPrincipal::PulsarFila(int fila) {
    auto& marcado = estado_.cfg.seleccion.NumeroMarcado;
    const bool marcar = !marcado[fila + 1];
    for (int v = fila + 1; v <= praxi::kMaxNumero; v += 8)
        marcado[v] = marcar;
    SeleccionCambiada();
}

void frmPrincipal::PulsarColumna(int columna) {
    auto& marcado = estado_.cfg.seleccion.NumeroMarcado;
    const int primero = 8 * columna + 1;
    const bool marcar = !marcado[primero];
    for (int v = primero; v < primero + 8 && v <= praxi::kMaxNumero; ++v)
        marcado[v] = marcar;
    SeleccionCambiada();
}

// A partial shuffle of 1..31: the first m elements are m distinct numbers.
void frmPrincipal::Azar() {
    DesmarcarNumeros();
    std::array<int, praxi::kMaxNumero + 1> lista{};
    std::iota(lista.begin(), lista.end(), 0);
    if (semillaAzar_)
        generador_.Sembrar(*semillaAzar_);
    else
        generador_.SembrarReloj();
    const int m = cboNumeros_->currentText().toInt();
    for (int i = 1; i <= m; ++i)
        std::swap(lista[i], lista[generador_.Indice1(praxi::kMaxNumero)]);
    for (int i = 1; i <= m; ++i)
        estado_.cfg.seleccion.NumeroMarcado[lista[i]] = true;
    SeleccionCambiada();
}

void frmPrincipal::LimpiarEliminadas() {
    praxi::CambiarCalculo(estado_, [](praxi::Calculo& c) { c.EliminadasFiltro.fill(0); });
    for (QLabel* l : lblNumeroELiminadas_)
        l->setText(QStringLiteral("-"));
}

// Switching the origin clears the marks: an imported file, or else a marked selection, is only
// given up when the player says so.
void frmPrincipal::CambiarOrigen(int opcion) {
    const bool desdeFichero = opcion == 1;
    if (!guardaOrigen_ || estado_.cfg.desdeFichero == desdeFichero)
        return;
    const bool marcada = ContarNumeros() + ContarCaballos() > 0;
    const QString pregunta = !txtFicheroASCII_->text().isEmpty() ? kPreguntaImportado
                             : marcada                           ? kPreguntaMarcada
                                                                 : QString();
    if (!pregunta.isEmpty() && !Mensajes::Preguntar(this, pregunta)) {
        guardaOrigen_ = false;
        optBase_[desdeFichero ? 0 : 1]->setChecked(true);
        guardaOrigen_ = true;
        return;
    }
    PonerOrigen(desdeFichero);
}

// The origin changes and the marks, the counts of the filters and the imported file's name go.
void frmPrincipal::PonerOrigen(bool desdeFichero) {
    estado_.cfg.desdeFichero = desdeFichero;
    DesmarcarNumeros();
    DesmarcarCaballos();
    LimpiarEliminadas();
    QuitarFicheroASCII();
    AplicarModoOrigen();
}

void frmPrincipal::QuitarFicheroASCII() {
    txtFicheroASCII_->clear();
    txtFicheroASCII_->setToolTip(QString());
    estado_.cfg.ficheroASCII.clear();
}

// "Desde cero ..." lets the user edit the grids; "Desde fichero" leaves them to the import.
void frmPrincipal::AplicarModoOrigen() {
    const bool cero = !estado_.cfg.desdeFichero;
    optBase_[cero ? 0 : 1]->setChecked(true);
    lblTitFichero_->setVisible(!cero);
    txtFicheroASCII_->setVisible(!cero);
    cmdDesdeFichero_->setVisible(!cero);
    Habilitar(cmdAlazar_, cero);
    Habilitar(cboNumeros_, cero);
    imgINICombinacion_->setVisible(cero);
    imgININumeros_->setVisible(cero);
    imgALLNumeros_->setVisible(cero);
    for (int v = 1; v <= praxi::kMaxNumero; ++v)
        rejillaNumeros_->HabilitarValor(v, cero);
    for (int v = 1; v <= praxi::kMaxCaballo; ++v)
        rejillaCaballos_->HabilitarValor(v, cero);
    for (QToolButton* b : imgINIColumna_)
        b->setEnabled(cero);
    for (QToolButton* b : imgINIFila_)
        b->setEnabled(cero);
}

// The reduction options and the filter switches show the state.
void frmPrincipal::MostrarOpciones() {
    const auto red = estado_.cfg.reduccion; // the handlers below write back into the state
    cboTipoReduccion_->setCurrentIndex(red.tipo);
    optTipo_[red.porNumero ? 0 : 1]->setChecked(true);
    txtPorcentaje_->setText(QString::fromStdString(red.porcentaje));
    txtNColumnas_->setText(QString::fromStdString(red.nColumnas));
    chkActivarCiclos_->setChecked(red.ciclos != 0);
    chkAleatorio_->setChecked(red.aleatorio != 0);
    const auto filtros = estado_.cfg.chkFiltros;
    for (int i = 0; i < praxi::kNumFiltros; ++i)
        chkFiltros_[i]->setChecked(filtros[i]);
}

// A filter label opens its editor as a modal window; the click already counts as an edit of the
// combination. The block editors always start at block 1.
void frmPrincipal::PulsarFiltro(int filtro) {
    combinacionGuardada_ = false;
    if (filtro == praxi::kGrupos)
        estado_.cfg.filtros.BloqueGrupos = 1;
    else if (filtro == praxi::kGruposRelacionados)
        estado_.cfg.filtros.BloqueGruposRelacionados = 1;
    // GRUPOS DE APUESTAS: a modal editor of its own; the switch follows what it reports.
    if (filtro == praxi::kGruposApuestas) {
        auto* editor = new frmFiltroGRUPOSApuestas(
            {estado_.cfg.filtros, estado_.cfg.chkFiltros[praxi::kGruposApuestas], *estado_.entradas.grupos}, this);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor, &frmFiltroGRUPOSApuestas::InterruptorCambiado, chkFiltros_[praxi::kGruposApuestas],
                &QCheckBox::setChecked);
        editor->open();
        return;
    }
    EditorFiltro* editor = CrearEditorFiltro(
        filtro, {estado_.cfg.filtros, estado_.cfg.seleccion}, [this](int i) { chkFiltros_[i]->setChecked(true); },
        this);
    if (editor == nullptr)
        return;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

// The label under the mouse looks like a link: grey and underlined.
void frmPrincipal::ResaltarFiltro(int filtro) {
    for (int i = 0; i < praxi::kNumFiltros; ++i) {
        QLabel* l = lblFiltro_[i];
        const bool resaltado = i == filtro;
        QFont f = l->font();
        f.setUnderline(resaltado);
        l->setFont(f);
        // Only the enabled looks: a label locked by "Calcular" keeps the style's disabled grey.
        QPalette p = l->palette();
        const QColor color = resaltado ? QColor(128, 128, 128) : QColor(Qt::black);
        p.setColor(QPalette::Active, QPalette::WindowText, color);
        p.setColor(QPalette::Inactive, QPalette::WindowText, color);
        l->setPalette(p);
    }
}

} // namespace praxi::ui
