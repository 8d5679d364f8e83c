#pragma once
// Qt writes every page of a PDF with its own copy of the same resource dictionary and an empty
// annotation array. In a document of a hundred thousand slips those copies weigh as much as the
// drawings; this device passes Qt's output on with equal resource dictionaries written once, the
// empty arrays left out and the cross-reference table rebuilt for the new offsets. What is drawn
// is untouched.

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <vector>

namespace praxi::impresion {

class PdfCompacto : public QIODevice {
public:
    explicit PdfCompacto(QIODevice& destino);

    // Writes what is left (the cross-reference table and the trailer); false when the output
    // refused some of it or Qt's document did not end as expected.
    bool Terminar();

protected:
    qint64 readData(char* /*datos*/, qint64 /*n*/) override { return -1; }
    qint64 writeData(const char* datos, qint64 n) override;

private:
    // The object or header line at the start of the pending bytes, if whole: its length.
    qsizetype Completo();
    void Procesar(QByteArray objeto);
    void ProcesarDeLaPagina(int numero, const QByteArray& objeto, const QByteArray& cuerpo);
    void SoltarPagina();
    void Emitir(int numero, const QByteArray& bytes);
    void Escribir(const QByteArray& bytes);
    bool EscribirTabla(const QByteArray& cola);

    QIODevice& destino_;
    QByteArray pendiente_;
    qsizetype buscado_ = 0; // bytes of `pendiente_` already searched for an object's end
    qsizetype flujo_ = -1;  // where the pending object's stream starts, once found
    bool enTabla_ = false;  // Qt's own table and trailer reached: kept until the end
    bool error_ = false;
    qint64 escritos_ = 0;
    std::vector<qint64> posiciones_;  // by object number; -1 when not written
    QHash<QByteArray, int> recursos_; // a resource dictionary's text and the object that holds it
    // A page object held until its resources and annotations are seen.
    QByteArray pagina_;
    int numeroPagina_ = 0;
    int recursosPagina_ = 0;
    int anotacionesPagina_ = 0;
};

} // namespace praxi::impresion
