#include "files/informes.h"
#include "files/escritura.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "core/filtros.h"

namespace praxi::ficheros {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}
QString U(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QString N(int64_t n) {
    return QString::number(n);
}

// A report under construction: every line ends with CR LF.
class Texto {
public:
    void operator()(const QString& linea = {}) {
        t_ += linea;
        t_ += QStringLiteral("\r\n");
    }
    void Titulo(const char* titulo) {
        const QString t = U(titulo);
        (*this)(t);
        (*this)(QString(t.size(), QLatin1Char('-')));
    }
    QString Fin() { return std::move(t_); }

private:
    QString t_;
};

// The members desde..hasta for which `incluido` holds, written by `nombre`, separated by ",".
template <class Incluido, class Nombre> QString Lista(int desde, int hasta, Incluido incluido, Nombre nombre) {
    QStringList partes;
    for (int x = desde; x <= hasta; ++x) {
        if (incluido(x))
            partes << nombre(x);
    }
    return partes.join(QLatin1Char(','));
}
template <size_t M> QString Marcados(const std::array<uint8_t, M>& flags, int desde, int hasta) {
    return Lista(
        desde, hasta, [&](int x) { return flags[x] == 1; }, [](int x) { return N(x); });
}
template <size_t M> bool Alguno(const std::array<uint8_t, M>& flags, int desde, int hasta) {
    for (int x = desde; x <= hasta; ++x) {
        if (flags[x] == 1)
            return true;
    }
    return false;
}

// Eight lines of four columns (1-8, 9-16, 17-24, 25-31); three characters per number.
void Rejilla(Texto& t, const Seleccion& s) {
    for (int r = 0; r < 8; ++r) {
        QString linea;
        for (int n = r + 1; n <= kMaxNumero; n += 8)
            linea += s.NumeroMarcado[n] ? QLatin1Char(' ') + N(n).leftJustified(2) : QStringLiteral(" --");
        t(linea);
    }
}

void SeccionDistancias(Texto& t, const ParametrosFiltros& p) {
    static constexpr std::array<const char*, 6> kRotulos{
        "Distancia entre números 1 y 2(Mín-Máx): ", "Distancia entre números 2 y 3(Mín-Máx): ",
        "Distancia entre números 3 y 4(Mín-Máx): ", "Distancia entre números 4 y 5(Mín-Máx): ",
        "Distancia entre números 5 y 6(Mín-Máx): ", "Distancia general números del 1 al 6(Mín-Máx): "};
    t.Titulo("Filtro DISTANCIAS");
    for (size_t k = 0; k < kRotulos.size(); ++k)
        t(U(kRotulos[k]) + N(p.DistanciaMinima[k]) + QLatin1Char('-') + N(p.DistanciaMaxima[k]));
    t();
}

void SeccionGrupos(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro GRUPOS DE NUMEROS");
    for (int g = 1; g <= kMaxGrupos; ++g) {
        if (!Alguno(p.GruposAciertos[g], 0, 6))
            continue;
        t(QStringLiteral("Grupo ") + N(g));
        t(U("Números en el grupo: ") + Marcados(p.GruposNumeros[g], 1, kMaxNumero));
        t(U("Aciertos en el grupo: ") + Marcados(p.GruposAciertos[g], 0, 6));
        t();
    }
}

void SeccionGruposRelacionados(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro GRUPOS RELACIONADOS");
    for (int b = 1; b <= kBloquesRelacionados; ++b) {
        const int base = (b - 1) * 6;
        int conNumeros = 0;
        for (int k = 1; k <= 6; ++k)
            conNumeros += Alguno(p.SubgruposNumeros[base + k], 1, kMaxNumero) ? 1 : 0;
        if (conNumeros == 0)
            continue;
        t(QStringLiteral("GRUPO ") + N(b));
        // As many subgroups as hold numbers, taken from the first row of the block on.
        for (int k = 1; k <= conNumeros; ++k) {
            QString linea = U("Números en Subgrupo ") + N(base + k) + QStringLiteral(": ");
            for (int n = 1; n <= kMaxNumero; ++n) {
                if (p.SubgruposNumeros[base + k][n] == 1)
                    linea += N(n) + QLatin1Char(' ');
            }
            t(linea);
        }
        for (int k = 1; k <= 6; ++k) {
            if (Alguno(p.CondicionesAciertos[base + k], 0, 6))
                t(U("Aciertos en algún Subgrupo: ") + Marcados(p.CondicionesAciertos[base + k], 0, 6));
        }
    }
    t();
}

void SeccionGruposApuestas(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro GRUPOS DE APUESTAS");
    bool alguno = false;
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        const QString nombre = U(p.NombreFicheroGrupo[g]).trimmed();
        if (nombre.isEmpty())
            continue;
        if (alguno)
            t();
        alguno = true;
        t(QStringLiteral("GRUPO ") + N(g));
        t(QStringLiteral("Fichero cargado : ") + nombre);
        t(U("Nº de Apuestas  : ") + N(p.NumeroApuestasGrupo[g]));
        t(U("Aciertos Mínimo : ") + N(p.AciertosMinimoGrupo[g]));
        t(U("Aciertos Máximo : ") + N(p.AciertosMaximoGrupo[g]));
    }
    if (alguno)
        t();
}

