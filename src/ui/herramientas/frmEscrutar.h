#pragma once
// frmEscrutar, "ESCRUTADOR": the bets of the current combination, or those of a bet file,
// against the winning combination marked on its grid. The tallies by prize category go to the
// summary; the bets show six at a time, one slip per page, with their hits. The winning
// combination is the BASE's own (Estado::cfg.ganadora): the window reads the state and sets it
// only through the main window's CambiarGanadora; it is saved with the BASE.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/aleatorio.h"
#include "core/calculo.h"
#include "core/escrutinio.h"
#include "files/config_impresion.h"
#include "files/importar_ascii.h"

class QCheckBox;
class QComboBox;
class QColor;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

#include "ui/widgets/dialogo_volver.h"

namespace praxi::ui {

class RejillaNumeros;
class TrabajoSegundoPlano;

class frmEscrutar : public DialogoSoloVolver {
    Q_OBJECT
public:
    // Sets the setup's winning combination (the main window's CambiarGanadora).
    using CambioGanadora = std::function<void(const praxi::CombinacionGanadora&)>;

    // `apuestasATRATAR`: the reduced bets to scrutinise (nReducidas, 0 when there are none).
    frmEscrutar(const praxi::Estado& estado, CambioGanadora cambiarGanadora, int32_t apuestasATRATAR,
                QWidget* padre = nullptr);
    ~frmEscrutar() override;

    int32_t ApuestasATRATAR() const { return apuestasATRATAR_; }
    int32_t BoletoActual() const { return boletoActual_; }
    const praxi::Escrutinio& Resultado() const { return escrutinio_; }
    // A scrutiny or an import is running.
    bool Ocupado() const;

    // Restores the grid from the winning combination and scrutinises the current bets (or
    // switches to the file mode when there are none). Runs when the window is shown.
    void Activar();
    // "&Escrutar".
    void Escrutar();
    void MostrarBoleto(int32_t s);

    // The program's print settings the printing window shows and saves; without them it reads
    // its own copy from config_imp.txt.
    void AjustesImpresion(ficheros::ConfigImpresion& cfg) { configImpresion_ = &cfg; }

    // "&Al Azar" and the colours of "Escrutando ..." draw from a fixed seed (tests).
    void FijarSemilla(uint64_t semilla) { semilla_ = semilla; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    using Tabla = std::shared_ptr<const std::vector<praxi::ApuestaConCaballo>>;

    // Construction (frmEscrutar.cpp).
    QWidget* CrearPanelModo();
    QWidget* CrearPanelGanadora();
    // The draws of the history, newest first: choosing one makes it the winning combination.
    QWidget* CrearListaHistorico();
    void TomarSorteo(int indice);
    QWidget* CrearPanelBoleto();
    QWidget* CrearPanelResumen();
    QWidget* CrearBotones();
    void Conectar();

    // Work (frmEscrutar_escrutinio.cpp).
    bool ModoActual() const { return modo_ == 0; }
    QColor ColorGanador(bool marcadoEnCombinacion) const;
    void CambiarModo(int modo);
    void AplicarModo();
    bool LlenarDesdeReducidas();
    void CargarFichero();
    void ImportacionLeida(const std::shared_ptr<ficheros::ResultadoImportacion>& r);
    void FalloImportacion(const QString& descripcion);
    void ConmutarNumero(int numero);
    void ConmutarCaballo(int caballo);
    void ColorearGanadora();
    praxi::GanadoraRecogida Recoger();
    void Limpiar();
    void Azar();
    void Sembrar(uint64_t desplazamiento);
    void Adoptar(praxi::Escrutinio e, Tabla tabla, const praxi::CombinacionGanadora& g);
    void BloquearControles(bool bloquear);
    void VaciarBoleto();
    void Navegar(int32_t destino);
    void IrBoleto();
    void VerBoletosPremiados();
    void CambiarColorEscrutando();

    const praxi::Estado& estado_;
    CambioGanadora cambiarGanadora_;
    int32_t apuestasATRATAR_;
    // TablaEscrutinio: the bets being scrutinised, shared read-only with the running job.
    Tabla tabla_;
    ficheros::ConfigImpresion* configImpresion_ = nullptr; // the main window's, not owned
    void Imprimir(bool informe);
    // The table and the winning combination of the results shown (a refused scrutiny keeps
    // them while the source changes).
    Tabla escrutada_;
    praxi::CombinacionGanadora ganadoraEscrutada_{};
    praxi::Escrutinio escrutinio_;
    int32_t actuales_ = 0; // bets of the current combination (lblApuCombinacionActual)
    int modo_ = 0;         // 0: current combination; 1: bets of a file
    int32_t boletoActual_ = 1;
    bool activada_ = false;
    praxi::Generador generador_;
    std::optional<uint64_t> semilla_;
    TrabajoSegundoPlano* trabajo_ = nullptr;

    std::array<QRadioButton*, 2> optModo_{};
    QLabel* lblApuCombinacionActual_ = nullptr;
    QLineEdit* txtApuCombinacionNueva_ = nullptr;
    QLineEdit* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    RejillaNumeros* rejillaNumeros_ = nullptr;
    RejillaNumeros* rejillaCaballos_ = nullptr;
    QCheckBox* chkNumeros_ = nullptr;
    QComboBox* cboSorteoHistorico_ = nullptr;
    QCheckBox* chkCaballo_ = nullptr;
    QToolButton* imgININumeros_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QPushButton* cmdEscrutar_ = nullptr;
    QPushButton* cmdImprimir_ = nullptr;
    QPushButton* cmdImprimirPDF_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QToolButton* cmdVerBoletosPremiados_ = nullptr;
    std::array<QLabel*, 36> lblColumna_{};
    std::array<QLabel*, 6> lblColumnaCaballo_{};
    std::array<QLabel*, 6> lblNuApuesta_{};
    std::array<QLabel*, 6> lblAciertosN_{};
    QLabel* lblNumeroBoleto_ = nullptr;
    QPushButton* cmdPrimero_ = nullptr;
    QPushButton* cmdRetroceder_ = nullptr;
    QPushButton* cmdAvanzar_ = nullptr;
    QPushButton* cmdUltimo_ = nullptr;
    QLineEdit* txtIrBoleto_ = nullptr;
    QPlainTextEdit* txtPremios_ = nullptr;
    QLabel* lblEscrutando_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace praxi::ui
