// frmImprimir: the commands. Every print goes to the printer chosen in cboNombreImpresora, or to a
// PDF file named in the save dialog when "Imprimir a PDF" is chosen.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>

#include "files/formato.h"
#include "print/pdf.h"
#include "print/resumen.h"
#include "ui/impresion/aviso_pdf.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/impresion/impresion_en_curso.h"
#include "ui/servicios/ajustes.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace praxi::ui {

namespace {

// Description|pattern pair for the save dialog.
const QString kFiltroPdf = QStringLiteral("Documento PDF (*.pdf)|*.pdf|");
// Above this many slips the window says how many before printing.
constexpr int32_t kBoletosSinAviso = 1000;
// The preview paints at most this many slips.
constexpr int32_t kBoletosVistaPrevia = 200;

// "boletos" becomes "boletos.pdf"; "B.PDF" is kept, as the test ignores case.
QString ConPdf(const QString& ruta) {
    return ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? ruta : ruta + QStringLiteral(".pdf");
}

} // namespace

// A snapshot of the form's options. apuestas points at the window's own vector, so a background
// job must point it at a copy, as ImprimirTramo does. Non-numeric margins read as 0, which is why
// callers run ValidarMargenes first.
impresion::TrabajoBoletos frmImprimir::Trabajo() const {
    impresion::TrabajoBoletos t;
    t.apuestas = &apuestas_;
    t.porBoleto = apuestasPorBoleto_;
    t.orientacion = cboOrientacion_->currentIndex();
    t.margenes = {txtAnchura_->text().toInt(), txtAltura_->text().toInt()};
    t.opciones.cabecera = chkCabeceraBoleto_->isChecked();
    t.opciones.marcas = chkCodigoBarras_->isChecked();
    t.opciones.caballo = chkImprimirCaballo_->isChecked();
    t.opciones.info = chkInfoCombi_->isChecked();
    t.opciones.nombreBase = txtNombreQuinielaBase_->text();
    t.opciones.web = Ajustes::DireccionWeb();
    return t;
}

// Writes ValidarMargen's result back into both fields, so every later toInt reads validated
// numbers.
void frmImprimir::ValidarMargenes() {
    txtAnchura_->setText(QString::number(impresion::ValidarMargen(txtAnchura_->text())));
    txtAltura_->setText(QString::number(impresion::ValidarMargen(txtAltura_->text())));
}

// Refuses while a job runs and when the PDF save dialog is cancelled; otherwise returns whether
// Lanzar started the job.
bool frmImprimir::Enviar(const QString& unidad, const QString& nombrePdf,
                         std::function<ficheros::Resultado(QPagedPaintDevice&, const impresion::Seguimiento&)> pintar) {
    if (impresion_->EnCurso())
        return false;
    QString ruta;
    if (cboNombreImpresora_->APdf()) {
        PeticionDialogo p;
        p.propietario = this;
        p.titulo = QStringLiteral("Imprimir a PDF");
        p.filtro = kFiltroPdf;
        p.indiceFiltro = 1;
        p.nombrePropuesto = nombrePdf;
        p.rutaFinal = &ConPdf;
        ruta = Dialogos::GuardarFichero(p);
        if (ruta.isEmpty())
            return false;
    }
    // Lanzar paints on the printer when one is given, and otherwise writes the PDF at ruta.
    return impresion_->Lanzar(unidad, std::move(pintar), cboNombreImpresora_->CrearImpresora(), ruta);
}

// A good slip job moves ultimoImpreso_ to its last slip; summary and alignment jobs leave
// ultimoPedido_ at 0 and do not move it. It is cleared after every outcome, so a failed job never
// counts.
void frmImprimir::AlTerminar(const ficheros::Resultado& r, const QString& rutaPdf) {
    if (r.Correcto()) {
        if (ultimoPedido_ > 0)
            ultimoImpreso_ = ultimoPedido_;
        if (!rutaPdf.isEmpty())
            avisoPdf_->Mostrar(rutaPdf);
    } else {
        Mensajes::Mostrar(this, TextoFalloImpresion(r, !rutaPdf.isEmpty()));
    }
    ultimoPedido_ = 0;
}

