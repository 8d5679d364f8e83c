#pragma once
// The main window: the BASE combination (numbers, horses, origin), the filter panel, the
// reduction options, the three bet counters, the tool bar and the menus. It owns no program
// state of its own beyond its controls: the state lives in the Estado it is given.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/aleatorio.h"
#include "core/calculo.h"
#include "core/trabajo_calculo.h"
#include "files/config_impresion.h"
#include "files/exportar_ascii.h"
#include "files/importar_ascii.h"
#include "files/informes.h"
#include "ui/frmVentanaProceso.h"
#include "ui/informacion/frmComprobarVersion.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace praxi::ui {

class PanelEspera;
class TrabajoSegundoPlano;
class RejillaNumeros;

class frmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPrincipal(praxi::Estado& estado, QWidget* padre = nullptr);
    ~frmPrincipal() override;

    // The slip-printing settings read from config_imp.txt at start (the printing window edits them).
    ficheros::ConfigImpresion& AjustesImpresion() { return configImpresion_; }

    // Selection (each editing action also marks the combination as not saved).
    int ContarNumeros() const;
    int ContarCaballos() const;
    void ActualizarContadores();
    void DesmarcarNumeros();
    void DesmarcarCaballos();
    void MarcarTodosNumeros();

    // "Calcular": checks and locks at once; generation and filters go on a worker thread and
    // the rest follows when it reports back. Returns at once.
    void CalcularCombinacion();
    bool CalculoEnCurso() const { return calculoEnCurso_; }

    // BASE flows.
    void InicializarCombinacion();
    void AbrirBase();
    void GuardarBase();
    bool CombinacionGuardada() const { return combinacionGuardada_; }
    void EstablecerCombinacionGuardada(bool guardada) { combinacionGuardada_ = guardada; }
    // The winning combination the scrutiny window sets: part of the BASE, but not an edit of the
    // combination (the BASE stays as saved or unsaved as it was).
    void CambiarGanadora(const praxi::CombinacionGanadora& g);

    // Bet files and reports (frmPrincipal_ficheros.cpp).
    void ImportarDesdeFichero(); // "Ascii": the imported system becomes the starting bets
    // The bet file at `ruta` becomes the imported system ("Desde fichero"), as choosing it
    // with "Ascii" would. False when a calculation or an import is running.
    bool ImportarFicheroApuestas(const QString& ruta);
    void GuardarApuestasASCII(); // export of the reduced bets
    void MostrarResumen();
    void MostrarInformeEliminadas();
    void VerApuestas();
    ficheros::OpcionesASCII& OpcionesGuardado() { return opcionesASCII_; }

    // Tools (frmPrincipal_herramientas.cpp): "Garantías y Premios" on the reduced bets.
    void AbrirGarantias();

    // Help manual and web site.
    void AbrirManual();
    void AbrirWeb();

    // Seeds "Azar" with a fixed value instead of the clock (tests).
    void FijarSemillaAzar(uint64_t semilla) { semillaAzar_ = semilla; }
    // The generation and filters "Calcular" runs on its worker (tests); empty: the program's own.
    using MotorGeneracion = praxi::MotorGeneracion;
    void FijarMotorGeneracion(MotorGeneracion motor) { motorGeneracion_ = std::move(motor); }
    // The engine the process window runs (tests); empty: the program's own.
    void FijarMotorReduccion(frmVentanaProceso::MotorReduccion motor) { motorReduccion_ = std::move(motor); }

