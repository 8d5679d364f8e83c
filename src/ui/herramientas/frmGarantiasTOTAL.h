#pragma once
// "Cálculo de Garantías y de Porcentajes": what the current bets guarantee against a reference
// system (TOTAL, IMPORTADO or CONDICIONADO), as a table of rows 6..0 by the best hits on a
// combination and columns "de 06".."de 00", a summary meant to be copied, a tabulated report
// and the save of the combinations of one row. The calculation runs on a worker thread.

#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "core/calculo.h"
#include "core/garantias.h"
#include "files/exportar_ascii.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

#include "ui/widgets/dialogo_volver.h"

namespace praxi::ui {

class BarraProgreso;
class TrabajoSegundoPlano;

class frmGarantiasTOTAL : public DialogoSoloVolver {
    Q_OBJECT
public:
    static constexpr int kFilas = kNumerosPorApuesta + 1; // rows and columns 6..0

    // `condicionadas`: the conditioned count the main window shows; `opciones`: the export
    // options shared with the save dialogs. The window works on its own copies of the tables.
    frmGarantiasTOTAL(const Estado& estado, int64_t condicionadas, ficheros::OpcionesASCII& opciones,
                      QWidget* padre = nullptr);
    ~frmGarantiasTOTAL() override;

    void Calcular();   // "&Calcular": the table of the chosen system and type
    void Detener();    // cmdStop
    void Guardar();    // cmdGuardar: the combinations of one row into a bet file
    void VerInforme(); // cmdVerInformeTabulado
    void Volver();     // "&Volver": the only way out
    bool EnCurso() const;

    // The engine the calculation runs (tests); empty: CalcularGarantias.
    using MotorGarantias =
        std::function<ResultadoGarantias(const EntradaGarantias&, const ProgresoGarantias&, const std::atomic<bool>*)>;
    void FijarMotor(MotorGarantias motor);

    // The text cmdStop leaves in an empty summary.
    static QString TextoDetenido();
    // The legend under the table.
    static QString LeyendaTabla();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The first showing calculates: it takes well under a second on the usual systems, and
    // cmdStop is there for the rare long one.
    void showEvent(QShowEvent* evento) override;

private:
    // The tables the jobs read: copies of the current bets and of the three reference systems,
    // so that a job left running never reads the program's state.
    struct Datos {
        NumerosJugados jugados;
        std::vector<Combinacion> apuestas;
        std::vector<Combinacion> importadas;
        std::vector<Combinacion> condicionadas; // as numbers

        EntradaGarantias Entrada(SistemaGarantias sistema, int tipo) const;
    };

    // Construction (frmGarantiasTOTAL.cpp).
    QWidget* CrearCabecera();
    QWidget* CrearTabla();
    QWidget* CrearLeyenda();
    QWidget* CrearPie();
    QWidget* CrearProgreso();
    void Conectar();
    void Cargar(int64_t condicionadas);

    // Behaviour (frmGarantiasTOTAL_calculo.cpp).
    void TipoCambiado(int tipo);
    void MostrarFilas(int tipo);
    void ElegirSistema(int sistema);
    void LimpiarResultados();
    void LimpiarTabla();
    void Ocupado(bool si, const QString& titulo = {});
    void CalculoTerminado(ResultadoGarantias r);
    void MostrarTabla(const TablaGarantias& t);
    bool HayCalculo();

    const Estado& estado_;
    ficheros::OpcionesASCII& opciones_;
    std::shared_ptr<const Datos> datos_;
    MotorGarantias motor_;
    std::optional<ResultadoGarantias> resultado_; // what the table and the summary show
    int filaSuperior_ = kNumerosPorApuesta;       // the highest row on show (MostrarFilas)
    SistemaGarantias sistema_ = SistemaGarantias::Total;
    bool cargando_ = false; // while loading, a change of the type does not calculate
    bool mostrada_ = false;
    bool importadoDisponible_ = false;
    int64_t apuestasSistemaTotal_ = 0;
    TrabajoSegundoPlano* trabajo_ = nullptr;
    QPointer<QWidget> foco_; // the control that had the focus when the job started

    QLabel* lblTituloApuestas_ = nullptr;
    std::array<QRadioButton*, 3> optTipoGarantias_{};
    std::array<QLabel*, 3> lbltitulo_{};
    QComboBox* cboTipoGarantias_ = nullptr;
    QPushButton* cmdCalcularGarantias_ = nullptr;
    // Indexed by hits: [6] is the top row, or the left column.
    std::array<QLabel*, kFilas> lblDe_{};
    std::array<QLabel*, kFilas> lblFila_{};
    std::array<QLabel*, kFilas> lblApu_{};
    std::array<QLabel*, kFilas> lblPor_{};
    std::array<std::array<QLabel*, kFilas>, kFilas> lblde_{}; // [row i][column j]
    QPlainTextEdit* txtResumen_ = nullptr;
    QToolButton* cmdGuardar_ = nullptr;
    QToolButton* cmdVerInformeTabulado_ = nullptr;
    QFrame* picVentanaGarantias_ = nullptr;
    QLabel* lbltituloProgress_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    QToolButton* cmdStop_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace praxi::ui
