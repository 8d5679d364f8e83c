// Printing through a real print queue: the slips and the report go through QPrinter, the CUPS
// client library, a scheduler and its filters to a cups-pdf queue, as a player's printer gets them,
// and the PDF the queue writes is read back.
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>
#include <memory>

#include "ayuda_impresion.h"
#include "cola_cups.h"
#include "print/boletos.h"
#include "print/informe.h"

using namespace praxi::impresion;

namespace {

// One scheduler for the whole program: the CUPS client library keeps the first server it talks to.
class ColaReal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prueba::Aplicacion();
        cola_ = std::make_unique<prueba::ColaCups>();
        falta_ = cola_->Arrancar();
    }
    static void TearDownTestSuite() { cola_.reset(); }

    void SetUp() override {
        if (!falta_.isEmpty())
            GTEST_SKIP() << "No CUPS queue of the test's own: " << falta_.toStdString();
    }

    // The printer as the printing windows make it from the chosen name.
    static std::unique_ptr<QPrinter> Impresora() {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromLatin1(prueba::ColaCups::kCola));
        EXPECT_FALSE(info.isNull()) << "Qt does not list the queue";
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

    // The PDF the queue wrote for the job just printed. Empty when the queue ended the job
    // without one (its backend refused): `motivo` then says why, and the test is skipped.
    QString Pdf(QString& motivo) {
        QString pdf = cola_->EsperarPdf(motivo);
        EXPECT_TRUE(cola_->HuboTrabajo()) << "no job reached the queue";
        return pdf;
    }

    static inline std::unique_ptr<prueba::ColaCups> cola_;
    static inline QString falta_;
};

// Two slips of one bet each, at the window's margins from the printable area: two pages, and the
// second bet's crosses where the layout puts them on the paper.
TEST_F(ColaReal, BoletosConSusCruces) {
    const std::vector<ApuestaImpresa> apuestas{{{1, 2, 3, 4, 5, 6}, 12}, {{7, 8, 9, 10, 11, 31}, 1}};
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    t.porBoleto = 1;
    t.margenes = {1500, 700};
    const auto impresora = Impresora();
    ASSERT_TRUE(impresora->isValid());
    // Where the device's origin lies on the paper, in twips.
    const QPoint area = (impresora->pageLayout().paintRect(QPageLayout::Point).topLeft() * 20).toPoint();
    int64_t p = 0;
    const praxi::ficheros::Resultado r = ImprimirBoletos(*impresora, t, p, 2);
    ASSERT_TRUE(r.Correcto()) << r.error.toStdString();
    QString motivo;
    const QString pdf = Pdf(motivo);
    if (pdf.isEmpty())
        GTEST_SKIP() << "The queue wrote no PDF: " << motivo.toStdString();
    EXPECT_EQ(prueba::PaginasPdf(pdf), 2);
    constexpr int kPpp = 150;
    const QImage pag2 = prueba::PaginaPdf(pdf, 2, kPpp);
    ASSERT_FALSE(pag2.isNull());
    EXPECT_EQ(prueba::FallosBoleto(pag2, apuestas[1], area + t.margenes, kPpp), "");
}

// The report of 121 bets: 21 slip boxes on two pages, the second numbered as such.
TEST_F(ColaReal, InformeConSusPaginas) {
    const std::vector<ApuestaImpresa> apuestas = prueba::Apuestas(121);
    const auto impresora = Impresora();
    ASSERT_TRUE(impresora->isValid());
    const praxi::ficheros::Resultado r = ImprimirInforme(*impresora, apuestas, {});
    ASSERT_TRUE(r.Correcto()) << r.error.toStdString();
    QString motivo;
    const QString pdf = Pdf(motivo);
    if (pdf.isEmpty())
        GTEST_SKIP() << "The queue wrote no PDF: " << motivo.toStdString();
    EXPECT_EQ(prueba::PaginasPdf(pdf), 2);
    const QImage pag2 = prueba::PaginaPdf(pdf, 2, 50);
    ASSERT_FALSE(pag2.isNull());
    EXPECT_FALSE(prueba::Dibujado(pag2).isNull()) << "the second page is blank";
}

} // namespace
