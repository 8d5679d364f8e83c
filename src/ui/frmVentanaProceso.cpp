/*
 * Shows a modal progress window for a reduction run and drives that run on a background job. The
 * window starts the job once it has been shown, shares the input and a set of stop and optimize
 * requests with it, and closes itself with the result or an error when the job ends. On the job's
 * side, PuenteReduccion receives the engine's reports, drops repeats and too-frequent ones, and
 * hands the rest to the window through control_.EnVentana. A half-second timer updates the clocks
 * and, when a time limit for the cycles is set, ends the cycles at that limit.
 */
#include "ui/frmVentanaProceso.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <exception>

#include "files/formato.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/trabajo.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/barra_progreso.h"

namespace praxi::ui {

namespace detalle {

// A report equal to the previous text is dropped, so an unchanged status never re-posts to the
// window. The text is copied into a QString before capture, because the string_view may not
// outlive the call. The text goes to the same label the cycle count uses.
void PuenteReduccion::Estado(std::string_view texto) {
    if (texto == ultimoEstado_)
        return;
    ultimoEstado_.assign(texto);
    const QString t = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    control_.EnVentana([v = ventana_, t] { v->lblCiclos_->setText(t); });
}

void PuenteReduccion::Progreso(int porcentaje) {
    // A value that is skipped because it came too soon does not update ultimoProgreso_. So a
    // later, different value still gets through once kPausa has passed.
    if (porcentaje == ultimoProgreso_)
        return;
    const auto ahora = Reloj::now();
    // 0 always goes through: it starts a new cycle or ends the run.
    if (porcentaje != 0 && ahora - ultimoProgresoEnviado_ < kPausa)
        return;
    ultimoProgreso_ = porcentaje;
    ultimoProgresoEnviado_ = ahora;
    control_.EnVentana([v = ventana_, porcentaje] { v->PonerProgresoMotor(porcentaje); });
}

void PuenteReduccion::CicloTerminado(double nCiclos) {
    // Only the time check applies here, so cycle reports closer together than kPausa are lost; the
    // label then shows the last count that was sent.
    const auto ahora = Reloj::now();
    if (ahora - ultimoCicloEnviado_ < kPausa)
        return;
    ultimoCicloEnviado_ = ahora;
    control_.EnVentana([v = ventana_, nCiclos] { v->lblCiclos_->setText(QString::number(nCiclos, 'f', 0)); });
}

void PuenteReduccion::MejorResultado(const std::vector<praxi::Combinacion>& numeros, int64_t ciclo) {
    // Only the count of combinations and the cycle cross to the window, so the vector itself is
    // never shared with the window's thread.
    const int cantidad = static_cast<int>(numeros.size());
    control_.EnVentana([v = ventana_, cantidad, ciclo] { v->MostrarMejor(cantidad, static_cast<qint64>(ciclo)); });
}

bool PuenteReduccion::Optimizar(bool detenida) {
    // Tells the engine whether to run the optimizer. A stop request always wins. Otherwise it runs
    // when a positive optimize time was given and the cycles were not stopped, or when OPTIMIZAR
    // was pressed. For example, with segundos_ 0 and OPTIMIZAR pressed it returns true.
    const bool automatico = segundos_ > 0 && !detenida;
    return !peticiones_->detener && (automatico || peticiones_->optimizar);
}

void PuenteReduccion::Optimizando() {
    control_.EnVentana([v = ventana_] { v->EmpezarOptimizacion(); });
}

// Cycle 0 marks the optimizer's results.
void PuenteReduccion::Optimizado(const std::vector<praxi::Combinacion>& numeros, int64_t) {
    const int cantidad = static_cast<int>(numeros.size());
    control_.EnVentana([v = ventana_, cantidad] { v->MostrarMejor(cantidad, 0); });
}

} // namespace detalle

namespace {

const QString kEstiloValor = QStringLiteral("QLabel { background: white; border: 1px solid rgb(170, 178, 195);"
                                            " border-radius: 4px; padding: 2px 8px; font-weight: bold; }");
const QString kEstiloBoton = QStringLiteral(
    "QToolButton { border: 1px solid rgb(200, 120, 120); border-radius: 6px; background: rgb(255, 244, 244);"
    " padding: 4px; font-weight: bold; color: rgb(150, 20, 20); }"
    "QToolButton:hover { background: rgb(255, 226, 226); border-color: rgb(211, 47, 47); }"
    "QToolButton:pressed { background: rgb(250, 205, 205); }"
    "QToolButton:disabled { color: rgb(160, 160, 160); border-color: rgb(210, 210, 210);"
    " background: rgb(245, 245, 245); }");

const QString kEstiloOptimizar = QStringLiteral(
    "QToolButton { border: 1px solid rgb(110, 150, 200); border-radius: 6px; background: rgb(242, 247, 255);"
    " padding: 4px; font-weight: bold; color: rgb(21, 80, 160); }"
    "QToolButton:hover { background: rgb(225, 236, 252); border-color: rgb(21, 101, 192); }"
    "QToolButton:pressed { background: rgb(205, 222, 248); }"
    "QToolButton:disabled { color: rgb(160, 160, 160); border-color: rgb(210, 210, 210);"
    " background: rgb(245, 245, 245); }");

// Builds a right-aligned, boxed value label at least 130 px wide, used for the three figures at
// the top.
QLabel* Valor(const QString& nombre, QWidget* padre) {
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setStyleSheet(kEstiloValor);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta->setMinimumWidth(130);
    return etiqueta;
}

// Builds a plain centred text label for the clocks, notices and method lines.
QLabel* Dato(const QString& nombre, QWidget* padre) {
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setAlignment(Qt::AlignCenter);
    return etiqueta;
}

QString CiclosTexto(double nCiclos) {
    return QString::number(nCiclos, 'f', 0);
}

} // namespace

frmVentanaProceso::frmVentanaProceso(const praxi::EntradaReduccion& entrada, QWidget* padre, MotorReduccion motor)
    : QDialog(padre), datos_(std::make_shared<const Datos>(Datos{entrada.jugados, entrada.TablaCondicionadas,
                                                                 entrada.TodasPresentes, entrada.opciones})),
      motor_(motor ? std::move(motor) : MotorReduccion(&praxi::IniciarReduccion)),
      trabajo_(new TrabajoSegundoPlano(this)) {
    setObjectName(QStringLiteral("frmVentanaProceso"));
    setWindowTitle(QStringLiteral("Reduciendo..."));
    setModal(true);
    Construir();
    QuitarCerrar(this);
}

// The window may only go while a run is on if its owner goes too: the helper, its child, stops
// the run and waits for it.
frmVentanaProceso::~frmVentanaProceso() = default;

void frmVentanaProceso::Construir() {
    auto* titTipo = new QLabel(QStringLiteral("Tipo :"), this);
    auto* titApuestas = new QLabel(QStringLiteral("Apuestas :"), this);
    auto* titCiclos = new QLabel(QStringLiteral("Ciclo actual :"), this);
    lblTipo_ = Valor(QStringLiteral("lblTipo"), this);
    lblApuestasVP_ = Valor(QStringLiteral("lblApuestasVP"), this);
    lblCiclos_ = Valor(QStringLiteral("lblCiclos"), this);
    barra_ = new BarraProgreso(this);

    cmdDETENER_ = new QToolButton(this);
    cmdDETENER_->setObjectName(QStringLiteral("cmdDETENER"));
    cmdDETENER_->setIcon(IconoPraxi(QStringLiteral("detener")));
    cmdDETENER_->setIconSize(QSize(40, 40));
    cmdDETENER_->setText(QStringLiteral("DETENER"));
    cmdDETENER_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    cmdDETENER_->setToolTip(QStringLiteral("Detener el proceso"));
    cmdDETENER_->setCursor(Qt::PointingHandCursor);
    cmdDETENER_->setStyleSheet(kEstiloBoton);
    cmdDETENER_->setFixedSize(92, 82);
    connect(cmdDETENER_, &QToolButton::clicked, this, &frmVentanaProceso::Detener);

    cmdOPTIMIZAR_ = new QToolButton(this);
    cmdOPTIMIZAR_->setObjectName(QStringLiteral("cmdOPTIMIZAR"));
    cmdOPTIMIZAR_->setIcon(IconoPraxi(QStringLiteral("optimizar")));
    cmdOPTIMIZAR_->setIconSize(QSize(40, 40));
    cmdOPTIMIZAR_->setText(QStringLiteral("OPTIMIZAR"));
    cmdOPTIMIZAR_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    cmdOPTIMIZAR_->setToolTip(
        QStringLiteral("Termina los ciclos y busca menos apuestas con la misma garantía a partir del mejor resultado"));
    cmdOPTIMIZAR_->setAccessibleName(QStringLiteral("Optimizar el mejor resultado"));
    cmdOPTIMIZAR_->setCursor(Qt::PointingHandCursor);
    cmdOPTIMIZAR_->setStyleSheet(kEstiloOptimizar);
    cmdOPTIMIZAR_->setFixedSize(92, 82);
    connect(cmdOPTIMIZAR_, &QToolButton::clicked, this, &frmVentanaProceso::Optimizar);
    lblMetodo_ = Dato(QStringLiteral("lblMetodo"), this);
    lblAvisoCiclos_ = Dato(QStringLiteral("lblAvisoCiclos"), this);
    lblAvisoCiclos_->setWordWrap(true);
    // The notice about how cycles end only applies in cycle mode, so it is hidden otherwise.
    lblAvisoCiclos_->setVisible(datos_->opciones.ciclos);
    lblTiempo_ = Dato(QStringLiteral("lblTiempo"), this);
    lblSinMejora_ = Dato(QStringLiteral("lblSinMejora"), this);
    lblBarra_ = Dato(QStringLiteral("lblBarra"), this);
    lblBarra_->setBuddy(barra_);
    tic_ = new QTimer(this);
    // Each tick redraws the clocks and checks the time limit, so those are at most half a second
    // late.
    tic_->setInterval(500);
    connect(tic_, &QTimer::timeout, this, &frmVentanaProceso::Tic);

    auto* datos = new QGridLayout;
    datos->setHorizontalSpacing(10);
    datos->setVerticalSpacing(8);
    const std::array<std::pair<QLabel*, QLabel*>, 3> filas{
        {{titTipo, lblTipo_}, {titApuestas, lblApuestasVP_}, {titCiclos, lblCiclos_}}};
    for (int i = 0; i < 3; ++i) {
        datos->addWidget(filas[i].first, i, 0, Qt::AlignRight | Qt::AlignVCenter);
        datos->addWidget(filas[i].second, i, 1);
    }

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(18);
    arriba->addLayout(datos, 1);
    arriba->addWidget(cmdOPTIMIZAR_, 0, Qt::AlignVCenter);
    arriba->addWidget(cmdDETENER_, 0, Qt::AlignVCenter);

    auto* relojes = new QHBoxLayout;
    relojes->addWidget(lblTiempo_);
    relojes->addWidget(lblSinMejora_);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(18, 16, 18, 18);
    todo->setSpacing(10);
    todo->addLayout(arriba);
    todo->addWidget(lblAvisoCiclos_);
    todo->addLayout(relojes);
    todo->addWidget(lblBarra_);
    todo->addWidget(barra_);
    todo->addWidget(lblMetodo_);
    lblAvisoCiclos_->setText(TextoAvisoCiclos(0));
    lblAvisoCiclos_->setMinimumWidth(420);
    // Fixed to what it holds, also when the line about the cycles changes.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    lblTipo_->setText(TextoTipo(datos_->opciones.tipo));
    // Until the engine reports a best result, this shows how many conditioned entries the input
    // has.
    lblApuestasVP_->setText(praxi::ficheros::FormatoMiles(static_cast<int64_t>(datos_->condicionadas.size())));
    lblCiclos_->setText(QStringLiteral("0"));
}

QString frmVentanaProceso::TextoTipo(int j) {
    // Example: j 2 gives "4 (n-2)"; 0 or any negative value gives "6 (n)".
    if (j <= 0)
        return QStringLiteral("6 (n)");
    return QString::number(6 - j) + QStringLiteral(" (n-") + QString::number(j) + QLatin1Char(')');
}

QString frmVentanaProceso::TextoDuracion(qint64 milisegundos) {
    // Negative input counts as 0, and milliseconds are truncated to whole seconds. Example:
    // 3725000 ms is 3725 s, giving "1:02:05"; 65000 ms gives "1:05".
    const qint64 s = std::max<qint64>(0, milisegundos) / 1000;
    const auto dos = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (s >= 3600)
        return QString::number(s / 3600) + QLatin1Char(':') + dos(s / 60 % 60) + QLatin1Char(':') + dos(s % 60);
    return QString::number(s / 60) + QLatin1Char(':') + dos(s % 60);
}

QString frmVentanaProceso::TextoAvisoCiclos(double segundosCiclos) {
    if (segundosCiclos > 0)
        return QStringLiteral("Los ciclos siguen hasta que pulse DETENER o pasen ") +
               QString::number(segundosCiclos, 'f', 0) + QStringLiteral(" s; se conserva el mejor resultado");
    return QStringLiteral("Los ciclos siguen hasta que pulse DETENER; se conserva el mejor resultado");
}

void frmVentanaProceso::FijarSegundosCiclos(double segundos) {
    // A negative limit is stored as 0, which means the cycles have no time limit.
    segundosCiclos_ = std::max(0.0, segundos);
    lblAvisoCiclos_->setText(TextoAvisoCiclos(segundosCiclos_));
}

bool frmVentanaProceso::LimiteEnVigor() const {
    // Once the optimizer has started, the limit no longer applies, so the bar goes back to the
    // engine's progress.
    return datos_->opciones.ciclos && segundosCiclos_ > 0 && !optimizando_;
}

// With a time limit the bar shows the cycles' time against it; otherwise what the engine
// reports: the progress of the cycle under way, which starts again with every cycle.
void frmVentanaProceso::PonerProgresoMotor(int porcentaje) {
    if (!LimiteEnVigor())
        barra_->PonerProgreso(porcentaje);
}

void frmVentanaProceso::Tic() {
    const qint64 ahora = reloj_.elapsed();
    lblTiempo_->setText(QStringLiteral("Tiempo: ") + TextoDuracion(ahora));
    lblSinMejora_->setText(hayMejor_ ? QStringLiteral("Sin mejora desde hace: ") + TextoDuracion(ahora - msMejora_)
                                     : QStringLiteral("Sin resultado todavía"));
    // After a stop or optimize request the tick only updates the clocks. This keeps the limit from
    // firing more than once.
    if (!LimiteEnVigor() || peticiones_->detener || peticiones_->optimizar)
        return;
    const double limite = segundosCiclos_ * 1000.0;
    // Example: with a 30 s limit and 15000 ms elapsed, 100·15000/30000 gives 50%. The value is
    // capped at 100 once the limit is passed.
    barra_->PonerProgreso(static_cast<int>(std::min(100.0, 100.0 * static_cast<double>(ahora) / limite)));
    // The cycles end at the limit only once they have a result to keep.
    if (static_cast<double>(ahora) >= limite && hayMejor_) {
        // With a positive optimize time the cycles hand over to the optimizer. Otherwise the run
        // stops and keeps the best result.
        if (segundosOptimizar_ > 0)
            Optimizar();
        else
            Detener();
    }
}

void frmVentanaProceso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // iniciado_ keeps the run from starting again when the window is shown a second time.
    if (!iniciado_) {
        iniciado_ = true;
        // enMarcha_ is set before the job starts, so Escape and close are already handled as
        // during a run.
        enMarcha_ = true;
        // Let the window paint itself before the work starts.
        QTimer::singleShot(0, this, &frmVentanaProceso::Iniciar);
    }
}

