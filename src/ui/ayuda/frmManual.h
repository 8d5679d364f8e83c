#pragma once
// frmManual, "Manual de PRAXILANDOR": the manual inside the program, with its contents, pages,
// zoom and search; the desktop's PDF viewer stays one button away. Not modal, so it can stay
// open beside the window it explains.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QModelIndex;
class QPdfBookmarkModel;
class QPdfDocument;
class QPdfSearchModel;
class QPdfView;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace praxi::ui {

class frmManual : public QDialog {
    Q_OBJECT
public:
    explicit frmManual(QWidget* padre = nullptr);
    ~frmManual() override;
    frmManual(const frmManual&) = delete;
    frmManual& operator=(const frmManual&) = delete;

    // Loads the PDF at `ruta`; empty on success, else the message that says what is wrong with it.
    QString Cargar(const QString& ruta);

    // Shows the section titled `titulo` (its number and case aside); an unknown or empty title
    // shows the first page.
    void IrASeccion(const QString& titulo);
    void IrAPagina(int pagina); // 0-based, clamped to the document

    int PaginaActual() const;
    int Paginas() const;
    // The search's hits so far (the search runs page by page in the background) and the one shown.
    int Resultados() const;
    int ResultadoActual() const { return resultado_; }

    // Search: a new text starts over; the same text goes to the next hit, or the previous.
    void Buscar(bool haciaAtras = false);

private:
    QWidget* CrearBarra();
    QWidget* CrearBusqueda();
    void Conectar();
    void Zoom(double factor);
    void MostrarResultado(int indice);
    void ActualizarPagina(int pagina);
    void ActualizarResultados();
    void IrAMarcador(const QModelIndex& indice);

    QString ruta_;
    QPdfDocument* documento_ = nullptr;
    QPdfBookmarkModel* marcadores_ = nullptr;
    QPdfSearchModel* busqueda_ = nullptr;
    QPdfView* vista_ = nullptr;
    QTreeView* arbol_ = nullptr;
    QSpinBox* txtPagina_ = nullptr;
    QLabel* lblPaginas_ = nullptr;
    QPushButton* cmdAnterior_ = nullptr;
    QPushButton* cmdSiguiente_ = nullptr;
    QPushButton* cmdAlejar_ = nullptr;
    QPushButton* cmdAcercar_ = nullptr;
    QPushButton* cmdAjustarAncho_ = nullptr;
    QPushButton* cmdPaginaEntera_ = nullptr;
    QLineEdit* txtBuscar_ = nullptr;
    QPushButton* cmdBuscarAnterior_ = nullptr;
    QPushButton* cmdBuscarSiguiente_ = nullptr;
    QLabel* lblResultados_ = nullptr;
    QPushButton* cmdVisor_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QString buscado_;
    int resultado_ = -1;
    bool esperandoResultado_ = false;
};

} // namespace praxi::ui