void SeccionParesImpares(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro PARES E IMPARES");
    t(U("Números jugados (Pares-Impares): ") + Lista(
                                                   0, 6, [&](int e) { return p.ParesActivos[e] == 1; },
                                                   [](int e) { return N(e) + QLatin1Char('-') + N(6 - e); }));
    t();
}

template <size_t M> QString Figuras(const std::array<uint8_t, M>& flags, const std::string_view* etiquetas) {
    return Lista(
        1, static_cast<int>(M) - 1, [&](int f) { return flags[f] == 1; }, [&](int f) { return U(etiquetas[f]); });
}

void SeccionSeguidos(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro SEGUIDOS");
    t(U("Números Seguidos: ") + Marcados(p.NumerosSeguidos, 1, 6));
    t(U("Figuras jugadas: ") + Figuras(p.FigurasSeguidos, kFigurasSeguidos.data()));
    t();
}

void SeccionSumas(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro SUMAS");
    for (int j = 1; j <= 6; ++j)
        t(QStringLiteral("Intervalo ") + N(j) + U("(Suma Mín-Máx): ") + N(p.SumaMinima[j]) + QLatin1Char('-') +
          N(p.SumaMaxima[j]));
    t();
}

void SeccionTerminaciones(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro TERMINACIONES");
    for (int d = 0; d <= 9; ++d)
        t(QStringLiteral("Terminados en ") + N(d) + QStringLiteral(": ") + Marcados(p.TerminadosEn[d], 0, 6));
    t(U("Figuras jugadas: ") + Figuras(p.FigurasTerminaciones, kFigurasTerminaciones.data()));
    t(QStringLiteral("Suma de Terminaciones: ") + N(p.SumaTerminacionesMinimo) + QLatin1Char('-') +
      N(p.SumaTerminacionesMaximo));
    t();
}

void SeccionPosiciones(Texto& t, const ParametrosFiltros& p) {
    t.Titulo("Filtro POSICIONES");
    t(U("Números seleccionados en cada bola:"));
    for (int pos = 1; pos <= 6; ++pos) {
        const QString lista = Marcados(p.NumerosPosicion[pos], 1, kMaxNumero);
        t(QStringLiteral("BOLA ") + N(pos) + QStringLiteral(": ") + (lista.isEmpty() ? QStringLiteral("-") : lista));
    }
    t();
}

void SeccionFiltro(Texto& t, int i, const ParametrosFiltros& p) {
    using Seccion = void (*)(Texto&, const ParametrosFiltros&);
    static constexpr std::array<Seccion, kNumFiltros> kSecciones{
        SeccionDistancias, SeccionGrupos, SeccionGruposRelacionados, SeccionGruposApuestas, SeccionParesImpares,
        SeccionSeguidos,   SeccionSumas,  SeccionTerminaciones,      SeccionPosiciones};
    kSecciones[i](t, p);
}

int CaballoMasBajo(const Seleccion& s) {
    for (int h = 1; h <= kMaxCaballo; ++h) {
        if (s.CaballoMarcado[h])
            return h;
    }
    return 0;
}

} // namespace