signals:
    // The calculation has ended, whatever its outcome.
    void CalculoTerminado();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Construction (frmPrincipal_vista.cpp).
    void CrearAcciones();
    void CrearMenus();
    void CrearMenuFiltros(); // frmPrincipal_menu_filtros.cpp
    void CrearBarra();
    QWidget* CrearPanelNumeros();
    QWidget* CrearPanelCaballos();
    QWidget* CrearPanelOrigen();
    QWidget* CrearPanelBase();
    QWidget* CrearPanelReduccion();
    QWidget* CrearPanelFiltros();
    QWidget* CrearPanelApuestas();
    QToolButton* BotonImagen(const QString& nombre, const QString& icono, const QString& ayuda);
    void Conectar();
    void Cargar();

    // Selection and options (frmPrincipal_seleccion.cpp).
    void ConmutarNumero(int numero);
    void ConmutarCaballo(int caballo);
    void PulsarFila(int fila);
    void PulsarColumna(int columna);
    void Azar();
    void CambiarOrigen(int opcion);
    void PonerOrigen(bool desdeFichero);
    void AplicarModoOrigen();
    // Forgets the name and path of the imported bet file.
    void QuitarFicheroASCII();
    void SeleccionCambiada();
    void MostrarSeleccion();
    void MostrarOpciones();
    // The three bet counters: the numbers live here, the boxes only show them (so no count is
    // ever read back from a formatted text).
    enum class ContadorApuestas { Iniciales, Condicionadas, Reducidas };
    void MostrarContador(ContadorApuestas contador, int64_t cantidad);
    // The reduced counter while a reduction runs: the best so far, its price shown at the end.
    void MostrarMejorReducidas(int64_t cantidad);
    void LimpiarEliminadas();
    void PulsarFiltro(int filtro);
    void ResaltarFiltro(int filtro);

    // Calculation (frmPrincipal_calculo.cpp).
    std::vector<QObject*> ControlesDelCalculo() const;
    void BloquearControles();
    void DesbloquearControles();
    void Habilitar(QObject* control, bool habilitado);
    // The calculation job's two steps: generation and filters on this window's helper, then
    // the reduction and optimizer in the process window; `calculo` carries step one's result.
    void GeneracionTerminada(std::shared_ptr<praxi::Calculo> calculo);
    void Reducir(std::shared_ptr<praxi::Calculo> calculo);
    void TerminarCalculo();
    void FalloCalculo(const QString& mensaje);

    // The tool windows (frmPrincipal_herramientas.cpp).
    void ConectarHerramientas();
    int32_t ApuestasReducidasActuales() const;
    void AbrirEscrutador();
    void AbrirAnalisis();
    void AbrirGenerador();
    void AbrirSistemasPropios();
    void AbrirImprimir();
    void AbrirImprimirInforme();

    // The help side's windows (frmPrincipal_informacion.cpp).
    void ConectarInformacion();
    void AbrirComprobarVersion();
    void AbrirAcercaDe();
    bool FiltrarAzar(QEvent* evento);

    // Bet files and reports (frmPrincipal_ficheros.cpp).
    void ImportarRuta(const QString& ruta);
    void EmpezarTareaLarga();
    void TerminarTareaLarga();
    void ImportacionLeida(const QString& ruta, const std::shared_ptr<ficheros::ResultadoImportacion>& r);
    void ImportacionTerminada();
    void AdoptarSistema(const std::shared_ptr<ficheros::ResultadoImportacion>& r,
                        const std::shared_ptr<praxi::SistemaImportado>& sistema);
    void DescartarImportacion();
    void FalloImportacion(const QString& descripcion);
    ficheros::DatosInforme DatosParaInforme() const;
    bool HayApuestasReducidas();

    praxi::Estado& estado_;
    ficheros::ConfigImpresion configImpresion_;
    bool combinacionGuardada_ = true;
    bool calculoEnCurso_ = false;
    bool guardaOrigen_ = false; // the origin switch reacts only while this is on
    bool saliendo_ = false;     // menuSalir has already asked
    std::optional<uint64_t> semillaAzar_;
    praxi::Generador generador_;
    frmVentanaProceso::MotorReduccion motorReduccion_;
    MotorGeneracion motorGeneracion_;
    TrabajoSegundoPlano* trabajo_ = nullptr;       // child: stops and is waited for before the state goes
    QPointer<frmComprobarVersion> ventanaVersion_; // not modal: one at a time, beside this window
    ficheros::OpcionesASCII opcionesASCII_;        // kept for the whole run, shared by the save dialogs

    // Menus and actions.
    QMenu* menuArchivo_ = nullptr;
    QMenu* menuDesarrollos_ = nullptr;
    QMenu* menuUtilidades_ = nullptr;
    QMenu* menuAyuda_ = nullptr;
    QAction* menuNuevaBaseXML_ = nullptr;
    QAction* menuAbrirBaseXML_ = nullptr;
    QAction* menuGuardarBaseXML_ = nullptr;
    QAction* menuGuardarASCII_ = nullptr;
    QAction* menuSalir_ = nullptr;
    QAction* menuCalcularCombinacion_ = nullptr;
    QAction* menuImprimirCombinacion_ = nullptr;
    QAction* menuAnalisis_ = nullptr;
    QAction* menuGarantiasYPremios_ = nullptr;
    QAction* menuEscrutador_ = nullptr;
    QAction* menuGeneradorApuestas_ = nullptr;
    QAction* menuSistemasPropios_ = nullptr;
    QAction* menuVerResumenFiltros_ = nullptr;
    QAction* menuVerInformeApuestasEliminadas_ = nullptr;
    QAction* menuManual_ = nullptr;
    QAction* menuWeb_ = nullptr;
    QAction* menuComprobarVersion_ = nullptr;
    QAction* menuAcercade_ = nullptr;

    // Tool bar icons.
    QToolBar* barra_ = nullptr;
    // The menu actions the tool bar shows too, in its order.
    std::array<QAction*, 7> IconosBarra() const {
        return {menuCalcularCombinacion_, menuGarantiasYPremios_,   menuEscrutador_, menuAnalisis_,
                menuSistemasPropios_,     menuImprimirCombinacion_, menuManual_};
    }
    QPushButton* lblCalcular_ = nullptr;

    // Numbers and horses.
    RejillaNumeros* rejillaNumeros_ = nullptr;
    RejillaNumeros* rejillaCaballos_ = nullptr;
    std::array<QToolButton*, 4> imgINIColumna_{};
    std::array<QToolButton*, 8> imgINIFila_{};
    QToolButton* imgININumeros_ = nullptr;
    QToolButton* imgALLNumeros_ = nullptr;
    QLabel* lblTipoCombinacion_ = nullptr;
    QLabel* lblNumeroCaballos_ = nullptr;
    QComboBox* cboNumeros_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QPushButton* cmdGeneradorApuestas_ = nullptr;

    // Origin.
    QGroupBox* picOptionButton_ = nullptr;
    std::array<QRadioButton*, 2> optBase_{};
    QLabel* lblTitFichero_ = nullptr;
    QLineEdit* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;

    // BASE file.
    QLineEdit* txtFicheroBASE_ = nullptr;
    QToolButton* cmdAbrirBASE_ = nullptr;
    QToolButton* cmdGuardarBASE_ = nullptr;
    QToolButton* imgINICombinacion_ = nullptr;

    // Reduction options.
    QGroupBox* picOpcionesReduccion_ = nullptr;
    QComboBox* cboTipoReduccion_ = nullptr;
    std::array<QRadioButton*, 2> optTipo_{};
    QLineEdit* txtNColumnas_ = nullptr;
    QLineEdit* txtPorcentaje_ = nullptr;
    QPushButton* cmdPorcentaje_ = nullptr;
    QCheckBox* chkActivarCiclos_ = nullptr;
    QCheckBox* chkAleatorio_ = nullptr;
    QLineEdit* txtOptimizar_ = nullptr;
    QLineEdit* txtDetenerCiclos_ = nullptr;

    // Filters.
    QGroupBox* picFiltros_ = nullptr;
    std::array<QCheckBox*, praxi::kNumFiltros> chkFiltros_{};
    std::array<QLabel*, praxi::kNumFiltros> lblFiltro_{};
    std::array<QLabel*, praxi::kNumFiltros> lblNumeroELiminadas_{};
    QToolButton* imgDesactivarFiltros_ = nullptr;
    QPushButton* cmdVerResumenFiltros_ = nullptr;
    QPushButton* cmdVerInformeEliminadas_ = nullptr;

    // Counters.
    QGroupBox* picApuestas_ = nullptr;
    QLineEdit* txtApuestasIniciales_ = nullptr;
    QLineEdit* txtApuestasCondicionadas_ = nullptr;
    QLineEdit* txtApuestasReducidas_ = nullptr;
    struct Contadores {
        int64_t iniciales = 0;
        int64_t condicionadas = 0;
        int64_t reducidas = 0;
    } contadores_;
    int segundosOptimizar_ = 0; // txtOptimizar, kept as a program setting
    int segundosCiclos_ = 0;    // txtDetenerCiclos, kept as a program setting
    QToolButton* cmdGuardarReduccion_ = nullptr;
    QToolButton* cmdImprimirInformeApuestas_ = nullptr;
    QToolButton* cmdVerenBlocdeNotas_ = nullptr;

    PanelEspera* picVentanaEspera_ = nullptr;
};

} // namespace praxi::ui
