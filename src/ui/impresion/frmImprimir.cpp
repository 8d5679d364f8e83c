// frmImprimir: the controls and their loading; the commands are in frmImprimir_imprimir.cpp.

#include "ui/impresion/frmImprimir.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "files/formato.h"
#include "ui/impresion/aviso_pdf.h"
#include "ui/impresion/frmGraficoAyudaReverso.h"
#include "ui/impresion/impresion_en_curso.h"
#include "ui/servicios/ajustes.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

QLineEdit* Caja(QWidget* padre, const QString& nombre, const QString& accesible, int modo) {
    auto* c = Nombrar(new QLineEdit(padre), nombre, accesible);
    c->setMaximumWidth(90);
    FiltroTeclas::Instalar(c, modo);
    return c;
}

QCheckBox* Casilla(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* c = Nombrar(new QCheckBox(texto, padre), nombre, texto);
    c->setLayoutDirection(Qt::RightToLeft);
    c->setChecked(true);
    return c;
}

} // namespace

frmImprimir::frmImprimir(OrigenImpresion origen, std::vector<impresion::ApuestaImpresa> apuestas,
                         const QString& nombreBase, QString resumen, ficheros::ConfigImpresion& cfg, QWidget* padre)
    : QDialog(padre), origen_(origen), apuestas_(std::move(apuestas)), resumen_(std::move(resumen)), cfg_(cfg) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("PANEL DE IMPRESION"));
    auto* caja = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    txtNombreQuinielaBase_ =
        Nombrar(new QLineEdit(this), QStringLiteral("txtNombreQuinielaBase"), QStringLiteral("Nombre de la BASE"));
    txtNombreQuinielaBase_->setText(origen_ == OrigenImpresion::Principal ? nombreBase.trimmed() : QString());
    fila->addWidget(txtNombreQuinielaBase_, 1);
    lblBoletos_ = Nombrar(new QLabel(this), QStringLiteral("lblBoletos"), QStringLiteral("Apuestas y boletos"));
    lblPrecio_ = Nombrar(new QLabel(this), QStringLiteral("lblPrecio"), QStringLiteral("Precio"));
    fila->addWidget(lblBoletos_);
    fila->addWidget(lblPrecio_);
    caja->addLayout(fila);
    caja->addWidget(CrearOpciones());
    caja->addWidget(CrearEleccion());
    caja->addWidget(CrearComandos());
    avisoPdf_ = new AvisoPdf(this);
    caja->addWidget(avisoPdf_);
    impresion_ = new ImpresionEnCurso(this);
    connect(impresion_, &ImpresionEnCurso::Terminado, this, &frmImprimir::AlTerminar);
    Cargar();
    PonerAyudas();
}

