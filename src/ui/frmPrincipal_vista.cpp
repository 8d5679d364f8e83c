// Construction of the main window: menus, tool bar and the panels, each control named as the
// rest of the program (and the tests) know it.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/escrutinio.h"
#include "core/filtros.h"
#include "files/historico_base.h"
#include "ui/frmPrincipal.h"
#include "ui/herramientas/frmHistorico.h"
#include "ui/recursos/iconos.h"
#include "ui/widgets/caja_fichero.h"
#include "ui/widgets/fabrica.h"
#include "ui/widgets/panel_espera.h"
#include "ui/widgets/rejilla_numeros.h"
#include "ui/widgets/valor_accesible.h"

namespace praxi::ui {

namespace {

// A control that one origin hides keeps its room, so nothing shifts or resizes.
void GuardarHueco(QWidget* w) {
    // sizePolicy returns a copy, so the changed policy has to be set back on the widget.
    QSizePolicy politica = w->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    w->setSizePolicy(politica);
}

// The parent owns the action; the object name lets the action be found by name.
QAction* Accion(QObject* padre, const char* nombre, const QString& texto) {
    auto* a = new QAction(texto, padre);
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

// A read-only, right-aligned, bold box that starts at "0". Click focus keeps it out of the Tab
// order while the mouse can still select its text.
QLineEdit* Contador(const char* nombre) {
    auto* caja = Nombrar(new QLineEdit(QStringLiteral("0")), QString::fromLatin1(nombre));
    caja->setReadOnly(true);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 110 pixels is the minimum width of each counter box.
    caja->setMinimumWidth(110);
    caja->setFocusPolicy(Qt::ClickFocus);
    QFont f = caja->font();
    f.setBold(true);
    caja->setFont(f);
    return caja;
}

} // namespace

// Adds only the pointing-hand cursor to the button that BotonIcono builds.
QToolButton* frmPrincipal::BotonImagen(const QString& nombre, const QString& icono, const QString& ayuda) {
    QToolButton* b = BotonIcono(nombre, icono, ayuda);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Must run before CrearMenus and CrearBarra. Both add these same action pointers, which are null
// until this runs.
void frmPrincipal::CrearAcciones() {
    menuNuevaBaseXML_ = Accion(this, "menuNuevaBaseXML", QStringLiteral("&Nueva Base en XML"));
    // The standard key sequences follow the platform's bindings; F5 and Ctrl+G are fixed keys.
    menuNuevaBaseXML_->setShortcut(QKeySequence::New);
    menuAbrirBaseXML_ = Accion(this, "menuAbrirBaseXML", QStringLiteral("&Abrir Base en XML"));
    menuAbrirBaseXML_->setShortcut(QKeySequence::Open);
    menuGuardarBaseXML_ = Accion(this, "menuGuardarBaseXML", QStringLiteral("&Guardar Base en XML"));
    menuGuardarBaseXML_->setShortcut(QKeySequence::Save);
    menuGuardarASCII_ = Accion(this, "menuGuardarASCII", QStringLiteral("Guardar &modo ASCII"));
    menuSalir_ = Accion(this, "menuSalir", QStringLiteral("&Salir"));
    menuCalcularCombinacion_ = Accion(this, "menuCalcularCombinacion", QStringLiteral("&Calcular Combinación"));
    menuCalcularCombinacion_->setShortcut(Qt::Key_F5);
    menuImprimirCombinacion_ = Accion(this, "menuImprimirCombinacion", QStringLiteral("&Imprimir Combinación"));
    menuImprimirCombinacion_->setShortcut(QKeySequence::Print);
    menuAnalisis_ = Accion(this, "menuAnalisis", QStringLiteral("&Análisis"));
    menuGarantiasYPremios_ = Accion(this, "menuGarantiasYPremios", QStringLiteral("&Garantías y Premios"));
    menuGarantiasYPremios_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    menuEscrutador_ = Accion(this, "menuEscrutador", QStringLiteral("&Escrutador"));
    menuGeneradorApuestas_ = Accion(this, "menuGeneradorApuestas", QStringLiteral("Ge&nerador de Apuestas"));
    menuSistemasPropios_ = Accion(this, "menuSistemasPropios", QStringLiteral("Sistemas &Propios"));
    menuVerResumenFiltros_ = Accion(this, "menuVerResumenFiltros", QStringLiteral("&Ver Resumen de Filtros"));
    menuVerInformeApuestasEliminadas_ =
        Accion(this, "menuVerInformeApuestasEliminadas", QStringLiteral("Ver &Informe de Apuestas Eliminadas"));
    menuManual_ = Accion(this, "menuManual", QStringLiteral("&Manual"));
    menuManual_->setShortcut(QKeySequence::HelpContents);
    menuWeb_ = Accion(this, "menuWeb", QStringLiteral("&Página web de PRAXILANDOR"));
    menuComprobarVersion_ = Accion(this, "menuComprobarVersion", QStringLiteral("&Comprobar Versión"));
    menuAcercade_ = Accion(this, "menuAcercade", QStringLiteral("&Acerca de ..."));

    // The tool bar shows the menu's own actions (one action per command, locked once), with a short
    // text under the icon.
    const auto enBarra = [](QAction* a, const QString& corto, const char* imagen) {
        // The tool bar shows the short icon text under the icon, while the menus keep the action's
        // full text.
        a->setIconText(corto);
        a->setToolTip(corto);
        a->setIcon(IconoPraxi(QString::fromLatin1(imagen)));
    };
    // Seven actions get tool bar looks, as many as the button names listed in CrearBarra.
    enBarra(menuCalcularCombinacion_, QStringLiteral("Calcular"), "calcular");
    enBarra(menuGarantiasYPremios_, QStringLiteral("Garantías"), "garantias");
    enBarra(menuEscrutador_, QStringLiteral("Escrutador"), "escrutador");
    enBarra(menuAnalisis_, QStringLiteral("Análisis"), "analisis");
    enBarra(menuSistemasPropios_, QStringLiteral("Sistemas Propios"), "sistemas_propios");
    enBarra(menuImprimirCombinacion_, QStringLiteral("Imprimir"), "imprimir");
    enBarra(menuManual_, QStringLiteral("Ayuda"), "ayuda");
}

// The menu bar order is Archivo, Desarrollos, Filtros, Utilidades and Ayuda, following the order
// of the calls below.
void frmPrincipal::CrearMenus() {
    menuArchivo_ = Nombrar(menuBar()->addMenu(QStringLiteral("&Archivo")), QStringLiteral("menuArchivo"));
    menuArchivo_->addActions({menuNuevaBaseXML_, menuAbrirBaseXML_, menuGuardarBaseXML_});
    menuArchivo_->addSeparator();
    menuArchivo_->addAction(menuGuardarASCII_);
    menuArchivo_->addSeparator();
    menuArchivo_->addAction(menuSalir_);

    menuDesarrollos_ = Nombrar(menuBar()->addMenu(QStringLiteral("&Desarrollos")), QStringLiteral("menuDesarrollos"));
    menuDesarrollos_->addActions({menuCalcularCombinacion_, menuImprimirCombinacion_});
    menuDesarrollos_->addSeparator();
    menuDesarrollos_->addActions({menuAnalisis_, menuGarantiasYPremios_});

    // Called here so the Filtros menu falls between Desarrollos and Utilidades.
    CrearMenuFiltros();

    menuUtilidades_ = Nombrar(menuBar()->addMenu(QStringLiteral("&Utilidades")), QStringLiteral("menuUtilidades"));
    menuUtilidades_->addActions({menuEscrutador_, menuGeneradorApuestas_, menuSistemasPropios_});
    menuUtilidades_->addSeparator();
    menuUtilidades_->addActions({menuVerResumenFiltros_, menuVerInformeApuestasEliminadas_});
    menuUtilidades_->addSeparator();
    // No member keeps this action; its parent owns it, and the only reference left is the
    // connection below.
    auto* menuHistorico = Accion(this, "menuHistorico", QStringLiteral("&Histórico de Sorteos"));
    menuUtilidades_->addAction(menuHistorico);
    // Ignored during a long task. The grid gets only the first ApuestasReducidasActuales bets, the
    // smaller of the counter and the table size, so first() stays in range. For example, a counter
    // of 120 with 100 bets in the table gives 100.
    connect(menuHistorico, &QAction::triggered, this, [this] {
        if (calculoEnCurso_)
            return;
        const std::span<const Combinacion> reducidas(estado_.calculo->TablaReducidas);
        frmHistorico ventana(TablaEscrutinioDe(reducidas.first(static_cast<size_t>(ApuestasReducidasActuales())),
                                               estado_.cfg.seleccion.CaballoJugado()),
                             ficheros::RutaHistoricoPorOmision(), this);
        // Modal; the main window waits until the history window closes.
        ventana.exec();
    });

    menuAyuda_ = Nombrar(menuBar()->addMenu(QStringLiteral("A&yuda")), QStringLiteral("menuAyuda"));
    menuAyuda_->addActions({menuManual_, menuWeb_});
    menuAyuda_->addSeparator();
    menuAyuda_->addAction(menuComprobarVersion_);
    menuAyuda_->addSeparator();
    menuAyuda_->addAction(menuAcercade_);
}

// A fixed tool bar: it cannot be moved or floated, and with no context menu it cannot be hidden
// either.
void frmPrincipal::CrearBarra() {
    barra_ = Nombrar(addToolBar(QStringLiteral("Herramientas")), QStringLiteral("barraHerramientas"));
    barra_->setMovable(false);
    barra_->setFloatable(false);
    barra_->setIconSize(QSize(32, 32));
    barra_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra_->setContextMenuPolicy(Qt::PreventContextMenu);
    barra_->addAction(menuCalcularCombinacion_);
    barra_->addSeparator();
    barra_->addActions({menuGarantiasYPremios_, menuEscrutador_, menuAnalisis_, menuSistemasPropios_});
    barra_->addSeparator();
    barra_->addAction(menuImprimirCombinacion_);
    // The expanding spacer pushes the help action to the right end of the bar.
    auto* hueco = new QWidget;
    hueco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    barra_->addWidget(hueco);
    barra_->addAction(menuManual_);
    // Pairs by position with IconosBarra(): the button created for each action gets the name at
    // the same index, and an action with no button in the bar is skipped.
    const std::array<const char*, 7> botones{"imgCalcular_boton", "imgGarantias_boton",       "imgEscrutador_boton",
                                             "imgAnalisis_boton", "imgSistemasPropios_boton", "imgImprimir_boton",
                                             "imgAyuda_boton"};
    const auto iconos = IconosBarra();
    for (size_t i = 0; i < iconos.size(); ++i)
        if (QWidget* b = barra_->widgetForAction(iconos[i]))
            b->setObjectName(QString::fromLatin1(botones[i]));
    // The button Qt adds when the window is too narrow for every tool.
    if (auto* extension = barra_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        extension->setAccessibleName(QStringLiteral("Más herramientas"));
}

// The grid has 8 rows of 4 columns for 31 numbers. Column c holds 8c+1 to 8c+8, so the last column
// holds 25 to 31, and row r holds r+1, r+9, r+17 and r+25, as PulsarColumna and PulsarFila expect.
QWidget* frmPrincipal::CrearPanelNumeros() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("&Números")), QStringLiteral("picNumeros"));
    auto* v = new QVBoxLayout(caja);

