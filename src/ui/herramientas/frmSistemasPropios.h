#pragma once
// frmSistemasPropios, "SISTEMAS PROPIOS": a stored system (the bets of a bet file, the
// "Sistema Origen") transferred onto other numbers (the "Sistema Destino"). Every origin number
// is given one destination number, in ascending order or as the player chooses beside each
// destination number; the final bets take the one destination horse and are printed on slips,
// saved as a bet file or shown in the text editor.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/aleatorio.h"
#include "core/sistema_propio.h"
#include "files/config_impresion.h"
#include "files/exportar_ascii.h"
#include "files/importar_ascii.h"
#include "ui/widgets/dialogo_volver.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace praxi::ui {

class CajaFichero;
class PanelEspera;
class RejillaNumeros;
class TrabajoSegundoPlano;

class frmSistemasPropios : public DialogoSoloVolver {
    Q_OBJECT
public:
    // `opciones`: the save options shared by the program's save dialogs; `cfgImpresion`: the
    // print settings the slip window shows and saves.
    frmSistemasPropios(ficheros::OpcionesASCII& opciones, ficheros::ConfigImpresion& cfgImpresion,
                       QWidget* padre = nullptr);
    ~frmSistemasPropios() override;

    // "Ascii" once the file is chosen: the import on the background helper, then the
    // percentages, the several-horses question and the origin marks.
    void CargarOrigen(const QString& ruta);
    // The checks and the assignment shared by print, save and view; false (after its message)
    // when the final bets cannot be built.
    bool ConstruirFinales();
    // False when a selected destination number has its order box on the placeholder.
    bool chequearCOMBOS() const;

    bool Ocupado() const;
    int32_t ApuestasCargadas() const { return static_cast<int32_t>(ApuestasOrigen_.size()); }
    const std::vector<ApuestaConCaballo>& TablaSistemaPropio() const { return TablaSistemaPropio_; }

    // "Azar" draws from a fixed seed instead of the clock (tests).
    void FijarSemilla(uint64_t semilla) { semilla_ = semilla; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Construction (frmSistemasPropios.cpp).
    QWidget* CrearFila();
    QWidget* CrearOrigen();
    QWidget* CrearDestino();
    QWidget* CrearComandos();
    QWidget* Borde(int i, QToolButton* boton);
    void Conectar();
    void MostrarBorde(int i); // -1 hides the three

    // The origin system (frmSistemasPropios_origen.cpp).
    void AbrirOrigen();
    void OrigenLeido(const std::shared_ptr<ficheros::ResultadoImportacion>& r);
    void FalloOrigen(const QString& descripcion);
    void DescartarOrigen();
    void LimpiarOrigen();
    void Ocupar(bool ocupado);

    // The destination and the final bets (frmSistemasPropios_destino.cpp).
    void ActualizarDestino();
    void Azar();
    void CargarNumerosXML();
    void ElegirOrden();
    void ReiniciarOrden(const QString& marcador);
    void ComprobarDuplicado(int i);
    std::vector<uint8_t> NumerosOrigen() const;
    void Imprimir();
    void Guardar();
    void Ver();
    void GuardadoTerminado(const QString& error);

    ficheros::OpcionesASCII& opciones_;
    ficheros::ConfigImpresion& cfgImpresion_;
    TrabajoSegundoPlano* trabajo_ = nullptr;
    praxi::Generador generador_;
    std::optional<uint64_t> semilla_;

    std::vector<ApuestaConCaballo> ApuestasOrigen_;
    std::vector<ApuestaConCaballo> TablaSistemaPropio_;
    std::array<int32_t, kMaxNumero + 1> aparicionesNumero_{};
    MapaNumeros MapaNumeros_{};

    CajaFichero* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QLineEdit* txtApuCargadas_ = nullptr;
    RejillaNumeros* rejillaOrigen_ = nullptr;         // lblNumero
    RejillaNumeros* rejillaCaballosOrigen_ = nullptr; // lblNumeroCaballo
    QLabel* lblTitNumerosORIGEN_ = nullptr;
    QPlainTextEdit* txtPorcentajesNumeros_ = nullptr;
    RejillaNumeros* rejillaDestino_ = nullptr;         // lblNumeroFINAL
    RejillaNumeros* rejillaCaballosDestino_ = nullptr; // lblNumeroCaballoFINAL
    QLabel* lblTitNumerosDESTINO_ = nullptr;
    std::array<QComboBox*, kMaxNumero> cboOrden_{};
    QCheckBox* chkElegirOrden_ = nullptr;
    QToolButton* cmdCargarNumerosXML_ = nullptr;
    QComboBox* cboNumeros_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QToolButton* cmdGuardar_ = nullptr;
    QToolButton* cmdVer_ = nullptr;
    QToolButton* cmdImprimir_ = nullptr;
    std::array<QFrame*, 3> BordeApuestas_{};
    PanelEspera* picVentanaEspera_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace praxi::ui