void frmVentanaProceso::Iniciar() {
    barra_->PonerProgreso(0);
    lblBarra_->setText(LimiteEnVigor() ? QStringLiteral("Tiempo de los ciclos hasta su límite:")
                       : datos_->opciones.ciclos
                           ? QStringLiteral("Avance del ciclo en curso (vuelve a empezar en cada ciclo):")
                           : QStringLiteral("Avance de la reducción:"));
    barra_->PonerNombre(lblBarra_->text());
    // The clock starts before the first Tic, so the time and limit checks measure from the start
    // of the run.
    reloj_.start();
    Tic();
    tic_->start();
    lblCiclos_->setText(QStringLiteral("0"));
    trabajo_->Lanzar(
        [datos = datos_, motor = motor_, ventana = this, peticiones = peticiones_,
         segundos = segundosOptimizar_](ControlTrabajo& control) {
            const praxi::EntradaReduccion entrada{datos->jugados, datos->condicionadas, datos->TodasPresentes,
                                                  datos->opciones};
            detalle::PuenteReduccion puente(control, ventana, peticiones, segundos);
            return praxi::ReducirYOptimizar(entrada, segundos, puente, control.Parada(), motor);
        },
        [this](praxi::ReduccionOptimizada s) { Finalizar(std::move(s), QString()); },
        [this](const QString& error) { Finalizar({}, QStringLiteral("ERROR: ") + error); });
    // DETENER pressed before the job started (it starts once the window has painted).
    if (peticiones_->detener)
        trabajo_->Detener();
}

