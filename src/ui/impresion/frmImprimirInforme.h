#pragma once
// frmImprimirInforme, "Imprimir informe de apuestas": the paged report of the bets with a page preview,
// the header and footer edited in place, a logo picture, and printing to a printer or to PDF.

#include <QDialog>
#include <vector>

#include "print/informe.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace praxi::ui {

class AvisoPdf;
class ImpresionEnCurso;
class SelectorImpresora;
class VistaPagina;

class frmImprimirInforme : public QDialog {
    Q_OBJECT
public:
    // `apuestas`: the publicApuestasMostrar bets.
    explicit frmImprimirInforme(std::vector<impresion::ApuestaImpresa> apuestas, QWidget* padre = nullptr);

    int32_t Pagina() const { return pagina_; }
    const impresion::PaginaEditable& Edicion() const { return edicion_; }
    // Shows page p (1..P) in the preview.
    void MostrarPaginaInforme(int32_t p);
    // In-place editing: a click on the header ("lblCabecera") or the footer ("lblPie").
    void Editar(const QString& etiqueta);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void TerminarEdicion();
    void AbrirImagen();
    void QuitarImagen();
    void Imprimir();
    void AlTerminar(const ficheros::Resultado& r, const QString& rutaPdf);
    QString& Texto(const QString& etiqueta);

    std::vector<impresion::ApuestaImpresa> apuestas_;
    impresion::PaginaEditable edicion_;
    int32_t pagina_ = 1;

    VistaPagina* picPagina_ = nullptr;
    QPlainTextEdit* txtEdicion_ = nullptr;
    QToolButton* cmdPaginaAnterior_ = nullptr;
    QToolButton* cmdPaginaSiguiente_ = nullptr;
    QLabel* lblPaginas_ = nullptr;
    SelectorImpresora* cboNombreImpresora_ = nullptr;
    ImpresionEnCurso* impresion_ = nullptr;
    AvisoPdf* avisoPdf_ = nullptr;
    QLineEdit* txtImagen_ = nullptr;
    QPushButton* cmdAbrirImagen_ = nullptr;
    QToolButton* cmdIniImagen_ = nullptr;
    QPushButton* cmdImprimir_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace praxi::ui
