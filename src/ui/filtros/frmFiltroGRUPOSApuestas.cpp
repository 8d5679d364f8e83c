// frmFiltroGRUPOSApuestas: construction, showing and clearing a group, moving between groups.

#include "ui/filtros/frmFiltroGRUPOSApuestas.h"

#include "ui/widgets/dialogo_volver.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "files/grupo_apuestas.h"
#include "ui/filtros/modelo_apuestas_grupo.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/trabajo.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/caja_fichero.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

// The width is sized for four characters, so long entries do not widen the panel.
QComboBox* Lista(const QString& nombre, const QString& accesible) {
    auto* c = Nombrar(new QComboBox, nombre, accesible);
    c->setMinimumContentsLength(4);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The digits a player can type into a bound box.
constexpr int kDigitosLimite = 4;

// Starts at "0", is limited to four characters and 60 pixels wide, and has the shared key filter
// installed.
QLineEdit* CajaLimite(const QString& nombre, const QString& accesible) {
    auto* c = Nombrar(new QLineEdit(QStringLiteral("0")), nombre, accesible);
    c->setMaxLength(kDigitosLimite);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setFixedWidth(60);
    FiltroTeclas::Instalar(c, 1);
    return c;
}

// A bound as the state holds it, whole even when a BASE brought one wider than a player can type:
// cut, it would be stored cut; whole, the closing check reports it.
void PonerLimite(QLineEdit* caja, int32_t valor) {
    const QString texto = QString::number(valor);
    // For example, a stored 123456 raises the limit to 6 so that the whole number shows.
    caja->setMaxLength(std::max(kDigitosLimite, static_cast<int>(texto.size())));
    caja->setText(texto);
}

// The number a bound box stands for: a blank box is 0, as on every group change.
int32_t LeerLimite(const QLineEdit* caja) {
    const QString texto = caja->text().trimmed();
    if (texto.isEmpty())
        return 0;
    // Text that does not parse gives 0. A number beyond 32 bits is clamped, so "99999999999" reads
    // as 2147483647.
    return static_cast<int32_t>(std::clamp<qint64>(texto.toLongLong(), INT32_MIN, INT32_MAX));
}

const QString kNota = QStringLiteral(
    "NOTA : Las apuestas cargadas en este filtro NO se guardarán cuando se guarde la Combinación general en XML, "
    "sólo se guardarán los aciertos generales, además en el informe de condiciones sólo saldrá un breve resumen "
    "de este filtro, en NINGUN caso se mostrarán las apuestas cargadas. Puede guardar independientemente las "
    "apuestas con sus aciertos de cada grupo en formato XML con los botones de aquí abajo.");

} // namespace

// The helpers and both models are created before Construir, because the list and index combos
// attach to them there. Conectar runs after every widget exists. Opening always resets the shown
// group to 1 in the shared options. The hits combos are filled with 0..kNumerosPorApuesta, with
// the maximum on its last entry, before MostrarGrupo reads them.
frmFiltroGRUPOSApuestas::frmFiltroGRUPOSApuestas(const EdicionGruposApuestas& edicion, QWidget* padre)
    : QDialog(padre), edicion_(edicion) {
    setObjectName(QStringLiteral("frmFiltroGRUPOSApuestas"));
    setWindowTitle(QStringLiteral("GRUPOS DE APUESTAS"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    trabajo_ = new TrabajoSegundoPlano(this);
    modelo_ = new ModeloApuestasGrupo(this);
    indices_ = new ModeloIndices(this);
    Construir();
    Conectar();

    // Load: group 1, the index lists on their first entry, the hit lists 0..6 on 0 and 6.
    edicion_.filtros.BloqueGruposApuestas = 1;
    for (QComboBox* c : {cboAciertosMIN_, cboAciertosMAX_})
        for (int v = 0; v <= praxi::kNumerosPorApuesta; ++v)
            c->addItem(QString::number(v));
    cboAciertosMAX_->setCurrentIndex(praxi::kNumerosPorApuesta);
    MostrarGrupo();
    QuitarCerrar(this);
}

frmFiltroGRUPOSApuestas::~frmFiltroGRUPOSApuestas() = default;

// StrongFocus makes these icon buttons reachable with Tab as well as by mouse.
QToolButton* frmFiltroGRUPOSApuestas::BotonImagen(const QString& nombre, const QString& icono, const QString& ayuda) {
    QToolButton* b = BotonIcono(nombre, icono, ayuda);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// The left column holds the file box and the bet list, and the list takes the spare height. The
// right column stacks the bounds, the ranges and the XML panel above a stretch.
void frmFiltroGRUPOSApuestas::Construir() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->setSpacing(8);
    raiz->addWidget(CrearBarraGrupo());

    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(10);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearPanelFichero());
    izquierda->addWidget(CrearPanelLista(), 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearPanelLimites());
    derecha->addWidget(CrearPanelRangos());
    derecha->addWidget(CrearPanelXML());
    derecha->addStretch();
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha);
    raiz->addLayout(columnas, 1);

    auto* pie = new QHBoxLayout;
    cmdVolver_ = Nombrar(new QPushButton(QStringLiteral("&Volver")), QStringLiteral("cmdVolver"),
                         QStringLiteral("Volver a la ventana principal"));
    cmdVolver_->setMinimumWidth(110);
    cmdVolver_->setAutoDefault(false);
    pie->addStretch();
    pie->addWidget(cmdVolver_);
    raiz->addLayout(pie);
}

