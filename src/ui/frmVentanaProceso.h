#pragma once
// frmVentanaProceso: the modal window of a reduction. As soon as it is shown it runs
// IniciarReduccion on a worker thread, shows the type, the best result so far, the cycle
// counter and the progress, stops the run on cmdDETENER (or Escape), and closes itself when the
// run ends. With cycles it says that they go on until DETENER, shows the time elapsed and the
// time since the last better result, and may end them itself after a set number of seconds.

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/trabajo_calculo.h"

class QLabel;
class QTimer;
class QToolButton;

namespace praxi::ui {

class BarraProgreso;

class frmVentanaProceso;
class TrabajoSegundoPlano;
class ControlTrabajo;

namespace detalle {

// What the window's buttons asked for, shared with the job.
struct PeticionesProceso {
    std::atomic<bool> optimizar{false};
    std::atomic<bool> detener{false};
};

// Receives the job's calls on the worker thread and passes them to the window's thread,
// dropping progress and cycle updates that come faster than the eye can follow. It answers
// whether to optimize from the buttons: OPTIMIZAR ended the cycles, or a run that ended by
// itself has optimizing seconds; never after DETENER.
class PuenteReduccion : public praxi::ObservadorCalculo {
public:
    PuenteReduccion(ControlTrabajo& control, frmVentanaProceso* ventana,
                    std::shared_ptr<const PeticionesProceso> peticiones, double segundos)
        : control_(control), ventana_(ventana), peticiones_(std::move(peticiones)), segundos_(segundos) {}
    void Estado(std::string_view texto) override;
    void Progreso(int porcentaje) override;
    void CicloTerminado(double nCiclos) override;
    void MejorResultado(const std::vector<praxi::Combinacion>& numeros, int64_t ciclo) override;
    bool Optimizar(bool detenida) override;
    void Optimizando() override;
    void Optimizado(const std::vector<praxi::Combinacion>& numeros, int64_t cubiertas) override;

private:
    using Reloj = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPausa{30};
    ControlTrabajo& control_;
    frmVentanaProceso* ventana_;
    std::shared_ptr<const PeticionesProceso> peticiones_;
    double segundos_;
    std::string ultimoEstado_;
    int ultimoProgreso_ = -1;
    Reloj::time_point ultimoProgresoEnviado_{};
    Reloj::time_point ultimoCicloEnviado_{};
};

} // namespace detalle

class frmVentanaProceso : public QDialog {
    Q_OBJECT
public:
    // The engine to run; tests may pass their own. Empty: praxi::IniciarReduccion.
    using MotorReduccion = praxi::MotorReduccion;

    // The window runs on its own copy of `entrada`'s tables.
    frmVentanaProceso(const praxi::EntradaReduccion& entrada, QWidget* padre, MotorReduccion motor = {});
    ~frmVentanaProceso() override;

    // After exec(): what the run recorded (the best result survives a stop).
    const praxi::ResultadoReduccion& Resultado() const { return salida_.reduccion; }
    // The same with the optimizer's part, for the calculation's result.
    const praxi::ReduccionOptimizada& Salida() const { return salida_; }
    // Not empty when the run failed ("ERROR: " + the description); Resultado() is then empty.
    const QString& Error() const { return error_; }
    bool EnMarcha() const { return enMarcha_; }

    // cmdDETENER: asks the run to stop; the window closes as soon as the engine notices.
    void Detener();
    // cmdOPTIMIZAR: ends the cycles, keeps their best result and goes on optimizing it until
    // DETENER or the optimizing time.
    void Optimizar();
    // Seconds of optimizing after a reduction that ends by itself, and the limit of OPTIMIZAR
    // (0: no automatic optimizing, and OPTIMIZAR goes on until DETENER).
    void FijarSegundosOptimizar(double segundos) { segundosOptimizar_ = segundos; }
    // Seconds after which the cycles end as if DETENER (or OPTIMIZAR, when there are optimizing
    // seconds) had been pressed, once a result is recorded (0: until DETENER).
    void FijarSegundosCiclos(double segundos);
    // The best result came from the optimizer rather than from a cycle.
    bool Optimizado() const { return salida_.optimizado; }

    // "6 (n)" for j ≤ 0, otherwise (6 − j) + " (n-" + j + ")".
    static QString TextoTipo(int j);
    // A duration as a clock reads it: "0:07", "12:30", "1:02:03".
    static QString TextoDuracion(qint64 milisegundos);
    // The line that says how the cycles end.
    static QString TextoAvisoCiclos(double segundosCiclos);

signals:
    // Every strictly better result, as it is recorded: its size and the cycle that found it.
    void MejorResultado(int cantidad, qint64 ciclo);

public slots:
    void reject() override; // Escape: DETENER while the run goes on

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    friend class detalle::PuenteReduccion;
    // What the worker reads: a copy of the reduction's input.
    struct Datos {
        praxi::NumerosJugados jugados;
        std::vector<praxi::Combinacion> condicionadas;
        bool TodasPresentes = false;
        praxi::ParametrosReduccion opciones;
    };

    void Construir();
    void Iniciar();
    void Finalizar(praxi::ReduccionOptimizada s, const QString& error);
    void MostrarMejor(int cantidad, qint64 ciclo);
    void EmpezarOptimizacion();
    void PonerProgresoMotor(int porcentaje);
    void Tic(); // the clocks, and the cycles' time limit
    bool LimiteEnVigor() const;

    std::shared_ptr<const Datos> datos_;
    MotorReduccion motor_;
    praxi::ReduccionOptimizada salida_;
    QString error_;
    bool iniciado_ = false;
    std::shared_ptr<detalle::PeticionesProceso> peticiones_ = std::make_shared<detalle::PeticionesProceso>();
    double segundosOptimizar_ = 0;
    double segundosCiclos_ = 0;
    bool enMarcha_ = false;
    bool optimizando_ = false;
    bool hayMejor_ = false;
    QElapsedTimer reloj_;
    qint64 msMejora_ = 0; // reloj_ when the last better result came

    QLabel* lblTipo_ = nullptr;
    QLabel* lblApuestasVP_ = nullptr;
    QLabel* lblCiclos_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    QToolButton* cmdDETENER_ = nullptr;
    QToolButton* cmdOPTIMIZAR_ = nullptr;
    QLabel* lblMetodo_ = nullptr;
    QLabel* lblAvisoCiclos_ = nullptr;
    QLabel* lblTiempo_ = nullptr;
    QLabel* lblSinMejora_ = nullptr;
    QLabel* lblBarra_ = nullptr;
    QTimer* tic_ = nullptr;
    TrabajoSegundoPlano* trabajo_ = nullptr;
};

} // namespace praxi::ui