QWidget* frmImprimir::CrearOpciones() {
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("picOpciones"));
    panel->setAccessibleName(QStringLiteral("Opciones de impresión"));
    auto* f = new QFormLayout(panel);
    cboTipoPapel_ = Nombrar(new QComboBox(panel), QStringLiteral("cboTipoPapel"), QStringLiteral("Tipo de papel"));
    cboTipoPapel_->addItems(
        {QStringLiteral("Boletos Oficiales"), QStringLiteral("Papel en Blanco"), QStringLiteral("Reverso Boletos")});
    f->addRow(QStringLiteral("TIPO DE PAPEL :"), cboTipoPapel_);
    cboOrientacion_ = Nombrar(new QComboBox(panel), QStringLiteral("cboOrientacion"), QStringLiteral("Orientación"));
    cboOrientacion_->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    f->addRow(QStringLiteral("ORIENTACION :"), cboOrientacion_);
    const QString negativos = QStringLiteral("Permite valores negativos");
    txtAnchura_ = Caja(panel, QStringLiteral("txtAnchuraREVERSOBOLETOS"), QStringLiteral("Margen izquierdo"), 8);
    txtAltura_ = Caja(panel, QStringLiteral("txtAlturaREVERSOBOLETOS"), QStringLiteral("Margen superior"), 8);
    txtAnchura_->setToolTip(negativos);
    txtAltura_->setToolTip(negativos);
    auto* lblAnchura = new QLabel(QStringLiteral("1. Margen Izquierdo :"), panel);
    lblAnchura->setToolTip(QStringLiteral("Distancia entre el margen izquierdo del boleto y la primera cruz "
                                          "(permite valores negativos)"));
    auto* lblAltura = new QLabel(QStringLiteral("2. Margen Superior  :"), panel);
    lblAltura->setToolTip(QStringLiteral("Distancia entre el margen superior del boleto y la primera cruz "
                                         "(permite valores negativos)"));
    cmdGraficoAyuda_ = Nombrar(new QPushButton(QStringLiteral("?"), panel),
                               QStringLiteral("cmdGraficoAyudaImpresionReverso"), QStringLiteral("Gráfico de ayuda"));
    cmdGraficoAyuda_->setToolTip(QStringLiteral("Gráfico de ayuda explicando los valores de configuración"));
    cmdGraficoAyuda_->setAutoDefault(false);
    lblAnchura->setBuddy(txtAnchura_);
    lblAltura->setBuddy(txtAltura_);
    auto* margenes = new QHBoxLayout;
    margenes->addWidget(txtAnchura_);
    margenes->addWidget(lblAltura);
    margenes->addWidget(txtAltura_);
    margenes->addWidget(cmdGraficoAyuda_);
    f->addRow(lblAnchura, margenes);
    cboApuestasPorBoleto_ =
        Nombrar(new QComboBox(panel), QStringLiteral("cboApuestasPorBoleto"), QStringLiteral("Apuestas por boleto"));
    f->addRow(QStringLiteral("APUESTAS por BOLETO :"), cboApuestasPorBoleto_);
    chkCabeceraBoleto_ =
        Casilla(panel, QStringLiteral("chkCabeceraBoleto"), QStringLiteral("Imprimir Cabecera/Pie y Nº Boleto ... :"));
    chkCodigoBarras_ = Casilla(panel, QStringLiteral("chkCodigoBarras"),
                               QStringLiteral("Imprimir Códigos de Barras .............. :"));
    chkImprimirCaballo_ = Casilla(panel, QStringLiteral("chkImprimirCaballo"),
                                  QStringLiteral("Imprimir Número Caballo ................. :"));
    chkInfoCombi_ =
        Casilla(panel, QStringLiteral("chkInfoCombi"), QStringLiteral("Imprimir Información Numérica ........ :"));
    for (QCheckBox* c : {chkCabeceraBoleto_, chkCodigoBarras_, chkImprimirCaballo_, chkInfoCombi_})
        f->addRow(c);
    cboNombreImpresora_ = new SelectorImpresora(panel);
    f->addRow(QStringLiteral("IMPRESORA :"), cboNombreImpresora_);
    chkCasillas_ = Nombrar(new QCheckBox(QStringLiteral("Casillas en la vista previa"), panel),
                           QStringLiteral("chkCasillas"), QStringLiteral("Casillas en la vista previa"));
    chkCasillas_->setChecked(true);
    f->addRow(chkCasillas_);
    connect(cmdGraficoAyuda_, &QPushButton::clicked, this, [this] {
        frmGraficoAyudaReverso ayuda(this);
        ayuda.exec();
    });
    connect(cboApuestasPorBoleto_, &QComboBox::currentIndexChanged, this, &frmImprimir::CambiarApuestasPorBoleto);
    return panel;
}

QWidget* frmImprimir::CrearEleccion() {
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("picEleccion"));
    panel->setAccessibleName(QStringLiteral("Boletos a imprimir"));
    auto* g = new QGridLayout(panel);
    const std::array<QString, 3> textos{QStringLiteral("IMPRIMIR TODOS LOS BOLETOS"),
                                        QStringLiteral("IMPRIMIR UN INTERVALO DE BOLETOS"),
                                        QStringLiteral("IMPRIMIR UN SOLO BOLETO")};
    for (int i = 0; i < 3; ++i) {
        optImBoletos_[i] =
            Nombrar(new QRadioButton(textos[i], panel), QStringLiteral("optImBoletos_%1").arg(i), textos[i]);
        g->addWidget(optImBoletos_[i], i, 0);
        connect(optImBoletos_[i], &QRadioButton::toggled, this, &frmImprimir::ElegirOpcion);
    }
    picIntervalo_ = Nombrar(new QWidget(panel), QStringLiteral("picIntervalo"), QStringLiteral("Intervalo"));
    auto* intervalo = new QHBoxLayout(picIntervalo_);
    intervalo->setContentsMargins(0, 0, 0, 0);
    txtPriBoleto_ = Caja(picIntervalo_, QStringLiteral("txtPriBoleto"), QStringLiteral("Primer boleto"), 1);
    txtUltBoleto_ = Caja(picIntervalo_, QStringLiteral("txtUltBoleto"), QStringLiteral("Último boleto"), 1);
    auto* lblIntervalo = new QLabel(QStringLiteral("INTERVALO :"), picIntervalo_);
    lblIntervalo->setBuddy(txtPriBoleto_);
    intervalo->addWidget(lblIntervalo);
    intervalo->addWidget(txtPriBoleto_);
    intervalo->addWidget(txtUltBoleto_);
    g->addWidget(picIntervalo_, 1, 1);
    picNBoleto_ = Nombrar(new QWidget(panel), QStringLiteral("picNBoleto"), QStringLiteral("Número de boleto"));
    auto* uno = new QHBoxLayout(picNBoleto_);
    uno->setContentsMargins(0, 0, 0, 0);
    txtNBoleto_ = Caja(picNBoleto_, QStringLiteral("txtNBoleto"), QStringLiteral("Boleto a imprimir"), 1);
    auto* lblNBoleto = new QLabel(QStringLiteral("Nº DE BOLETO A IMPRIMIR :"), picNBoleto_);
    lblNBoleto->setBuddy(txtNBoleto_);
    uno->addWidget(lblNBoleto);
    uno->addWidget(txtNBoleto_);
    g->addWidget(picNBoleto_, 2, 1);
    return panel;
}

