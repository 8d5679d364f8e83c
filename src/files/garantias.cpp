#include "files/garantias.h"

#include <algorithm>

namespace praxi::ficheros {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// A text under construction: every line ends with CR LF.
class Lineas {
public:
    void operator()(const QString& linea = {}) {
        t_ += linea;
        t_ += QStringLiteral("\r\n");
    }
    QString Fin() { return std::move(t_); }

private:
    QString t_;
};

// The row's percentage with two decimals and the locale's decimal separator ("14,29").
QString Porcentaje(const TablaGarantias& t, int i, const QLocale& locale) {
    const int64_t c = t.CentesimasFila(i);
    return QString::number(c / 100) + locale.decimalPoint() + QString::number(c % 100).rightJustified(2, u'0');
}

bool FilaValida(const TablaGarantias& t, int i) {
    return i >= 0 && i <= t.si;
}

void ResumenTabla(Lineas& l, const ResultadoGarantias& r, const TablaGarantias& t, int nNumeros,
                  const QLocale& locale) {
    l(TituloSistema(r.sistema) + QStringLiteral(", ") + NombreTipo(t.si) + QStringLiteral(" (") +
      FormatoMiles(t.combinaciones, locale) + QStringLiteral(" combinaciones)"));
    l(QStringLiteral("Apuestas actuales: ") + FormatoMiles(r.apuestas, locale) + QStringLiteral(" (") +
      FormatoEuros(r.apuestas, locale) + QStringLiteral(")"));
    const int g = t.Garantia();
    if (g < 0) {
        l(QStringLiteral("Sin combinaciones que comparar"));
        return;
    }
    l(U("Garantía: ") + NombreFila(g) + QStringLiteral(" al 100 %"));
    for (int i = g + 1; i <= t.si; ++i)
        l(NombreFila(i) + QStringLiteral(": ") + Porcentaje(t, i, locale) + QStringLiteral(" %"));
    if (t.cotaInferior)
        l(U("Ningún sistema de apuestas sobre estos ") + QString::number(nNumeros) + U(" números puede garantizar ") +
          NombreFila(g) + QStringLiteral(" con menos de ") + FormatoMiles(*t.cotaInferior, locale) +
          QStringLiteral(" apuestas."));
}

void ResumenEn(Lineas& l, const ResultadoGarantias& r, int nNumeros, const QLocale& locale) {
    for (size_t k = 0; k < r.tablas.size(); ++k) {
        if (k > 0)
            l();
        ResumenTabla(l, r, r.tablas[k], nNumeros, locale);
    }
}

constexpr int kAnchoNombre = 12;
constexpr int kAnchoApuestas = 10;
constexpr int kAnchoPorcentaje = 13;

QString Cabecera(int k) {
    return QStringLiteral("de ") + QString::number(k).rightJustified(2, u'0');
}

// Every cell column is as wide as the longest cell text plus two blanks, so no cell is lost.
int AnchoCeldas(const TablaGarantias& t) {
    qsizetype ancho = Cabecera(0).size();
    for (int i = 0; i <= t.si; ++i)
        for (int j = 0; j <= i; ++j)
            ancho = std::max(ancho, TextoCelda(t, i, j).size());
    return static_cast<int>(ancho) + 2;
}

void TablaEn(Lineas& l, const TablaGarantias& t, const QLocale& locale) {
    const QString titulo = NombreTipo(t.si) + QStringLiteral(" - ") + FormatoMiles(t.combinaciones, locale) +
                           QStringLiteral(" combinaciones");
    l(titulo);
    l(QString(titulo.size(), u'-'));
    const int ancho = AnchoCeldas(t);
    const QString d = QStringLiteral("D");
    QString cabecera = Rellenar(QStringLiteral("Aciertos"), kAnchoNombre, QStringLiteral("I")) +
                       Rellenar(QStringLiteral("Apuestas"), kAnchoApuestas, d) +
                       Rellenar(QStringLiteral("Porcentajes"), kAnchoPorcentaje, d);
    for (int j = t.si; j >= 0; --j)
        cabecera += Rellenar(Cabecera(j), ancho, d);
    l(cabecera);
    for (int i = t.si; i >= 0; --i) {
        QString fila = Rellenar(NombreFila(i), kAnchoNombre, QStringLiteral("I")) +
                       Rellenar(TextoApuestasFila(t, i, locale), kAnchoApuestas, d) +
                       Rellenar(Porcentaje(t, i, locale) + QStringLiteral("%"), kAnchoPorcentaje, d);
        for (int j = t.si; j >= 0; --j)
            fila += Rellenar(TextoCelda(t, i, j), ancho, d);
        l(fila);
    }
}

} // namespace