QWidget* frmFiltroGRUPOSApuestas::CrearBarraGrupo() {
    auto* barra = new QWidget;
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    cmdMENOSBloque_ = Nombrar(new QPushButton(QStringLiteral("-")), QStringLiteral("cmdMENOSBloque"),
                              QStringLiteral("Grupo anterior"));
    cmdMASBloque_ = Nombrar(new QPushButton(QStringLiteral("+")), QStringLiteral("cmdMASBloque"),
                            QStringLiteral("Grupo siguiente"));
    for (QPushButton* b : {cmdMENOSBloque_, cmdMASBloque_}) {
        b->setFixedWidth(36);
        b->setAutoDefault(false);
    }
    // Disabled at first because the window opens on group 1.
    cmdMENOSBloque_->setEnabled(false);
    lblNumeroGrupo_ = Nombrar(new QLabel(QStringLiteral("GRUPO 1")), QStringLiteral("lblNumeroGrupo"),
                              QStringLiteral("Grupo mostrado"));
    QFont grande = lblNumeroGrupo_->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    lblNumeroGrupo_->setFont(grande);
    lblNumeroGrupo_->setAlignment(Qt::AlignCenter);
    lblNumeroGrupo_->setMinimumWidth(140);
    h->addStretch();
    h->addWidget(cmdMENOSBloque_);
    h->addWidget(lblNumeroGrupo_);
    h->addWidget(cmdMASBloque_);
    h->addStretch();
    return barra;
}

QWidget* frmFiltroGRUPOSApuestas::CrearPanelFichero() {
    auto* caja = new QGroupBox(QStringLiteral("FICHERO CARGADO"));
    caja->setObjectName(QStringLiteral("picFichero"));
    auto* h = new QHBoxLayout(caja);
    txtFichero_ = Nombrar(new CajaFichero, QStringLiteral("txtFichero"), QStringLiteral("Fichero cargado"));
    txtFichero_->setReadOnly(true);
    txtFichero_->setMinimumWidth(200);
    cmdCargarColumnas_ = BotonImagen(QStringLiteral("cmdCargarColumnas"), QStringLiteral("cargar_ascii"),
                                     QStringLiteral("Carga Apuestas en modo ASCII desde disco"));
    cmdBorrarColumnas_ = BotonImagen(QStringLiteral("cmdBorrarColumnas"), QStringLiteral("borrar"),
                                     QStringLiteral("Borra todas las Apuestas cargadas y los valores del grupo"));
    h->addWidget(txtFichero_, 1);
    h->addWidget(cmdCargarColumnas_);
    h->addWidget(cmdBorrarColumnas_);
    return caja;
}

