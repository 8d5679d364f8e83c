#include <QByteArrayView>
#include <cstring>
#include <string_view>

#include "files/base_xml_util.h"

namespace praxi::ficheros::xmlbase {

namespace {

bool Blanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One pass over the raw bytes that counts what the stream reader would pay for before it sees
// it: the reader compares each attribute of an element with all the earlier ones, so a single
// element with many attributes costs quadratic time inside one step of the reader.
class Explorador {
public:
    explicit Explorador(const QByteArray& texto) : p_(texto.constData()), fin_(p_ + texto.size()) {}

    int Explorar() {
        // A NUL byte is never part of a UTF-8 document; UTF-16 and UTF-32 text is full of them,
        // and its bytes could hide markup from this scan.
        if (std::memchr(p_, 0, static_cast<size_t>(fin_ - p_)))
            return kXmlMalFormado;
        while (p_ < fin_) {
            const char* menor = static_cast<const char*>(std::memchr(p_, '<', static_cast<size_t>(fin_ - p_)));
            const char* finTexto = menor ? menor : fin_;
            if (finTexto - p_ > kLargoMaximoTrozoXml)
                return kXmlDemasiadoComplejo;
            if (!menor)
                break;
            p_ = menor;
            const int codigo = Marcado();
            if (codigo != kXmlSinError)
                return codigo;
        }
        return kXmlSinError;
    }

private:
    bool Empieza(const char* s) const {
        const size_t n = std::strlen(s);
        return static_cast<size_t>(fin_ - p_) >= n && std::memcmp(p_, s, n) == 0;
    }

    // Skips a comment, CDATA section or processing instruction up to its closing text.
    int Hasta(size_t apertura, const char* cierre) {
        const QByteArrayView resto(p_ + apertura, fin_ - p_ - static_cast<qsizetype>(apertura));
        const qsizetype i = resto.indexOf(QByteArrayView(cierre));
        if (i < 0)
            return resto.size() > kLargoMaximoTrozoXml ? kXmlDemasiadoComplejo : kXmlIncompleto;
        if (i > kLargoMaximoTrozoXml)
            return kXmlDemasiadoComplejo;
        p_ += static_cast<qsizetype>(apertura) + i + static_cast<qsizetype>(std::strlen(cierre));
        return kXmlSinError;
    }

    int Marcado() {
        if (Empieza("<!--"))
            return Hasta(4, "-->");
        if (Empieza("<![CDATA["))
            return Hasta(9, "]]>");
        if (Empieza("<?"))
            return Hasta(2, "?>");
        if (Empieza("<!"))
            return kXmlConDTD;
        return Etiqueta();
    }

    // A start or end tag: attributes are counted by their "=" outside quotes, and names and
    // quoted values are bounded in length.
    int Etiqueta() {
        ++p_;
        char comilla = 0;
        const char* inicioValor = p_;
        const char* inicioNombre = nullptr; // the last name seen, the candidate for the next "="
        bool enNombre = false;
        int atributos = 0;
        for (; p_ < fin_; ++p_) {
            const char c = *p_;
            if (comilla) {
                if (c == comilla)
                    comilla = 0;
                else if (p_ - inicioValor > kLargoMaximoTrozoXml)
                    return kXmlDemasiadoComplejo;
                continue;
            }
            if (c == '>') {
                ++p_;
                return kXmlSinError;
            }
            const bool letra = !(Blanco(c) || c == '/' || c == '=' || c == '\'' || c == '"');
            if (c == '\'' || c == '"') {
                comilla = c;
                inicioValor = p_;
                inicioNombre = nullptr;
            } else if (c == '=') {
                if (++atributos > kAtributosPorElementoXml || ++atributosTotales_ > kAtributosMaximosXml)
                    return kXmlDemasiadoComplejo;
                if (inicioNombre && EsDeclaracion(inicioNombre) && ++espaciosNombres_ > kEspaciosNombresMaximosXml)
                    return kXmlDemasiadoComplejo;
            } else if (letra) {
                if (!enNombre)
                    inicioNombre = p_;
                if (p_ - inicioNombre >= kLargoMaximoTrozoXml) // a name of more than the limit
                    return kXmlDemasiadoComplejo;
            }
            enNombre = letra;
        }
        return kXmlIncompleto;
    }

    // "xmlns" or "xmlns:prefix" before an "=".
    bool EsDeclaracion(const char* nombre) const {
        constexpr std::string_view kXmlns = "xmlns";
        if (fin_ - nombre < static_cast<qsizetype>(kXmlns.size()) ||
            std::memcmp(nombre, kXmlns.data(), kXmlns.size()) != 0)
            return false;
        const char siguiente = nombre + kXmlns.size() < fin_ ? nombre[kXmlns.size()] : '\0';
        return siguiente == ':' || siguiente == '=' || Blanco(siguiente);
    }

    const char* p_;
    const char* fin_;
    int atributosTotales_ = 0;
    int espaciosNombres_ = 0;
};

} // namespace

Resultado ExplorarLimitesXml(const QByteArray& texto) {
    const int codigo = Explorador(texto).Explorar();
    return {codigo == kXmlSinError ? QString() : QString::number(codigo)};
}

} // namespace praxi::ficheros::xmlbase
