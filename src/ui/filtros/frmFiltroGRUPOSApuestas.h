#pragma once
// frmFiltroGRUPOSApuestas: the editor of GRUPOS DE APUESTAS. Four groups of up to 5,000 reference
// bets, each loaded from a text file or a group XML file, with a range of accepted hits per bet
// and bounds on how many reference bets a kept bet must hit. Loads and saves run on a worker
// thread; "&Volver" is the only way out and checks every group first.

#include <QDialog>
#include <memory>
#include <vector>

#include "core/calculo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

namespace praxi::ui {

// What the editor may touch: the filter's options and switch (part of the setup) and the
// reference bets of the four groups (an input of the calculation).
struct EdicionGruposApuestas {
    praxi::ParametrosFiltros& filtros;
    bool& activado;
    praxi::ApuestasDeGrupos& grupos;
};

class CajaFichero;
class ModeloApuestasGrupo;
class ModeloIndices;
class TrabajoSegundoPlano;

class frmFiltroGRUPOSApuestas : public QDialog {
    Q_OBJECT
public:
    explicit frmFiltroGRUPOSApuestas(const EdicionGruposApuestas& edicion, QWidget* padre = nullptr);
    ~frmFiltroGRUPOSApuestas() override;

    // A load or a save is running on the worker (the controls are locked meanwhile).
    bool TrabajoEnCurso() const;

signals:
    // The switch of the filter (chkFiltros(3) of the main window) must follow: it is already
    // set in the state.
    void InterruptorCambiado(bool activo);
    // A load or a save has ended and its messages have been shown.
    void TrabajoTerminado();

public slots:
    void reject() override; // Escape: presses "&Volver"

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // What the worker of a load hands back: the group read into fresh tables.
    struct GrupoLeido;

    // Construction.
    void Construir();
    QWidget* CrearBarraGrupo();
    QWidget* CrearPanelFichero();
    QWidget* CrearPanelLista();
    QWidget* CrearPanelLimites();
    QWidget* CrearPanelRangos();
    QWidget* CrearPanelXML();
    QToolButton* BotonImagen(const QString& nombre, const QString& icono, const QString& ayuda);
    void Conectar();

    // The group shown.
    int Grupo() const;
    void MostrarGrupo();
    void LimpiarGrupo();
    void MostrarLimites(int32_t minimo, int32_t maximo);
    void NormalizarLimites();
    void GuardarGrupoActual();
    void CambiarGrupo(int paso);
    void MostrarRangos(int n);
    void Activar(bool activo);

    // Flows.
    void CargarTexto();
    void TextoCargado(GrupoLeido r);
    void Modificar();
    void GuardarXML();
    void AbrirXML();
    void XMLLeido(GrupoLeido r);
    void Adoptar(const GrupoLeido& r);
    void Volver();
    QString ComprobarGrupos() const;

    // Long work.
    void Bloquear(bool bloquear);
    void Fallo(const QString& descripcion);

    EdicionGruposApuestas edicion_;
    TrabajoSegundoPlano* trabajo_ = nullptr;
    ModeloApuestasGrupo* modelo_ = nullptr;
    ModeloIndices* indices_ = nullptr;
    std::vector<QWidget*> bloqueados_; // controls a running job disabled
    bool saliendo_ = false;

    QPushButton* cmdMENOSBloque_ = nullptr;
    QLabel* lblNumeroGrupo_ = nullptr;
    QPushButton* cmdMASBloque_ = nullptr;
    CajaFichero* txtFichero_ = nullptr;
    QToolButton* cmdCargarColumnas_ = nullptr;
    QToolButton* cmdBorrarColumnas_ = nullptr;
    QListView* lstColumnas_ = nullptr;
    QLineEdit* txtAciertosMINIMO_ = nullptr;
    QLineEdit* txtAciertosMAXIMO_ = nullptr;
    QComboBox* cboI1_ = nullptr;
    QComboBox* cboI2_ = nullptr;
    QComboBox* cboAciertosMIN_ = nullptr;
    QComboBox* cboAciertosMAX_ = nullptr;
    QPushButton* cmdModificar_ = nullptr;
    QToolButton* cmdAbrirColumnasXML_ = nullptr;
    QToolButton* cmdGuardarColumnasXML_ = nullptr;
    QLabel* lblNota_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace praxi::ui
