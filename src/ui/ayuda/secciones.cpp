#include "ui/ayuda/secciones.h"

#include <QPdfBookmarkModel>
#include <QRegularExpression>
#include <QWidget>
#include <array>
#include <utility>

namespace praxi::ui {

namespace {

// The one table: each window's F1 lands on the heading with this title.
const std::array<std::pair<const char*, const char*>, 25> kSecciones{{
    {"frmPrincipal", "La ventana principal"},
    {"frmVentanaProceso", "La ventana de proceso"},
    {"frmFiltroDISTANCIAS", "Filtro de distancias"},
    {"frmFiltroPARESIMPARES", "Filtro de pares e impares"},
    {"frmFiltroSEGUIDOS", "Filtro de seguidos"},
    {"frmFiltroTERMINACIONES", "Filtro de terminaciones"},
    {"frmFiltroSUMAS", "Filtro de sumas"},
    {"frmFiltroGRUPOS", "Filtro de grupos de números"},
    {"frmFiltroPOSICIONES", "Filtro de posiciones"},
    {"frmFiltroGRURELACIONADOS", "Filtro de grupos relacionados"},
    {"frmFiltroGRUPOSApuestas", "Filtro de grupos de apuestas"},
    {"frmAciertos", "Aciertos de un grupo"},
    {"frmGarantiasTOTAL", "La tabla de garantías"},
    {"frmEscrutar", "Escrutinio de un sorteo"},
    {"frmAnalisis", "Análisis de frecuencias"},
    {"frmGeneradorApuestas", "Generador de apuestas"},
    {"frmSistemasPropios", "Sistemas propios"},
    {"frmHistorico", "Histórico de sorteos"},
    {"frmImprimir", "Imprimir boletos"},
    {"frmImprimirInforme", "Imprimir el informe"},
    {"frmGraficoAyudaReverso", "Calibrar los márgenes"},
    {"frmOpcionesGuardar", "Ficheros de apuestas"},
    {"frmComprobarVersion", "Comprobar la versión"},
    {"frmAcercaDe", "Acerca de"},
    {"frmAutor", "Acerca de"},
}};

int BuscarPagina(const QAbstractItemModel& m, const QModelIndex& padre, const QString& titulo) {
    const int titulos = static_cast<int>(QPdfBookmarkModel::Role::Title);
    const int paginas = static_cast<int>(QPdfBookmarkModel::Role::Page);
    for (int fila = 0; fila < m.rowCount(padre); ++fila) {
        const QModelIndex i = m.index(fila, 0, padre);
        if (TituloSinNumero(i.data(titulos).toString()).compare(titulo, Qt::CaseInsensitive) == 0)
            return i.data(paginas).toInt();
        if (const int pagina = BuscarPagina(m, i, titulo); pagina >= 0)
            return pagina;
    }
    return -1;
}

} // namespace

QString SeccionDeVentana(const QString& clase) {
    const QString nombre = clase.section(QStringLiteral("::"), -1);
    for (const auto& [ventana, seccion] : kSecciones)
        if (nombre == QLatin1String(ventana))
            return QString::fromUtf8(seccion);
    return {};
}

QString SeccionDe(const QWidget* ventana) {
    for (const QWidget* w = ventana; w != nullptr; w = w->parentWidget()) {
        QString seccion = SeccionDeVentana(QString::fromLatin1(w->metaObject()->className()));
        if (!seccion.isEmpty())
            return seccion;
    }
    return {};
}

QString TituloSinNumero(const QString& titulo) {
    static const QRegularExpression numero(QStringLiteral(R"(^\s*\d+(\.\d+)*\.?\s+)"));
    return QString(titulo).remove(numero).trimmed();
}

int PaginaDeMarcador(const QAbstractItemModel& marcadores, const QString& titulo) {
    const QString buscado = TituloSinNumero(titulo);
    return buscado.isEmpty() ? -1 : BuscarPagina(marcadores, {}, buscado);
}

} // namespace praxi::ui