    // The grid must exist before the header buttons are handed to it below.
    rejillaNumeros_ = new RejillaNumeros(RejillaNumeros::Disposicion::Numeros31, QStringLiteral("lblNumero"));
    for (int c = 0; c < 4; ++c) {
        imgINIColumna_[c] = Nombrar(new QToolButton, Indice("imgINIColumna", c));
        imgINIColumna_[c]->setArrowType(Qt::DownArrow);
        imgINIColumna_[c]->setAutoRaise(true);
        imgINIColumna_[c]->setToolTip(QStringLiteral("Marca/Desmarca esta columna"));
        // Accessible names count from 1, so c = 0 reads "columna 1".
        imgINIColumna_[c]->setAccessibleName(QStringLiteral("Marca/Desmarca la columna ") + QString::number(c + 1));
        rejillaNumeros_->PonerCabeceraColumna(c, imgINIColumna_[c]);
    }
    for (int r = 0; r < 8; ++r) {
        imgINIFila_[r] = Nombrar(new QToolButton, Indice("imgINIFila", r));
        imgINIFila_[r]->setArrowType(Qt::RightArrow);
        imgINIFila_[r]->setAutoRaise(true);
        imgINIFila_[r]->setToolTip(QStringLiteral("Marca/Desmarca esta fila"));
        imgINIFila_[r]->setAccessibleName(QStringLiteral("Marca/Desmarca la fila ") + QString::number(r + 1));
        rejillaNumeros_->PonerCabeceraFila(r, imgINIFila_[r]);
    }
    v->addWidget(rejillaNumeros_, 0, Qt::AlignHCenter);