QString Rellenar(const QString& texto, int ancho, const QString& lado) {
    if (texto.isEmpty() || texto.size() > ancho)
        return QString(std::max(ancho, 0), u' ');
    if (lado.compare(QStringLiteral("D"), Qt::CaseInsensitive) == 0)
        return texto.rightJustified(ancho, u' ');
    return texto.leftJustified(ancho, u' ');
}

QString TituloSistema(SistemaGarantias s) {
    switch (s) {
    case SistemaGarantias::Importado:
        return U("Garantías sobre el SISTEMA IMPORTADO");
    case SistemaGarantias::Condicionado:
        return U("Garantías sobre el SISTEMA CONDICIONADO");
    case SistemaGarantias::Total:
        break;
    }
    return U("Garantías sobre el SISTEMA TOTAL");
}

QString NombreTipo(int tipo) {
    if (tipo == kTipoTodas)
        return QStringLiteral("Todas");
    return QStringLiteral("si ") + QString::number(tipo) + QStringLiteral(" Aciertos");
}

QString NombreFila(int i) {
    return QString::number(i) + QStringLiteral(" Aciertos");
}

QString TextoApuestasFila(const TablaGarantias& t, int i, const QLocale& locale) {
    return FilaValida(t, i) ? FormatoMiles(t.ContadorFila[i], locale) : QString();
}

QString TextoPorcentajeFila(const TablaGarantias& t, int i, const QLocale& locale) {
    if (!FilaValida(t, i))
        return {};
    return Porcentaje(t, i, locale) + QStringLiteral("% ") + NombreFila(i);
}

QString TextoCelda(const TablaGarantias& t, int i, int j) {
    if (!FilaValida(t, i) || j < 0 || j > i || t.ContadorFila[i] == 0)
        return {};
    const Acumulado& a = t.AcumuladoCelda[i][j];
    if (a.minimo == a.maximo)
        return QString::number(a.minimo);
    return QString::number(a.minimo) + QLatin1Char('-') + QString::number(a.maximo);
}

QString TextoResumenGarantias(const ResultadoGarantias& r, int nNumeros, const QLocale& locale) {
    Lineas l;
    ResumenEn(l, r, nNumeros, locale);
    return l.Fin();
}

QString TextoInformeGarantias(const ResultadoGarantias& r, const QString& sistema, int nNumeros,
                              const QLocale& locale) {
    Lineas l;
    l(QStringLiteral("GARANTIAS Y PORCENTAJES"));
    l();
    l(QStringLiteral("Programa           : PRAXILANDOR ") + U(kVersionPrograma));
    l(QStringLiteral("Sistema            : ") + sistema);
    l(QStringLiteral("Apuestas actuales  : ") + FormatoMiles(r.apuestas, locale));
    l(QStringLiteral("Importe            : ") + FormatoEuros(r.apuestas, locale));
    for (const TablaGarantias& t : r.tablas) {
        l();
        TablaEn(l, t, locale);
    }
    l();
    l(QStringLiteral("RESUMEN"));
    l();
    ResumenEn(l, r, nNumeros, locale);
    return l.Fin();
}

} // namespace praxi::ficheros