// The first bet of slip `primero` is (primero − 1) × porBoleto: slip 3 at 8 bets a slip starts at
// bet 16. The shared copy lives as long as the job's closure.
void frmImprimir::ImprimirTramo(int32_t primero, int32_t cuantos) {
    ValidarMargenes();
    impresion::TrabajoBoletos t = Trabajo();
    // The job paints on its own copy of the bets.
    auto apuestas = std::make_shared<const std::vector<impresion::ApuestaImpresa>>(apuestas_);
    t.apuestas = apuestas.get();
    const bool lanzado = Enviar(QStringLiteral("Boleto"), QStringLiteral("Boletos.pdf"),
                                [t, apuestas, primero, cuantos](QPagedPaintDevice& d, const impresion::Seguimiento& s) {
                                    // Widened to 64 bits before multiplying so a large slip number
                                    // cannot overflow.
                                    int64_t p = static_cast<int64_t>(primero - 1) * t.porBoleto;
                                    return impresion::ImprimirBoletos(d, t, p, cuantos, s);
                                });
    // Recorded only when the job started: primero 5 and cuantos 10 give 14.
    if (lanzado)
        ultimoPedido_ = primero + cuantos - 1;
}

void frmImprimir::Imprimir() {
    // 0 is all slips, 1 an interval, 2 a single slip.
    const int opcion = optImBoletos_[0]->isChecked() ? 0 : optImBoletos_[1]->isChecked() ? 1 : 2;
    const impresion::TramoBoletos tramo =
        impresion::ElegirBoletos(static_cast<impresion::Eleccion>(opcion), txtPriBoleto_->text(), txtUltBoleto_->text(),
                                 txtNBoleto_->text(), NumeroBoletos());
    // A job this long says how long it is before it starts.
    const QString cuantos =
        tramo.cuantos > kBoletosSinAviso
            ? QStringLiteral("\n\nSon %1 boletos, una página cada uno.").arg(ficheros::FormatoMiles(tramo.cuantos))
            : QString();
    // "All" always asks for confirmation, with the count added past 1000, and asks before the
    // range is checked.
    if (opcion == 0 && !Mensajes::Preguntar(this, QStringLiteral("¿ IMPRIMIR TODOS LOS BOLETOS ?") + cuantos))
        return;
    if (!tramo.error.isEmpty()) {
        Mensajes::Mostrar(this, tramo.error, Mensajes::Icono::Error);
        // An interval error focuses the first-slip field; any other option focuses the single-slip
        // field. An interval error whose text contains "COMPLETAR" leaves the text unselected.
        QLineEdit* foco = opcion == 1 ? txtPriBoleto_ : txtNBoleto_;
        foco->setFocus();
        if (!(opcion == 1 && tramo.error.contains(QStringLiteral("COMPLETAR"))))
            foco->selectAll();
        return;
    }
    // Interval and single-slip prints ask only when past 1000 slips.
    if (opcion != 0 && !cuantos.isEmpty() &&
        !Mensajes::Preguntar(this, QStringLiteral("¿ IMPRIMIR LOS BOLETOS ELEGIDOS ?") + cuantos))
        return;
    // With no paper type selected nothing is printed and nothing is said.
    if (cboTipoPapel_->currentIndex() < 0)
        return;
    // The choice is saved once the range is valid, even if the job is then refused or the PDF
    // dialog cancelled.
    Ajustes::Escribir(kClaveEleccionBoletos, opcion);
    ImprimirTramo(tramo.primero, tramo.cuantos);
}

// Goes on from the last slip printed, or else from the number in the field: an empty field with
// "7" in it prints 7, and after it succeeds the next press prints 8. Text that is not a number
// reads as 0 and gives slip 1.
void frmImprimir::ImprimirSiguiente() {
    const int32_t actual = ultimoImpreso_ > 0 ? ultimoImpreso_ : txtNBoleto_->text().toInt() - 1;
    const int32_t siguiente = std::max(actual, 0) + 1;
    if (siguiente > NumeroBoletos()) {
        Mensajes::Mostrar(
            this, QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y ") + QString::number(NumeroBoletos()),
            Mensajes::Icono::Error);
        return;
    }
    // The field shows the new number even if the job is not started.
    txtNBoleto_->setText(QString::number(siguiente));
    ImprimirTramo(siguiente, 1);
}