    auto* pie = new QHBoxLayout;
    lblTipoCombinacion_ = Nombrar(new QLabel(QStringLiteral("0 Números")), QStringLiteral("lblTipoCombinacion"));
    QFont negrita = lblTipoCombinacion_->font();
    negrita.setBold(true);
    lblTipoCombinacion_->setFont(negrita);
    imgININumeros_ = BotonImagen(QStringLiteral("imgININumeros"), QStringLiteral("desmarcar_todos"),
                                 QStringLiteral("Inicializa todos los números"));
    imgALLNumeros_ = BotonImagen(QStringLiteral("imgALLNumeros"), QStringLiteral("marcar_todos"),
                                 QStringLiteral("Selecciona todos los números"));
    // AplicarModoOrigen hides these two buttons in "Desde fichero" mode; their room is kept.
    GuardarHueco(imgININumeros_);
    GuardarHueco(imgALLNumeros_);
    pie->addWidget(lblTipoCombinacion_);
    pie->addStretch();
    pie->addWidget(imgININumeros_);
    pie->addWidget(imgALLNumeros_);
    v->addLayout(pie);

    auto* azar = new QHBoxLayout;
    // Azar marks currentText().toInt() numbers; with an empty text toInt gives 0, and no number is
    // marked.
    cboNumeros_ = Nombrar(new QComboBox, QStringLiteral("cboNumeros"));
    cboNumeros_->setToolTip(QStringLiteral("Cantidad de números al azar"));
    cboNumeros_->setAccessibleName(cboNumeros_->toolTip());
    // The window filters this button's events: Alt with the right button opens the author window
    // instead.
    cmdAlazar_ = Nombrar(new QPushButton(QStringLiteral("Azar")), QStringLiteral("cmdAlazar"));
    cmdAlazar_->setToolTip(QStringLiteral("Genera X números al azar"));
    cmdAlazar_->setIcon(IconoPraxi(QStringLiteral("azar")));
    // Connected to the same slot as the generator menu entry.
    cmdGeneradorApuestas_ = Nombrar(new QPushButton(QStringLiteral("G")), QStringLiteral("cmdGeneradorApuestas"));
    cmdGeneradorApuestas_->setToolTip(QStringLiteral("Genera X apuestas al azar"));
    cmdGeneradorApuestas_->setAccessibleName(QStringLiteral("Generador de apuestas al azar"));
    cmdGeneradorApuestas_->setFixedWidth(32);
    azar->addWidget(new QLabel(QStringLiteral("Al azar :")));
    azar->addWidget(cboNumeros_);
    // Stretch 1 gives the Azar button the row's spare width.
    azar->addWidget(cmdAlazar_, 1);
    azar->addWidget(cmdGeneradorApuestas_);
    v->addLayout(azar);
    return caja;
}

QWidget* frmPrincipal::CrearPanelCaballos() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Ca&ballos")), QStringLiteral("picCaballos"));
    auto* v = new QVBoxLayout(caja);
    // Horse grid; lblNumeroCaballos_ is rewritten by ActualizarContadores and by AdoptarSistema.
    rejillaCaballos_ = new RejillaNumeros(RejillaNumeros::Disposicion::Caballos12, QStringLiteral("lblNumeroCaballo"));
    v->addWidget(rejillaCaballos_, 0, Qt::AlignHCenter);
    lblNumeroCaballos_ = Nombrar(new QLabel(QStringLiteral("0 Caballos")), QStringLiteral("lblNumeroCaballos"));
    QFont negrita = lblNumeroCaballos_->font();
    negrita.setBold(true);
    lblNumeroCaballos_->setFont(negrita);
    v->addWidget(lblNumeroCaballos_);
    return caja;
}

