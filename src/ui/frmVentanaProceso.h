#pragma once
// frmVentanaProceso: the modal window of a reduction. As soon as it is shown it runs
// IniciarReduccion on a worker thread, shows the type, the best result so far, the cycle
// counter and the progress, stops the run on cmdDETENER, and closes itself when the run ends.

#include <QDialog>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/reduccion.h"

class QLabel;
class QToolButton;

namespace praxi::ui {

class BarraProgreso;

namespace detalle {

// Receives the engine's calls on the worker thread and passes them on as queued signals,
// dropping progress and cycle updates that come faster than the eye can follow.
class PuenteReduccion : public QObject, public praxi::ObservadorReduccion {
    Q_OBJECT
public:
    void Estado(std::string_view texto) override;
    void Progreso(int porcentaje) override;
    void CicloTerminado(double nCiclos) override;
    void MejorResultado(const std::vector<praxi::Combinacion>& numeros, int64_t ciclo) override;

signals:
    void EstadoCambiado(const QString& texto);
    void ProgresoCambiado(int porcentaje);
    void CiclosCambiados(double nCiclos);
    void NuevoMejor(int cantidad, qint64 ciclo);
    void Terminado();

private:
    using Reloj = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPausa{30};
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
    using MotorReduccion = std::function<praxi::ResultadoReduccion(const praxi::EntradaReduccion&,
                                                                   praxi::ObservadorReduccion&, std::atomic<bool>&)>;

    // `entrada` and the tables it refers to must outlive the window.
    frmVentanaProceso(const praxi::EntradaReduccion& entrada, QWidget* padre, MotorReduccion motor = {});
    ~frmVentanaProceso() override;

    // After exec(): what the run recorded (the best result survives a stop).
    const praxi::ResultadoReduccion& Resultado() const { return resultado_; }
    // Not empty when the run failed ("ERROR: " + the description); Resultado() is then empty.
    const QString& Error() const { return error_; }
    bool EnMarcha() const { return enMarcha_; }

    // cmdDETENER: asks the run to stop; the window closes as soon as the engine notices.
    void Detener();

    // "6 (n)" for j ≤ 0, otherwise (6 − j) + " (n-" + j + ")".
    static QString TextoTipo(int j);

signals:
    // Every strictly better result, as it is recorded: its size and the cycle that found it.
    void MejorResultado(int cantidad, qint64 ciclo);

public slots:
    void reject() override; // Escape: ignored while the run goes on

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Construir();
    void Iniciar();
    void Finalizar();
    void MostrarMejor(int cantidad, qint64 ciclo);

    praxi::EntradaReduccion entrada_;
    MotorReduccion motor_;
    std::unique_ptr<detalle::PuenteReduccion> puente_;
    std::atomic<bool> detener_{false};
    praxi::ResultadoReduccion resultado_;
    QString error_;
    bool iniciado_ = false;
    bool enMarcha_ = false;

    QLabel* lblTipo_ = nullptr;
    QLabel* lblApuestasVP_ = nullptr;
    QLabel* lblCiclos_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    QToolButton* cmdDETENER_ = nullptr;

    std::jthread hilo_; // last: joined before anything it uses is destroyed
};

} // namespace praxi::ui
