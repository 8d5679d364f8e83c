#include "cli/orden_garantias.h"

#include <optional>
#include <ostream>

#include "cli/calcular.h"
#include "cli/opciones.h"
#include "core/garantias.h"
#include "files/garantias.h"

namespace praxi::cli {

namespace {

struct OpcionesGarantias {
    SistemaGarantias sistema = SistemaGarantias::Total;
    std::optional<int> si;
    bool todas = false;
    std::optional<int> fila;
    std::vector<std::string> resto; // the options of the calculation
};

SistemaGarantias LeerSistema(const std::string& s) {
    if (s == "total")
        return SistemaGarantias::Total;
    if (s == "importado")
        return SistemaGarantias::Importado;
    if (s == "condicionado")
        return SistemaGarantias::Condicionado;
    throw ErrorUso("--sistema espera total, importado o condicionado: '" + s + "'");
}

// Takes out the options of this command; the rest are the calculation's.
OpcionesGarantias LeerOpciones(const std::vector<std::string>& args) {
    OpcionesGarantias g;
    for (Argumentos arg(args); arg.Siguiente();) {
        const std::string& a = arg.Opcion();
        if (a == "--sistema")
            g.sistema = LeerSistema(arg.Valor());
        else if (a == "--si")
            g.si = static_cast<int>(EnteroEn(arg.Valor(), a, 1, kNumerosPorApuesta));
        else if (a == "--todas")
            g.todas = arg.Bandera();
        else if (a == "--fila")
            g.fila = static_cast<int>(EnteroEn(arg.Valor(), a, 0, kNumerosPorApuesta));
        else if (a == "--separador" || a == "--guardar-base")
            throw ErrorUso("garantias no admite " + a + " (--salida escribe solo los números)");
        else
            g.resto.push_back(a);
    }
    if (g.si && g.todas)
        throw ErrorUso("--si y --todas no pueden ir juntas");
    if (g.sistema != SistemaGarantias::Total && (g.todas || g.si.value_or(kTipoSeis) != kTipoSeis))
        throw ErrorUso("los sistemas importado y condicionado solo admiten --si 6");
    return g;
}

int Tipo(const OpcionesGarantias& g) {
    return g.todas ? kTipoTodas : g.si.value_or(kTipoSeis);
}

void Comprobar(const OpcionesGarantias& g, const OpcionesCalcular& o) {
    if (g.fila.has_value() != !o.salida.empty())
        throw ErrorUso("--fila y --salida van juntas");
    if (g.fila && *g.fila > FilaSuperior(Tipo(g)))
        throw ErrorUso("--fila debe estar entre 0 y " + std::to_string(FilaSuperior(Tipo(g))));
    if (g.sistema == SistemaGarantias::Importado && o.importar.empty())
        throw ErrorUso("--sistema importado necesita --importar (sin fichero no hay sistema importado)");
}

// A percentage in hundredths as a JSON number: 1250 -> 12.5, 10000 -> 100.
std::string Porcentaje(int64_t centesimas) {
    std::string s = std::to_string(centesimas / 100);
    const int64_t resto = centesimas % 100;
    if (resto != 0)
        s += (resto % 10 == 0 ? "." + std::to_string(resto / 10) : (resto < 10 ? ".0" : ".") + std::to_string(resto));
    return s;
}

const char* NombreSistema(SistemaGarantias s) {
    switch (s) {
    case SistemaGarantias::Importado:
        return "importado";
    case SistemaGarantias::Condicionado:
        return "condicionado";
    case SistemaGarantias::Total:
        break;
    }
    return "total";
}

void JsonTabla(std::ostream& out, const TablaGarantias& t) {
    const int g = t.Garantia();
    out << "{\"si\": " << t.si << ", \"combinaciones\": " << t.combinaciones
        << ", \"garantia\": " << (g >= 0 ? std::to_string(g) : "null")
        << ", \"cota_inferior\": " << (t.cotaInferior ? std::to_string(*t.cotaInferior) : "null") << ", \"filas\": [";
    for (int i = t.si; i >= 0; --i) {
        out << (i < t.si ? ", " : "") << "{\"aciertos\": " << i << ", \"combinaciones\": " << t.ContadorFila[i]
            << ", \"porcentaje\": " << Porcentaje(t.CentesimasFila(i)) << ", \"celdas\": [";
        for (int j = i; j >= 0 && t.ContadorFila[i] > 0; --j) {
            const Acumulado& a = t.AcumuladoCelda[i][j];
            out << (j < i ? ", " : "") << "{\"de\": " << j << ", \"min\": " << a.minimo << ", \"max\": " << a.maximo
                << "}";
        }
        out << "]}";
    }
    out << "]}";
}

void Json(std::ostream& out, const ResultadoGarantias& r) {
    out << "{\"sistema\": \"" << NombreSistema(r.sistema) << "\", \"apuestas\": " << r.apuestas << ", \"tablas\": [";
    for (size_t k = 0; k < r.tablas.size(); ++k) {
        out << (k > 0 ? ", " : "");
        JsonTabla(out, r.tablas[k]);
    }
    out << "]}" << std::endl;
}

// The combinations of row I at --salida ("-": alone on standard output).
int EscribirFila(const OpcionesGarantias& g, const OpcionesCalcular& o, const EntradaGarantias& e,
                 const ResultadoGarantias& r, std::ostream& out, std::ostream& err) {
    const TablaGarantias& t = r.tablas.front(); // the table the window shows
    const std::vector<Combinacion> fila = CombinacionesDeFila(e, t, *g.fila);
    if (EsSalidaEstandar(o.salida)) {
        const QByteArray texto = ficheros::TextoFilaGarantias(fila, t.si, o.formato, std::nullopt);
        out.write(texto.constData(), texto.size());
        return kSalidaBien;
    }
    const QString error =
        ficheros::GuardarFilaGarantias(RutaFichero(o.salida, "--salida"), fila, t.si, o.formato, std::nullopt).error;
    if (!error.isEmpty()) {
        err << error.toStdString() << "\n";
        return kSalidaUso;
    }
    return kSalidaBien;
}

} // namespace

int Garantias(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Estado e;
    OpcionesGarantias g;
    OpcionesCalcular o;
    try {
        g = LeerOpciones(args);
        o = LeerOpcionesCalcular(g.resto);
        Comprobar(g, o);
        PrepararEstado(o, e, err);
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }
    const ResultadoCalculo calculo = EjecutarCalculo(o, e, err);
    if (!calculo.aviso.empty())
        err << calculo.aviso << "\n";
    if (calculo.fin == ResultadoCalculo::Fin::Rechazado || calculo.fin == ResultadoCalculo::Fin::SinCondicionadas ||
        calculo.fin == ResultadoCalculo::Fin::Error) {
        err << calculo.mensaje << "\n";
        return kSalidaRechazo;
    }
    if (calculo.reducidas <= 0) {
        err << "ERROR: No hay apuestas generadas\n";
        return kSalidaRechazo;
    }

    std::vector<Combinacion> condicionadas;
    EntradaGarantias entrada;
    entrada.apuestas = e.calculo->TablaReducidas;
    entrada.sistema = g.sistema;
    entrada.jugados = e.calculo->jugados;
    entrada.tipo = Tipo(g);
    if (g.sistema == SistemaGarantias::Importado)
        entrada.referencia = e.entradas.ApuestasImportadas;
    if (g.sistema == SistemaGarantias::Condicionado) {
        condicionadas = PosicionesANumeros(e.calculo->jugados, e.calculo->TablaCondicionadas);
        entrada.referencia = condicionadas;
    }
    const ResultadoGarantias r = CalcularGarantias(entrada);
    const int codigo = g.fila ? EscribirFila(g, o, entrada, r, out, err) : kSalidaBien;
    if (EsSalidaEstandar(o.salida))
        return codigo; // the row alone on standard output
    if (o.json)
        Json(out, r);
    else
        out << ficheros::TextoResumenGarantias(r, e.calculo->jugados.n).toStdString();
    return codigo;
}

} // namespace praxi::cli