QString TextoResumen(const DatosInforme& d, const QLocale& locale) {
    Texto t;
    t(QStringLiteral("RESUMEN"));
    t();
    t(QStringLiteral("Programa           : PRAXILANDOR ") + U(kVersionPrograma));
    if (!d.web.isEmpty())
        t(QStringLiteral("Web                : ") + d.web);
    t(U("Nombre combinación : ") + d.nombreBase);
    const int64_t apuestas = d.nApuestasImportadas > 0 || d.reducidas > 0 ? d.reducidas : d.condicionadas;
    t(U("Nº de Apuestas     : ") + FormatoMiles(apuestas, locale));
    t(QStringLiteral("Importe            : ") + FormatoEuros(apuestas, locale));
    t();
    t(QStringLiteral("COMBINACION"));
    t();
    t(QStringLiteral("NUMEROS:"));
    t();
    const Seleccion& s = d.cfg.seleccion;
    Rejilla(t, s);
    t();
    const int caballo = CaballoMasBajo(s);
    t(U("Nº CABALLO: ") + (caballo > 0 ? N(caballo) : QString()));
    t();
    if (d.desdeFichero) {
        t(QStringLiteral("Base desde Fichero : ") + d.rutaFicheroASCII);
        t();
    }
    bool hayFiltros = false;
    for (const bool activo : d.cfg.chkFiltros)
        hayFiltros = hayFiltros || activo;
    if (hayFiltros) {
        t(QStringLiteral("FILTROS"));
        t();
        for (int i = 0; i < kNumFiltros; ++i) {
            if (d.cfg.chkFiltros[i])
                SeccionFiltro(t, i, d.cfg.filtros);
        }
    }
    return t.Fin();
}

QString TextoInformeEliminadas(const DatosInforme& d, const QLocale& locale) {
    int64_t eliminadas = 0;
    for (const int32_t e : d.EliminadasFiltro)
        eliminadas += e;
    Texto t;
    t(QStringLiteral("TOTAL Apuestas Iniciales: ") + FormatoMiles(d.nApuestas, locale));
    t(QStringLiteral("TOTAL Apuestas Eliminadas: ") + FormatoMiles(eliminadas, locale));
    t(QStringLiteral("TOTAL Apuestas Condicionadas: ") + FormatoMiles(d.condicionadas, locale));
    t(U("TOTAL Apuestas en Reducción: ") + FormatoMiles(d.reducidas, locale));
    t();
    t(QStringLiteral("Eliminadas por cada Filtro Activo:"));
    for (int i = 0; i < kNumFiltros; ++i) {
        if (d.cfg.chkFiltros[i])
            t(U(kNombresFiltros[i].informe) + FormatoMiles(d.EliminadasFiltro[i], locale));
    }
    return t.Fin();
}

QByteArray TextoApuestas(const QString& nombreBase, const std::vector<Combinacion>& apuestas, int caballo,
                         const QLocale& locale) {
    const auto n = static_cast<int64_t>(apuestas.size());
    const bool conCaballo = caballo >= 1 && caballo <= kMaxCaballo;
    Texto t;
    t(QStringLiteral("APUESTAS"));
    t();
    t(U("Nombre combinación : ") + nombreBase);
    t(U("Nº de Apuestas     : ") + FormatoMiles(n, locale));
    t(QStringLiteral("Importe            : ") + FormatoEuros(n, locale));
    t(U("Nº CABALLO         : ") + (conCaballo ? N(caballo) : QString()));
    t();
    // The bet lines are plain ASCII: formatted by hand into one buffer.
    const int ancho = static_cast<int>(N(n).size()) + 4;
    const int largo = ancho + 3 + 17 + (conCaballo ? 5 : 0) + 2;
    QByteArray cuerpo(static_cast<qsizetype>(n) * largo, Qt::Uninitialized);
    char* d = cuerpo.data();
    for (int64_t i = 0; i < n; ++i) {
        char* numero = d + ancho;
        for (int64_t v = i + 1; v > 0; v /= 10)
            *--numero = static_cast<char>('0' + v % 10);
        std::fill(d, numero, ' ');
        d += ancho;
        *d++ = ':';
        *d++ = ' ';
        for (int j = 0; j < kNumerosPorApuesta; ++j) {
            *d++ = ' ';
            *d++ = static_cast<char>('0' + apuestas[i][j] / 10 % 10);
            *d++ = static_cast<char>('0' + apuestas[i][j] % 10);
        }
        if (conCaballo) {
            for (const char c :
                 {' ', '-', ' ', static_cast<char>('0' + caballo / 10), static_cast<char>('0' + caballo % 10)})
                *d++ = c;
        }
        *d++ = '\r';
        *d++ = '\n';
    }
    cuerpo.prepend(t.Fin().toUtf8());
    return cuerpo;
}

QString MensajeErrorInforme(const QString& descripcion) {
    return QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (") + descripcion + QStringLiteral(")");
}

Resultado EscribirInforme(const QString& carpeta, const QString& nombre, const QString& texto) {
    return EscribirInforme(carpeta, nombre, texto.toUtf8());
}

Resultado EscribirInforme(const QString& carpeta, const QString& nombre, const QByteArray& datos) {
    const Resultado r = EscribirFichero(QDir(carpeta).filePath(nombre), datos);
    return {r.Correcto() ? QString() : MensajeErrorInforme(r.error)};
}

} // namespace praxi::ficheros