QWidget* frmImprimir::CrearComandos() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    cmdImprimir_ = Nombrar(new QPushButton(QStringLiteral("&Imprimir"), panel), QStringLiteral("cmdImprimir"),
                           QStringLiteral("Imprimir"));
    cmdImprimir_->setDefault(true); // Return prints, wherever the panel's focus is
    cmdImprimirBoletoSiguiente_ =
        Nombrar(new QPushButton(QStringLiteral("Imp. &Sigu."), panel), QStringLiteral("cmdImprimirBoletoSiguiente"),
                QStringLiteral("Imprimir siguiente"));
    cmdImprimirBoletoSiguiente_->setToolTip(QStringLiteral("Imprime el siguiente boleto"));
    cmdImprimirResumen_ =
        Nombrar(new QToolButton(panel), QStringLiteral("cmdImprimirResumen"), QStringLiteral("Imprimir resumen"));
    cmdImprimirResumen_->setIcon(QIcon(QStringLiteral(":/iconos/ver_resumen.svg")));
    cmdImprimirResumen_->setToolTip(QStringLiteral("Imprime un resumen con la información general de la combinación"));
    cmdImprimirResumen_->setEnabled(!resumen_.isEmpty()); // only the main window has a combination to sum up
    cmdPruebaAlineacion_ = Nombrar(new QPushButton(QStringLiteral("Prueba de alineación"), panel),
                                   QStringLiteral("cmdPruebaAlineacion"), QStringLiteral("Prueba de alineación"));
    cmdVistaPrevia_ = Nombrar(new QPushButton(QStringLiteral("Vista &previa"), panel), QStringLiteral("cmdVistaPrevia"),
                              QStringLiteral("Vista previa"));
    cmdVolver_ = Nombrar(new QPushButton(QStringLiteral("&Volver"), panel), QStringLiteral("cmdVolver"),
                         QStringLiteral("Volver"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdImprimir_, cmdImprimirBoletoSiguiente_, cmdImprimirResumen_,
                                                      cmdPruebaAlineacion_, cmdVistaPrevia_, cmdVolver_})
        fila->addWidget(w);
    connect(cmdImprimir_, &QPushButton::clicked, this, &frmImprimir::Imprimir);
    connect(cmdImprimirBoletoSiguiente_, &QPushButton::clicked, this, &frmImprimir::ImprimirSiguiente);
    connect(cmdImprimirResumen_, &QToolButton::clicked, this, &frmImprimir::ImprimirResumen);
    connect(cmdPruebaAlineacion_, &QPushButton::clicked, this, &frmImprimir::PruebaAlineacion);
    connect(cmdVistaPrevia_, &QPushButton::clicked, this, &frmImprimir::VistaPrevia);
    connect(cmdVolver_, &QPushButton::clicked, this, &frmImprimir::Volver);
    return panel;
}