void frmVentanaProceso::Finalizar(praxi::ReduccionOptimizada s, const QString& error) {
    // The result and error are kept for the caller to read after the dialog returns.
    salida_ = std::move(s);
    error_ = error;
    barra_->PonerProgreso(0);
    // Shows the final cycle count, replacing "Optimizando ..." or the last throttled count.
    lblCiclos_->setText(CiclosTexto(salida_.reduccion.nCiclos));
    tic_->stop();
    // Cleared before accept so that reject and closeEvent stop blocking once the run is over.
    enMarcha_ = false;
    accept();
}

void frmVentanaProceso::Detener() {
    // The flag is set before the job is told to stop. If the job has not started yet, Iniciar sees
    // the flag and stops it right after launching.
    peticiones_->detener = true;
    trabajo_->Detener();
    cmdDETENER_->setEnabled(false);
    cmdOPTIMIZAR_->setEnabled(false);
}

void frmVentanaProceso::Optimizar() {
    peticiones_->optimizar = true;
    trabajo_->Detener(); // ends the cycles; the job goes on with the optimizer
    // Only OPTIMIZAR is disabled, so DETENER can still stop the optimizer.
    cmdOPTIMIZAR_->setEnabled(false);
}

void frmVentanaProceso::EmpezarOptimizacion() {
    // Reached through the bridge once the engine starts optimizing. Setting optimizando_ turns off
    // LimiteEnVigor, so Tic stops driving the bar.
    optimizando_ = true;
    lblBarra_->setText(QStringLiteral("Avance del optimizador:"));
    barra_->PonerNombre(lblBarra_->text());
    cmdOPTIMIZAR_->setEnabled(false);
    lblCiclos_->setText(QStringLiteral("Optimizando ..."));
    barra_->PonerProgreso(0);
}