// The job works on its own copy of the summary text.
void frmImprimir::ImprimirResumen() {
    Enviar(QStringLiteral("Página"), QStringLiteral("Resumen.pdf"),
           [texto = resumen_](QPagedPaintDevice& d, const impresion::Seguimiento&) {
               return impresion::ImprimirResumen(d, texto);
           });
}

// Only orientation and margins are captured; the test page needs no bets.
void frmImprimir::PruebaAlineacion() {
    ValidarMargenes();
    const impresion::TrabajoBoletos t = Trabajo();
    Enviar(QStringLiteral("Página"), QStringLiteral("Alineacion.pdf"),
           [orientacion = t.orientacion, margenes = t.margenes](QPagedPaintDevice& d, const impresion::Seguimiento&) {
               return impresion::ImprimirPruebaAlineacion(d, orientacion, margenes);
           });
}

// The preview paints in this thread through QPrintPreviewDialog, without ImpresionEnCurso or its
// progress window.
void frmImprimir::VistaPrevia() {
    ValidarMargenes();
    const impresion::TramoBoletos tramo =
        impresion::ElegirBoletos(optImBoletos_[0]->isChecked()   ? impresion::Eleccion::Todos
                                 : optImBoletos_[1]->isChecked() ? impresion::Eleccion::Intervalo
                                                                 : impresion::Eleccion::Uno,
                                 txtPriBoleto_->text(), txtUltBoleto_->text(), txtNBoleto_->text(), NumeroBoletos());
    if (!tramo.error.isEmpty()) {
        Mensajes::Mostrar(this, tramo.error, Mensajes::Icono::Error);
        return;
    }
    // A preview needs no printer: without one it shows the pages of a PDF.
    std::unique_ptr<QPrinter> impresora = cboNombreImpresora_->CrearImpresora();
    if (!impresora) {
        // A high-resolution QPrinter set to PDF output stands in for the missing printer.
        impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impresora->setOutputFormat(QPrinter::PdfFormat);
    }
    QPrintPreviewDialog vista(impresora.get(), this);
    vista.setObjectName(QStringLiteral("frmVistaPrevia"));
    vista.setWindowTitle(QStringLiteral("Vista previa de los boletos"));
    impresion::TrabajoBoletos t = Trabajo();
    // Squares are drawn only in the preview.
    t.casillas = chkCasillas_->isChecked();
    // A preview of thousands of slips would paint them all at once: it shows the first ones.
    const int32_t cuantos = std::min(tramo.cuantos, kBoletosVistaPrevia);
    // Captures the locals by reference; they outlive the dialog, which exec runs modally below.
    // paintRequested can fire again, and each time paints from the same first slip.
    connect(&vista, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* destino) {
        int64_t p = static_cast<int64_t>(tramo.primero - 1) * t.porBoleto;
        const ficheros::Resultado r = impresion::ImprimirBoletos(*destino, t, p, cuantos);
        if (!r.Correcto())
            Mensajes::Mostrar(this, r.error, Mensajes::Icono::Error);
    });
    vista.exec();
}

// Does nothing while a job runs; otherwise saves the validated margins and the orientation into
// cfg_ before closing.
void frmImprimir::Volver() {
    if (impresion_->EnCurso())
        return;
    ValidarMargenes();
    cfg_.AlturaReverso = txtAltura_->text().toInt();
    cfg_.AnchuraReverso = txtAnchura_->text().toInt();
    cfg_.OrientacionReverso = cboOrientacion_->currentIndex();
    // A settings file that cannot be written is not worth a message.
    (void)ficheros::GuardarConfigImpresion(Shell::CarpetaPrograma(), cfg_);
    volviendo_ = true;
    accept();
}

} // namespace praxi::ui