QWidget* frmFiltroGRUPOSApuestas::CrearPanelLista() {
    auto* caja = new QGroupBox;
    caja->setObjectName(QStringLiteral("picApuestas"));
    auto* g = new QGridLayout(caja);
    // A fixed-width font keeps the index, bet and hits columns lined up in every row.
    const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lstColumnas_ = Nombrar(new QListView, QStringLiteral("lstColumnas"), QStringLiteral("Apuestas a tratar"));
    lstColumnas_->setModel(modelo_);
    lstColumnas_->setUniformItemSizes(true);
    lstColumnas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstColumnas_->setToolTip(QStringLiteral("Formato: 010203040506"));
    lstColumnas_->setFont(fija);
    const QFontMetrics medida(fija);
    // The width is measured from a sample row with a four-digit index, and 60 pixels are added for
    // frame and scroll bar. The height fits 16 rows.
    lstColumnas_->setMinimumWidth(medida.horizontalAdvance(QStringLiteral("5000. 010203040506    0-6")) + 60);
    lstColumnas_->setMinimumHeight(medida.height() * 16);
    // The two headings sit over the list lines: the first from the index, the second over the ranges.
    auto* cabecera = new QHBoxLayout;
    // The frame width plus 3 puts the first heading over the start of the row text.
    cabecera->setContentsMargins(lstColumnas_->frameWidth() + 3, 0, 0, 0);
    cabecera->setSpacing(0);
    auto* tratar = Titulo(QStringLiteral("APUESTAS A TRATAR"));
    tratar->setBuddy(lstColumnas_);
    // Given the width of an index, a bet and its padding, so the "ACIERTOS" heading starts over
    // the hits column.
    tratar->setMinimumWidth(medida.horizontalAdvance(QStringLiteral("0000. 010203040506    ")));
    cabecera->addWidget(tratar);
    cabecera->addWidget(Titulo(QStringLiteral("ACIERTOS")));
    cabecera->addStretch();
    g->addLayout(cabecera, 0, 0);
    g->addWidget(lstColumnas_, 1, 0);
    return caja;
}

QWidget* frmFiltroGRUPOSApuestas::CrearPanelLimites() {
    auto* caja = new QGroupBox;
    caja->setObjectName(QStringLiteral("picLimites"));
    auto* g = new QGridLayout(caja);
    txtAciertosMINIMO_ = CajaLimite(QStringLiteral("txtAciertosMINIMO"),
                                    QStringLiteral("Acertar por lo menos en este número de apuestas"));
    txtAciertosMAXIMO_ = CajaLimite(QStringLiteral("txtAciertosMAXIMO"),
                                    QStringLiteral("Acertar como máximo en este número de apuestas"));
    const std::array<std::pair<const char*, QLineEdit*>, 2> filas{
        {{"ACERTAR POR LO MENOS EN", txtAciertosMINIMO_}, {"ACERTAR COMO MAXIMO EN", txtAciertosMAXIMO_}}};
    for (int i = 0; i < 2; ++i) {
        auto* antes = new QLabel(QString::fromUtf8(filas[i].first));
        antes->setBuddy(filas[i].second);
        g->addWidget(antes, i, 0);
        g->addWidget(filas[i].second, i, 1);
        g->addWidget(new QLabel(QStringLiteral("APUESTAS")), i, 2);
    }
    return caja;
}

QWidget* frmFiltroGRUPOSApuestas::CrearPanelRangos() {
    auto* caja = new QGroupBox;
    caja->setObjectName(QStringLiteral("picRangos"));
    auto* g = new QGridLayout(caja);
    cboI1_ = Lista(QStringLiteral("cboI1"), QStringLiteral("Primera apuesta a modificar"));
    cboI2_ = Lista(QStringLiteral("cboI2"), QStringLiteral("Última apuesta a modificar"));
    cboAciertosMIN_ = Lista(QStringLiteral("cboAciertosMIN"), QStringLiteral("Aciertos mínimos de las apuestas"));
    cboAciertosMAX_ = Lista(QStringLiteral("cboAciertosMAX"), QStringLiteral("Aciertos máximos de las apuestas"));
    // One model of indexes serves both bet lists; a list of 5,000 entries is made on demand.
    for (QComboBox* c : {cboI1_, cboI2_}) {
        c->setModel(indices_);
        if (auto* vista = qobject_cast<QListView*>(c->view()))
            vista->setUniformItemSizes(true);
    }
    auto* apuestas = Titulo(QStringLiteral("NºAPUESTAS"));
    apuestas->setBuddy(cboI1_);
    auto* aciertos = Titulo(QStringLiteral("ACIERTOS"));
    aciertos->setBuddy(cboAciertosMIN_);
    g->addWidget(apuestas, 0, 0);
    g->addWidget(cboI1_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("-")), 0, 2);
    g->addWidget(cboI2_, 0, 3);
    g->addWidget(aciertos, 1, 0);
    g->addWidget(cboAciertosMIN_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("-")), 1, 2);
    g->addWidget(cboAciertosMAX_, 1, 3);
    cmdModificar_ = Nombrar(new QPushButton(QStringLiteral("&MODIFICAR")), QStringLiteral("cmdModificar"),
                            QStringLiteral("Modifica los aciertos de las Apuestas cargadas"));
    cmdModificar_->setToolTip(cmdModificar_->accessibleName());
    cmdModificar_->setAutoDefault(false);
    // The button spans all four grid columns under the two ranges.
    g->addWidget(cmdModificar_, 2, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return caja;
}