// `ciclo` 0: the optimizer found it.
void frmVentanaProceso::MostrarMejor(int cantidad, qint64 ciclo) {
    hayMejor_ = true;
    // Marks when the last improvement came, for the "Sin mejora" clock. It falls back to 0 if the
    // clock has not started.
    msMejora_ = reloj_.isValid() ? reloj_.elapsed() : 0;
    lblApuestasVP_->setText(praxi::ficheros::FormatoMiles(cantidad));
    const QString metodo = ciclo > 0 ? QStringLiteral("Obtenida en el ciclo: ") + QString::number(ciclo)
                                     : QStringLiteral("Obtenida por el optimizador");
    lblApuestasVP_->setToolTip(metodo);
    // Keeps the text after "Obtenida ". For example, "Obtenida en el ciclo: 12" becomes "Mejor
    // resultado: en el ciclo: 12".
    lblMetodo_->setText(QStringLiteral("Mejor resultado: ") + metodo.section(QStringLiteral("Obtenida "), 1));
    emit MejorResultado(cantidad, ciclo);
}

// Escape is DETENER while the run goes on: the window closes, with the best result, when the
// engine notices.
void frmVentanaProceso::reject() {
    if (enMarcha_)
        Detener();
    else
        QDialog::reject();
}

void frmVentanaProceso::closeEvent(QCloseEvent* evento) {
    // While the run goes on, closing the window is refused; only DETENER, Escape or the job's end
    // can close it.
    if (enMarcha_)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

} // namespace praxi::ui