QWidget* frmPrincipal::CrearPanelOrigen() {
    picOptionButton_ =
        Nombrar(new QGroupBox(QStringLiteral("Origen de las apuestas")), QStringLiteral("picOptionButton"));
    auto* g = new QGridLayout(picOptionButton_);
    // Index 0 is "Desde cero" and index 1 is "Desde fichero", the option numbers that
    // CambiarOrigen and AplicarModoOrigen use.
    optBase_[0] = Nombrar(new QRadioButton(QStringLiteral("Desde cero ...")), QStringLiteral("optBase_0"));
    optBase_[1] = Nombrar(new QRadioButton(QStringLiteral("Desde fichero")), QStringLiteral("optBase_1"));
    optBase_[0]->setChecked(true);
    lblTitFichero_ = Nombrar(new QLabel(QStringLiteral("Fichero :")), QStringLiteral("lblTitFichero"));
    // Read-only: only ImportarRuta fills it, and QuitarFicheroASCII empties it.
    txtFicheroASCII_ = Nombrar(new CajaFichero, QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII_->setReadOnly(true);
    txtFicheroASCII_->setAccessibleName(QStringLiteral("Fichero de apuestas importado"));
    cmdDesdeFichero_ = Nombrar(new QPushButton(QStringLiteral("Ascii")), QStringLiteral("cmdDesdeFichero"));
    cmdDesdeFichero_->setToolTip(QStringLiteral("Abrir una combinación en ASCII"));
    g->addWidget(optBase_[0], 0, 0, 1, 3);
    g->addWidget(optBase_[1], 1, 0, 1, 3);
    // The file row keeps its room while hidden: the window has one size for both origins.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitFichero_, txtFicheroASCII_, cmdDesdeFichero_})
        GuardarHueco(w);
    g->addWidget(lblTitFichero_, 2, 0);
    g->addWidget(txtFicheroASCII_, 2, 1);
    g->addWidget(cmdDesdeFichero_, 2, 2);
    // The file box takes the spare width of the row.
    g->setColumnStretch(1, 1);
    return picOptionButton_;
}

QWidget* frmPrincipal::CrearPanelBase() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Base en XML")), QStringLiteral("picBase"));
    auto* h = new QHBoxLayout(caja);
    // The BASE box's text names the reports, the bet listing and printouts made from "Desde cero".
    txtFicheroBASE_ = Nombrar(new CajaFichero(QStringLiteral("Sin guardar.xml")), QStringLiteral("txtFicheroBASE"));
    txtFicheroBASE_->setReadOnly(true);
    txtFicheroBASE_->setAccessibleName(QStringLiteral("Fichero BASE"));
    txtFicheroBASE_->setFocusPolicy(Qt::ClickFocus);
    cmdAbrirBASE_ = BotonImagen(QStringLiteral("cmdAbrirBASE"), QStringLiteral("abrir"),
                                QStringLiteral("Abrir una BASE y filtros en XML"));
    cmdGuardarBASE_ = BotonImagen(QStringLiteral("cmdGuardarBASE"), QStringLiteral("guardar"),
                                  QStringLiteral("Guardar una BASE y filtros en XML"));
    imgINICombinacion_ = BotonImagen(QStringLiteral("imgINICombinacion"), QStringLiteral("nueva_base"),
                                     QStringLiteral("Inicializa toda la combinación (filtros y números)"));
    // Hidden in "Desde fichero" mode; its room is kept.
    GuardarHueco(imgINICombinacion_);
    h->addWidget(txtFicheroBASE_, 1);
    h->addWidget(cmdAbrirBASE_);
    h->addWidget(cmdGuardarBASE_);
    h->addWidget(imgINICombinacion_);
    return caja;
}

