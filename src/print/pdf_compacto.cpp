#include "print/pdf_compacto.h"

#include <QByteArrayView>
#include <QRegularExpression>

namespace praxi::impresion {

namespace {

// Never more different dictionaries than this are remembered (a report with many logos).
constexpr qsizetype kMaxRecursos = 256;

const QByteArray kFinObjeto = QByteArrayLiteral("endobj\n");
const QByteArray kFinFlujo = QByteArrayLiteral("\nendstream\nendobj\n");

// "N 0 obj\n" at the start of `b`: N, or -1.
int NumeroObjeto(QByteArrayView b, qsizetype& cabecera) {
    qsizetype i = 0;
    int n = 0;
    while (i < b.size() && b[i] >= '0' && b[i] <= '9' && n < 100000000)
        n = n * 10 + (b[i++] - '0');
    if (i == 0 || !b.sliced(i).startsWith(" 0 obj\n"))
        return -1;
    cabecera = i + 7;
    return n;
}

// The object number of "/Clave N 0 R" in a dictionary, or 0.
int Referencia(const QByteArray& objeto, const char* clave) {
    const qsizetype i = objeto.indexOf(clave);
    if (i < 0)
        return 0;
    bool ok = false;
    const qsizetype j = i + qstrlen(clave);
    const qsizetype fin = objeto.indexOf(' ', j);
    const int n = objeto.mid(j, fin - j).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

PdfCompacto::PdfCompacto(QIODevice& destino) : destino_(destino) {
    open(QIODevice::WriteOnly);
}

qint64 PdfCompacto::writeData(const char* datos, qint64 n) {
    pendiente_.append(datos, n);
    if (enTabla_)
        return n;
    for (qsizetype largo = Completo(); largo > 0 && !enTabla_; largo = Completo()) {
        Procesar(pendiente_.left(largo));
        pendiente_.remove(0, largo);
        buscado_ = 0;
        flujo_ = -1;
    }
    enTabla_ = pendiente_.startsWith("xref");
    return error_ ? -1 : n;
}

qsizetype PdfCompacto::Completo() {
    if (pendiente_.isEmpty())
        return 0;
    if (pendiente_.startsWith('%')) {
        const qsizetype fin = pendiente_.indexOf('\n');
        return fin < 0 ? 0 : fin + 1;
    }
    if (pendiente_.startsWith("xref"))
        return 0;
    // Only the bytes come since the last call are searched: Qt writes a long object (the list
    // of every page) in many small pieces.
    const qsizetype desde = std::max<qsizetype>(0, buscado_ - kFinFlujo.size());
    buscado_ = pendiente_.size();
    if (flujo_ < 0) {
        const qsizetype objeto = pendiente_.indexOf(kFinObjeto, desde);
        const qsizetype flujo = pendiente_.indexOf("stream\n", desde);
        if (flujo < 0 || (objeto >= 0 && objeto < flujo))
            return objeto < 0 ? 0 : objeto + kFinObjeto.size();
        flujo_ = flujo;
    }
    const qsizetype fin = pendiente_.indexOf(kFinFlujo, std::max(flujo_, desde));
    return fin < 0 ? 0 : fin + kFinFlujo.size();
}

void PdfCompacto::Procesar(QByteArray objeto) {
    qsizetype cabecera = 0;
    const int numero = NumeroObjeto(objeto, cabecera);
    if (numero < 0) {
        SoltarPagina();
        Escribir(objeto);
        return;
    }
    const QByteArray cuerpo = objeto.mid(cabecera);
    if (!pagina_.isEmpty() && (numero == recursosPagina_ || numero == anotacionesPagina_)) {
        ProcesarDeLaPagina(numero, objeto, cuerpo);
        return;
    }
    SoltarPagina();
    if (cuerpo.startsWith("<<\n/Type /Page\n")) {
        pagina_ = std::move(objeto);
        numeroPagina_ = numero;
        recursosPagina_ = Referencia(pagina_, "/Resources ");
        anotacionesPagina_ = Referencia(pagina_, "/Annots ");
        return;
    }
    Emitir(numero, objeto);
}

void PdfCompacto::ProcesarDeLaPagina(int numero, const QByteArray& objeto, const QByteArray& cuerpo) {
    if (numero == anotacionesPagina_) {
        anotacionesPagina_ = 0;
        if (cuerpo == "[ ]\nendobj\n") {
            pagina_.replace("/Annots " + QByteArray::number(numero) + " 0 R\n", QByteArray());
            return;
        }
        Emitir(numero, objeto);
        return;
    }
    recursosPagina_ = 0;
    if (const auto it = recursos_.constFind(cuerpo); it != recursos_.constEnd()) {
        pagina_.replace("/Resources " + QByteArray::number(numero) + " 0 R",
                        "/Resources " + QByteArray::number(*it) + " 0 R");
        return;
    }
    if (recursos_.size() < kMaxRecursos)
        recursos_.insert(cuerpo, numero);
    Emitir(numero, objeto);
}

void PdfCompacto::SoltarPagina() {
    if (pagina_.isEmpty())
        return;
    Emitir(numeroPagina_, pagina_);
    pagina_.clear();
}

void PdfCompacto::Emitir(int numero, const QByteArray& bytes) {
    if (static_cast<size_t>(numero) >= posiciones_.size())
        posiciones_.resize(static_cast<size_t>(numero) + 1, -1);
    posiciones_[static_cast<size_t>(numero)] = escritos_;
    Escribir(bytes);
}

void PdfCompacto::Escribir(const QByteArray& bytes) {
    if (destino_.write(bytes) != bytes.size())
        error_ = true;
    escritos_ += bytes.size();
}

bool PdfCompacto::Terminar() {
    SoltarPagina();
    if (!enTabla_ && !pendiente_.startsWith("xref"))
        return false;
    return EscribirTabla(pendiente_) && !error_;
}

// Qt's table is replaced by one with the offsets written here; the objects left out are marked
// free (in a chain from object 0, as readers expect). The trailer is kept as Qt wrote it.
bool PdfCompacto::EscribirTabla(const QByteArray& cola) {
    const qsizetype trailer = cola.indexOf("trailer\n");
    const qsizetype inicio = cola.indexOf("startxref");
    static const QRegularExpression tamano(QStringLiteral("/Size (\\d+)"));
    const auto m = tamano.match(QString::fromLatin1(cola.mid(trailer, inicio - trailer)));
    if (trailer < 0 || inicio < 0 || !m.hasMatch())
        return false;
    const auto objetos = static_cast<size_t>(m.captured(1).toInt());
    posiciones_.resize(std::max(objetos, posiciones_.size()), -1);
    const qint64 tabla = escritos_;
    QByteArray t = "xref\n0 " + QByteArray::number(static_cast<qulonglong>(posiciones_.size())) + '\n';
    t.reserve(t.size() + static_cast<qsizetype>(posiciones_.size()) * 20);
    const auto siguienteLibre = [&](size_t desde) {
        for (size_t i = desde; i < posiciones_.size(); ++i)
            if (posiciones_[i] < 0)
                return i;
        return size_t{0};
    };
    for (size_t i = 0; i < posiciones_.size(); ++i) {
        if (i > 0 && posiciones_[i] >= 0)
            t += QByteArray::number(posiciones_[i]).rightJustified(10, '0') + " 00000 n \n";
        else
            t += QByteArray::number(static_cast<qulonglong>(siguienteLibre(i + 1))).rightJustified(10, '0') +
                 (i == 0 ? " 65535 f \n" : " 00001 f \n");
    }
    Escribir(t);
    Escribir(cola.mid(trailer, inicio - trailer));
    Escribir("startxref\n" + QByteArray::number(tabla) + "\n%%EOF\n");
    return true;
}

} // namespace praxi::impresion
