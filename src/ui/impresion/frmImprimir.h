#pragma once
// frmImprimir, "PANEL DE IMPRESION": prints a list of bets onto betting slips at the two calibrated
// margins, to an installed printer or to a PDF file, with a print preview when there is a printer.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "files/config_impresion.h"
#include "print/boletos.h"
#include "ui/widgets/selector_impresora.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace praxi::ui {

// Where the panel keeps the player's last choice of slips (an optImBoletos index).
inline const QString kClaveEleccionBoletos = QStringLiteral("impresion/eleccion");

class AvisoPdf;
class ImpresionEnCurso;

// The window that opened the printing: the BASE name is only offered for the main window's bets.
enum class OrigenImpresion { Principal, Escrutinio, SistemasPropios };

class frmImprimir : public QDialog {
    Q_OBJECT
public:
    // `origen`: the window that opens it; `apuestas` are the bets to print
    // (publicApuestasImprimir of them), `nombreBase` fills txtNombreQuinielaBase, `resumen` is the text
    // the summary button prints, and `cfg` the program's print settings, saved on "&Volver".
    frmImprimir(OrigenImpresion origen, std::vector<impresion::ApuestaImpresa> apuestas, const QString& nombreBase,
                QString resumen, ficheros::ConfigImpresion& cfg, QWidget* padre = nullptr);

    int32_t NumeroBoletos() const;

public slots:
    void reject() override; // Escape: the window leaves only through "&Volver"

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* CrearOpciones();
    QWidget* CrearEleccion();
    QWidget* CrearComandos();
    void Cargar();
    void CambiarApuestasPorBoleto();
    void ElegirOpcion();
    void Imprimir();
    void ImprimirSiguiente();
    void ImprimirResumen();
    void PruebaAlineacion();
    void VistaPrevia();
    void Volver();
    void ValidarMargenes();
    void PonerAyudas();
    // Prints slips `primero`.. (`cuantos` of them) to the chosen printer or PDF in the background.
    void ImprimirTramo(int32_t primero, int32_t cuantos);
    impresion::TrabajoBoletos Trabajo() const;
    // Starts `pintar` on the chosen printer, or on a PDF file the player names; `unidad` names
    // what the progress counts. False when nothing was started.
    bool Enviar(const QString& unidad, const QString& nombrePdf,
                std::function<ficheros::Resultado(QPagedPaintDevice&, const impresion::Seguimiento&)> pintar);
    void AlTerminar(const ficheros::Resultado& r, const QString& rutaPdf);

    OrigenImpresion origen_;
    std::vector<impresion::ApuestaImpresa> apuestas_;
    QString resumen_;
    ficheros::ConfigImpresion& cfg_;
    int apuestasPorBoleto_ = impresion::kBloquesBoleto;
    int32_t ultimoImpreso_ = 0;
    int32_t ultimoPedido_ = 0; // the last slip of the job running
    ImpresionEnCurso* impresion_ = nullptr;
    bool volviendo_ = false;

    QLineEdit* txtNombreQuinielaBase_ = nullptr;
    QLabel* lblBoletos_ = nullptr;
    QLabel* lblPrecio_ = nullptr;
    QComboBox* cboTipoPapel_ = nullptr;
    QComboBox* cboOrientacion_ = nullptr;
    QLineEdit* txtAnchura_ = nullptr;
    QLineEdit* txtAltura_ = nullptr;
    QPushButton* cmdGraficoAyuda_ = nullptr;
    QComboBox* cboApuestasPorBoleto_ = nullptr;
    QCheckBox* chkCabeceraBoleto_ = nullptr;
    QCheckBox* chkCodigoBarras_ = nullptr;
    QCheckBox* chkImprimirCaballo_ = nullptr;
    QCheckBox* chkInfoCombi_ = nullptr;
    SelectorImpresora* cboNombreImpresora_ = nullptr;
    QCheckBox* chkCasillas_ = nullptr;
    AvisoPdf* avisoPdf_ = nullptr;
    std::array<QRadioButton*, 3> optImBoletos_{};
    QWidget* picIntervalo_ = nullptr;
    QLineEdit* txtPriBoleto_ = nullptr;
    QLineEdit* txtUltBoleto_ = nullptr;
    QWidget* picNBoleto_ = nullptr;
    QLineEdit* txtNBoleto_ = nullptr;
    QPushButton* cmdImprimir_ = nullptr;
    QPushButton* cmdImprimirBoletoSiguiente_ = nullptr;
    QToolButton* cmdImprimirResumen_ = nullptr;
    QPushButton* cmdPruebaAlineacion_ = nullptr;
    QPushButton* cmdVistaPrevia_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace praxi::ui