QWidget* frmFiltroGRUPOSApuestas::CrearPanelXML() {
    auto* caja = new QGroupBox;
    caja->setObjectName(QStringLiteral("picXML"));
    auto* v = new QVBoxLayout(caja);
    lblNota_ = Nombrar(new QLabel(kNota), QStringLiteral("lblNota"), QStringLiteral("Nota"));
    lblNota_->setWordWrap(true);
    lblNota_->setMaximumWidth(330);
    QPalette gris = lblNota_->palette();
    gris.setColor(QPalette::WindowText, QColor(100, 100, 100));
    lblNota_->setPalette(gris);
    cmdAbrirColumnasXML_ = BotonImagen(QStringLiteral("cmdAbrirColumnasXML"), QStringLiteral("abrir"),
                                       QStringLiteral("Abre en formato XML las Apuestas y sus aciertos de este grupo"));
    cmdGuardarColumnasXML_ =
        BotonImagen(QStringLiteral("cmdGuardarColumnasXML"), QStringLiteral("guardar"),
                    QStringLiteral("Guarda en formato XML las Apuestas y sus aciertos de este grupo"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAbrirColumnasXML_);
    botones->addWidget(cmdGuardarColumnasXML_);
    v->addWidget(lblNota_);
    v->addLayout(botones);
    return caja;
}

void frmFiltroGRUPOSApuestas::Conectar() {
    connect(cmdMENOSBloque_, &QPushButton::clicked, this, [this] { CambiarGrupo(-1); });
    connect(cmdMASBloque_, &QPushButton::clicked, this, [this] { CambiarGrupo(1); });
    connect(cmdCargarColumnas_, &QToolButton::clicked, this, &frmFiltroGRUPOSApuestas::CargarTexto);
    // Clearing also switches the filter on, by setting the flag in the edit bundle and emitting
    // the signal.
    connect(cmdBorrarColumnas_, &QToolButton::clicked, this, [this] {
        LimpiarGrupo();
        Activar(true);
    });
    connect(cmdModificar_, &QPushButton::clicked, this, &frmFiltroGRUPOSApuestas::Modificar);
    connect(cmdAbrirColumnasXML_, &QToolButton::clicked, this, &frmFiltroGRUPOSApuestas::AbrirXML);
    connect(cmdGuardarColumnasXML_, &QToolButton::clicked, this, &frmFiltroGRUPOSApuestas::GuardarXML);
    connect(cmdVolver_, &QPushButton::clicked, this, &frmFiltroGRUPOSApuestas::Volver);
}

int frmFiltroGRUPOSApuestas::Grupo() const {
    // Out-of-range stored values are pulled into 1..kNumGruposApuestas; for example, 0 reads as 1.
    return std::clamp<int>(edicion_.filtros.BloqueGruposApuestas, 1, praxi::kNumGruposApuestas);
}

void frmFiltroGRUPOSApuestas::Activar(bool activo) {
    edicion_.activado = activo;
    emit InterruptorCambiado(activo);
}

// The range lists follow the number of bets: 1..n with the whole run selected, or locked on "0".
void frmFiltroGRUPOSApuestas::MostrarRangos(int n) {
    indices_->Fijar(n);
    cboI1_->setCurrentIndex(0);
    // The second combo starts on the last row, so the selected range covers every bet.
    cboI2_->setCurrentIndex(indices_->rowCount() - 1);
    for (QComboBox* c : {cboI1_, cboI2_, cboAciertosMIN_, cboAciertosMAX_})
        c->setEnabled(n > 0);
}

void frmFiltroGRUPOSApuestas::MostrarGrupo() {
    const int g = Grupo();
    const auto& p = edicion_.filtros;
    lblNumeroGrupo_->setText(QStringLiteral("GRUPO ") + QString::number(g));
    txtFichero_->setText(QString::fromStdString(p.NombreFicheroGrupo[g]).trimmed());
    txtFichero_->setToolTip(QString());
    MostrarLimites(p.AciertosMinimoGrupo[g], p.AciertosMaximoGrupo[g]);
    // A stored count outside 0..kMaxApuestasGrupo is clamped before it reaches the model and the
    // range combos.
    const int n = std::clamp(p.NumeroApuestasGrupo[g], 0, praxi::kMaxApuestasGrupo);
    modelo_->Mostrar(&edicion_.grupos.grupo[g], n);
    MostrarRangos(n);
    // A group with no bets and no file name is reset completely, both on screen and in the stored
    // group data.
    if (n == 0 && txtFichero_->text().isEmpty())
        LimpiarGrupo();
    // The arrow buttons follow the position: "-" is off on group 1 and "+" is off on the last
    // group.
    cmdMENOSBloque_->setEnabled(g > 1);
    cmdMASBloque_->setEnabled(g < praxi::kNumGruposApuestas);
}

void frmFiltroGRUPOSApuestas::LimpiarGrupo() {
    // The view is reset first. BorrarGrupo then clears the stored data of the group Grupo()
    // returns, so the group index must already be the one shown.
    MostrarRangos(0);
    cboAciertosMIN_->setCurrentIndex(0);
    cboAciertosMAX_->setCurrentIndex(praxi::kNumerosPorApuesta);
    modelo_->Mostrar(nullptr, 0);
    txtFichero_->clear();
    txtFichero_->setToolTip(QString());
    MostrarLimites(0, 0);
    ficheros::BorrarGrupo(Grupo(), edicion_.filtros, edicion_.grupos);
}

void frmFiltroGRUPOSApuestas::MostrarLimites(int32_t minimo, int32_t maximo) {
    PonerLimite(txtAciertosMINIMO_, minimo);
    PonerLimite(txtAciertosMAXIMO_, maximo);
}

// The bound boxes show the numbers they stand for (a blank box shows 0), so that the state and
// the group file get what the window shows.
void frmFiltroGRUPOSApuestas::NormalizarLimites() {
    MostrarLimites(LeerLimite(txtAciertosMINIMO_), LeerLimite(txtAciertosMAXIMO_));
}

// The name and the two bounds typed reach the state only here (group change and closing).
void frmFiltroGRUPOSApuestas::GuardarGrupoActual() {
    // Run first, so a blank box shows 0 and stores 0, and the screen and the state match.
    NormalizarLimites();
    auto& p = edicion_.filtros;
    const int g = Grupo();
    p.NombreFicheroGrupo[g] = txtFichero_->text().trimmed().toStdString();
    p.AciertosMinimoGrupo[g] = LeerLimite(txtAciertosMINIMO_);
    p.AciertosMaximoGrupo[g] = LeerLimite(txtAciertosMAXIMO_);
}

void frmFiltroGRUPOSApuestas::CambiarGrupo(int paso) {
    // A step past either end does nothing and saves nothing.
    const int destino = Grupo() + paso;
    if (destino < 1 || destino > praxi::kNumGruposApuestas)
        return;
    // Saved before the group index changes, so the typed name and bounds go to the group being
    // left. Saving after the change would write them into the destination group.
    GuardarGrupoActual();
    edicion_.filtros.BloqueGruposApuestas = static_cast<int16_t>(destino);
    MostrarGrupo();
    // The focus stays on a usable group button.
    if (!cmdMASBloque_->isEnabled())
        cmdMENOSBloque_->setFocus();
    else if (!cmdMENOSBloque_->isEnabled())
        cmdMASBloque_->setFocus();
}

bool frmFiltroGRUPOSApuestas::TrabajoEnCurso() const {
    return trabajo_->EnCurso();
}

// Only "&Volver" closes the window (Escape presses it): the title bar and Alt+F4 are refused.
void frmFiltroGRUPOSApuestas::closeEvent(QCloseEvent* evento) {
    // Only a close with `saliendo_` set goes through; every other close request is ignored.
    if (saliendo_)
        evento->accept();
    else
        evento->ignore();
}

void frmFiltroGRUPOSApuestas::reject() {
    // Escape and other rejects take the same path as the "&Volver" button.
    PulsarVolver(this);
}

} // namespace praxi::ui