void frmImprimir::Cargar() {
    cboTipoPapel_->setCurrentIndex(2);
    for (int i = 1; i <= impresion::kBloquesBoleto; ++i)
        cboApuestasPorBoleto_->addItem(QString::number(i));
    cboApuestasPorBoleto_->setCurrentIndex(impresion::kBloquesBoleto - 1);
    lblPrecio_->setText(ficheros::FormatoEuros(static_cast<int64_t>(apuestas_.size())));
    txtAltura_->setText(QString::number(cfg_.AlturaReverso));
    txtAnchura_->setText(QString::number(cfg_.AnchuraReverso));
    cboOrientacion_->setCurrentIndex(std::clamp(cfg_.OrientacionReverso, 0, 1));
    // The choice of the last print, or every slip when there is more than one.
    const int guardada = Ajustes::Leer(kClaveEleccionBoletos, -1).toInt();
    const int opcion = guardada >= 0 && guardada <= 2 ? guardada : (NumeroBoletos() > 1 ? 0 : 2);
    optImBoletos_[static_cast<size_t>(opcion)]->setChecked(true);
    txtNBoleto_->setText(QStringLiteral("1"));
    ElegirOpcion();
    QuitarCerrar(this);
}

int32_t frmImprimir::NumeroBoletos() const {
    return impresion::NumeroBoletos(static_cast<int64_t>(apuestas_.size()), apuestasPorBoleto_);
}

void frmImprimir::CambiarApuestasPorBoleto() {
    apuestasPorBoleto_ = cboApuestasPorBoleto_->currentIndex() + 1;
    lblBoletos_->setText(ficheros::FormatoMiles(static_cast<int64_t>(apuestas_.size())) +
                         QStringLiteral(" Apuestas (") + QString::number(NumeroBoletos()) + QLatin1Char(')'));
}

void frmImprimir::ElegirOpcion() {
    picIntervalo_->setVisible(optImBoletos_[1]->isChecked());
    picNBoleto_->setVisible(optImBoletos_[2]->isChecked());
    cmdImprimirBoletoSiguiente_->setVisible(optImBoletos_[2]->isChecked());
}

void frmImprimir::PonerAyudas() {
    const std::array<QString, 3> papeles{
        QStringLiteral("Boletos oficiales sin rellenar: cada cruz cae en su casilla; "
                       "ajuste los márgenes con la «Prueba de alineación»"),
        QStringLiteral("Un folio en blanco: la misma plantilla, para comprobar la alineación al trasluz "
                       "sobre un boleto o guardar una copia"),
        QStringLiteral("Boletos puestos en la bandeja para imprimir por su reverso; "
                       "el botón «?» muestra qué miden los dos márgenes")};
    for (int i = 0; i < 3; ++i)
        cboTipoPapel_->setItemData(i, papeles[static_cast<size_t>(i)], Qt::ToolTipRole);
    cboTipoPapel_->setToolTip(QStringLiteral("El papel que va en la impresora. Todos reciben las mismas cruces; "
                                             "los márgenes las colocan sobre las casillas"));
    optImBoletos_[0]->setToolTip(QStringLiteral("Imprime todos los boletos, uno por página"));
    optImBoletos_[1]->setToolTip(QStringLiteral("Imprime los boletos del primero al último indicados"));
    optImBoletos_[2]->setToolTip(QStringLiteral("Imprime solo el boleto indicado; «Imp. Sigu.» imprime después "
                                                "el siguiente, boleto a boleto"));
    cmdImprimir_->setToolTip(QStringLiteral("Imprime los boletos elegidos en la impresora elegida, "
                                            "o en un fichero PDF con «Imprimir a PDF»"));
    cmdImprimirBoletoSiguiente_->setToolTip(QStringLiteral("Imprime el siguiente boleto\n"
                                                           "(el que sigue al último impreso, para alimentar "
                                                           "la impresora boleto a boleto)"));
    cmdPruebaAlineacion_->setToolTip(QStringLiteral("Imprime solo las marcas y la cruz del número 1 de cada "
                                                    "apuesta, para ajustar los márgenes sobre un boleto"));
    cmdVistaPrevia_->setToolTip(QStringLiteral("Muestra en pantalla los boletos elegidos, sin imprimir nada"));
    chkCasillas_->setToolTip(QStringLiteral("Dibuja en gris, solo en la vista previa, las casillas del boleto "
                                            "bajo las cruces, para ver la alineación"));
    cmdVolver_->setToolTip(QStringLiteral("Guarda los márgenes y la orientación y cierra el panel"));
}

void frmImprimir::reject() {}

void frmImprimir::closeEvent(QCloseEvent* evento) {
    if (volviendo_)
        evento->accept();
    else
        evento->ignore();
}

} // namespace praxi::ui