QWidget* frmPrincipal::CrearPanelReduccion() {
    picOpcionesReduccion_ =
        Nombrar(new QGroupBox(QStringLiteral("Opciones de reducción")), QStringLiteral("picOpcionesReduccion"));
    auto* g = new QGridLayout(picOpcionesReduccion_);
    cboTipoReduccion_ = Nombrar(new QComboBox, QStringLiteral("cboTipoReduccion"));
    cboTipoReduccion_->setAccessibleName(QStringLiteral("Tipo de reducción"));
    // Filled in table order, so the combo index is the reduction type that MostrarOpciones sets
    // with setCurrentIndex.
    for (std::string_view t : praxi::kTiposReduccion)
        cboTipoReduccion_->addItem(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    // Index 0 is by number of bets and index 1 is by percentage, the order MostrarOpciones uses
    // for porNumero.
    optTipo_[0] = Nombrar(new QRadioButton(QStringLiteral("NºApues.")), QStringLiteral("optTipo_0"));
    optTipo_[1] = Nombrar(new QRadioButton(QStringLiteral("Porcentaje")), QStringLiteral("optTipo_1"));
    // Percentage is checked at start, so the bet count box starts disabled.
    optTipo_[1]->setChecked(true);
    txtNColumnas_ = Nombrar(new QLineEdit(QStringLiteral("1")), QStringLiteral("txtNColumnas"));
    // Up to 6 digits, for example 999999 bets.
    txtNColumnas_->setMaxLength(6);
    txtNColumnas_->setAccessibleName(QStringLiteral("Número de apuestas"));
    txtNColumnas_->setEnabled(false);
    txtNColumnas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPorcentaje_ = Nombrar(new QLineEdit(QStringLiteral("100")), QStringLiteral("txtPorcentaje"));
    // Three characters are enough for "100".
    txtPorcentaje_->setMaxLength(3);
    txtPorcentaje_->setAccessibleName(QStringLiteral("Porcentaje de la garantía"));
    txtPorcentaje_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdPorcentaje_ = Nombrar(new QPushButton(QStringLiteral("%")), QStringLiteral("cmdPorcentaje"));
    cmdPorcentaje_->setToolTip(QStringLiteral("Inicializa a 100 el %"));
    cmdPorcentaje_->setAccessibleName(cmdPorcentaje_->toolTip());
    cmdPorcentaje_->setFixedWidth(32);
    chkActivarCiclos_ = Nombrar(new QCheckBox(QStringLiteral("Ciclos")), QStringLiteral("chkActivarCiclos"));
    chkActivarCiclos_->setChecked(true);
    chkActivarCiclos_->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
    chkAleatorio_ = Nombrar(new QCheckBox(QStringLiteral("Aleatorio")), QStringLiteral("chkAleatorio"));
    chkAleatorio_->setToolTip(QStringLiteral("Activa y desactiva el modo aleatorio"));

    auto* lblTipo = new QLabel(QStringLiteral("&Tipo :"));
    lblTipo->setBuddy(cboTipoReduccion_); // Alt+T, then the type's first figure
    g->addWidget(lblTipo, 0, 0);
    g->addWidget(cboTipoReduccion_, 0, 1, 1, 2);
    g->addWidget(optTipo_[0], 1, 0);
    g->addWidget(txtNColumnas_, 1, 1);
    g->addWidget(optTipo_[1], 2, 0);
    g->addWidget(txtPorcentaje_, 2, 1);
    g->addWidget(cmdPorcentaje_, 2, 2);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkActivarCiclos_);
    marcas->addWidget(chkAleatorio_);
    marcas->addStretch();
    g->addLayout(marcas, 3, 0, 1, 3);
    // A program setting, not part of the BASE: seconds of optimizing after the reduction.
    txtOptimizar_ = Nombrar(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtOptimizar"));
    // Up to 5 digits, for example 99999 seconds.
    txtOptimizar_->setMaxLength(5);
    txtOptimizar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtOptimizar_->setToolTip(
        QStringLiteral("Segundos que se busca, tras la reducción, un sistema con menos apuestas y "
                       "la misma garantía (0: solo con el botón OPTIMIZAR)"));
    txtOptimizar_->setAccessibleName(QStringLiteral("Segundos de optimización tras la reducción"));
    auto* titOptimizar = new QLabel(QStringLiteral("Optimizar durante (s) :"));
    titOptimizar->setBuddy(txtOptimizar_);
    g->addWidget(titOptimizar, 4, 0);
    g->addWidget(txtOptimizar_, 4, 1);
    // Also a program setting: how long the cycles may go on before they end by themselves.
    txtDetenerCiclos_ = Nombrar(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtDetenerCiclos"));
    // Same limit of 5 digits as the optimizing time.
    txtDetenerCiclos_->setMaxLength(5);
    txtDetenerCiclos_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDetenerCiclos_->setToolTip(
        QStringLiteral("Segundos tras los que los ciclos se detienen solos y se conserva el mejor resultado "
                       "(0: siguen hasta que pulse DETENER)"));
    txtDetenerCiclos_->setAccessibleName(QStringLiteral("Segundos tras los que se detienen los ciclos"));
    auto* titDetener = new QLabel(QStringLiteral("Detener los ciclos tras (s) :"));
    titDetener->setBuddy(txtDetenerCiclos_);
    g->addWidget(titDetener, 5, 0);
    g->addWidget(txtDetenerCiclos_, 5, 1);
    // The input column takes the panel's spare width.
    g->setColumnStretch(1, 1);
    return picOpcionesReduccion_;
}

// Filter i goes on grid row i+1, because row 0 holds the "Eliminadas" title over column 2. Each
// row has the switch, the name and the removed count, in that order.
QWidget* frmPrincipal::CrearPanelFiltros() {
    picFiltros_ = Nombrar(new QGroupBox(QStringLiteral("Filtros")), QStringLiteral("picFiltros"));
    auto* v = new QVBoxLayout(picFiltros_);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);
    auto* titulo = new QLabel(QStringLiteral("Eliminadas"));
    titulo->setAlignment(Qt::AlignRight);
    QPalette gris = titulo->palette();
    gris.setColor(QPalette::WindowText, QColor(100, 100, 100));
    titulo->setPalette(gris);
    g->addWidget(titulo, 0, 2);
    for (int i = 0; i < praxi::kNumFiltros; ++i) {
        // The name comes from a string_view and is converted with its explicit length, as the menu
        // does.
        const std::string_view etiqueta = praxi::kNombresFiltros[i].etiqueta;
        chkFiltros_[i] = Nombrar(new QCheckBox, Indice("chkFiltros", i));
        lblFiltro_[i] = Nombrar(new QLabel(QString::fromUtf8(etiqueta.data(), static_cast<qsizetype>(etiqueta.size()))),
                                Indice("lblFiltro", i));
        const QString nombre = QString::fromUtf8(etiqueta.data(), static_cast<qsizetype>(etiqueta.size()));
        chkFiltros_[i]->setAccessibleName(QStringLiteral("Activar el filtro ") + nombre);
        lblFiltro_[i]->setAccessibleName(QStringLiteral("Editar el filtro ") + nombre);
        lblFiltro_[i]->setCursor(Qt::PointingHandCursor);
        // Tab reaches the name, which shows a frame while it has the focus.
        lblFiltro_[i]->setFocusPolicy(Qt::StrongFocus);
        // The transparent border has the same width as the focus frame, so the text does not move
        // when focus arrives.
        lblFiltro_[i]->setStyleSheet(QStringLiteral("QLabel { border: 1px solid transparent; padding: 0 2px; }"
                                                    "QLabel:focus { border: 1px dotted rgb(0, 0, 170); }"));
        // The window receives each name's events before the label does.
        lblFiltro_[i]->installEventFilter(this);
        // "-" means no count; LimpiarEliminadas writes it back.
        lblNumeroELiminadas_[i] = Nombrar(new QLabel(QStringLiteral("-")), Indice("lblNumeroELiminadas", i));
        lblNumeroELiminadas_[i]->setToolTip(QStringLiteral("Número de apuestas eliminadas por el filtro"));
        lblNumeroELiminadas_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ExponerValor(lblNumeroELiminadas_[i], QStringLiteral("Eliminadas por ") + nombre);
        // 70 pixels keeps the count column from narrowing.
        lblNumeroELiminadas_[i]->setMinimumWidth(70);
        g->addWidget(chkFiltros_[i], i + 1, 0);
        g->addWidget(lblFiltro_[i], i + 1, 1);
        g->addWidget(lblNumeroELiminadas_[i], i + 1, 2);
    }
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    auto* botones = new QHBoxLayout;
    imgDesactivarFiltros_ = BotonImagen(QStringLiteral("imgDesactivarFiltros"), QStringLiteral("desactivar_filtros"),
                                        QStringLiteral("Desactiva todos los filtros sin borrarlos"));
    cmdVerResumenFiltros_ = Nombrar(new QPushButton(QStringLiteral("Resumen")), QStringLiteral("cmdVerResumenFiltros"));
    cmdVerResumenFiltros_->setToolTip(
        QStringLiteral("Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos"));
    cmdVerResumenFiltros_->setIcon(IconoPraxi(QStringLiteral("ver_resumen")));
    cmdVerInformeEliminadas_ =
        Nombrar(new QPushButton(QStringLiteral("Eliminadas")), QStringLiteral("cmdVerInformeEliminadas"));
    cmdVerInformeEliminadas_->setToolTip(QStringLiteral("Ver informe de apuestas eliminadas en el Bloc de Notas"));
    cmdVerInformeEliminadas_->setIcon(IconoPraxi(QStringLiteral("ver_informe")));
    botones->addWidget(imgDesactivarFiltros_);
    botones->addStretch();
    botones->addWidget(cmdVerResumenFiltros_);
    botones->addWidget(cmdVerInformeEliminadas_);
    v->addLayout(botones);
    return picFiltros_;
}

// The three counters sit in row 1 under their titles in row 0, and the buttons take column 3 of
// row 1. MostrarContador writes the counters.
QWidget* frmPrincipal::CrearPanelApuestas() {
    picApuestas_ = Nombrar(new QGroupBox(QStringLiteral("Apuestas")), QStringLiteral("picApuestas"));
    auto* g = new QGridLayout(picApuestas_);
    g->setHorizontalSpacing(14);
    g->setVerticalSpacing(2);
    txtApuestasIniciales_ = Contador("txtApuestasIniciales");
    txtApuestasCondicionadas_ = Contador("txtApuestasCondicionadas");
    txtApuestasReducidas_ = Contador("txtApuestasReducidas");
    // The titles end in " :", which is cut off below to make the description.
    const std::array<std::pair<const char*, QLineEdit*>, 3> contadores{
        {{"Apuestas Iniciales :", txtApuestasIniciales_},
         {"Apuestas Condicionadas :", txtApuestasCondicionadas_},
         {"Apuestas Reducidas :", txtApuestasReducidas_}}};
    for (int i = 0; i < 3; ++i) {
        auto* etiqueta = new QLabel(QString::fromUtf8(contadores[i].first));
        etiqueta->setBuddy(contadores[i].second);
        // The counter's name carries its value, so a screen reader reads both together.
        QLineEdit* caja = contadores[i].second;
        // chopped(2) drops the trailing " :", so "Apuestas Iniciales :" becomes "Apuestas
        // Iniciales".
        const QString descripcion = etiqueta->text().chopped(2);
        caja->setAccessibleDescription(descripcion);
        const auto nombrar = [caja, descripcion] {
            // For example, "Apuestas Reducidas: " followed by the box's current text.
            caja->setAccessibleName(descripcion + QStringLiteral(": ") + caja->text());
        };
        // Called once now because textChanged only fires on later changes.
        nombrar();
        // The box is the context object, so the connection ends when the box is destroyed.
        connect(caja, &QLineEdit::textChanged, caja, nombrar);
        g->addWidget(etiqueta, 0, i);
        g->addWidget(contadores[i].second, 1, i);
        g->setColumnStretch(i, 1);
    }

    auto* botones = new QHBoxLayout;
    cmdGuardarReduccion_ = BotonImagen(QStringLiteral("cmdGuardarReduccion"), QStringLiteral("guardar_ascii"),
                                       QStringLiteral("Guardar las apuestas en Modo ASCII"));
    cmdImprimirInformeApuestas_ =
        BotonImagen(QStringLiteral("cmdImprimirInformeApuestas"), QStringLiteral("imprimir_informe"),
                    QStringLiteral("Imprimir informe de apuestas detallado"));
    cmdVerenBlocdeNotas_ = BotonImagen(QStringLiteral("cmdVerenBlocdeNotas"), QStringLiteral("bloc_notas"),
                                       QStringLiteral("Ver las apuestas en el Bloc de Notas"));
    // The save, print-report and view buttons, in that order from left to right.
    for (QToolButton* b : {cmdGuardarReduccion_, cmdImprimirInformeApuestas_, cmdVerenBlocdeNotas_})
        botones->addWidget(b);
    g->addLayout(botones, 1, 3);
    return picApuestas_;
}

} // namespace praxi::ui
