// Every evaluator against a plain recount that follows the rule word by word, on random
// selections, random parameters (odd ones included) and bets already removed by earlier filters.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "filtros_prueba.h"

using namespace praxi;
using prueba::Mesa;

namespace {

// ---- The plain recount -------------------------------------------------------------------

// The common frame: skip removed bets, mark and count the failing ones.
int32_t Pasada(Mesa& m, const std::function<bool(const Combinacion&)>& falla) {
    // Only bets not yet removed are looked at, and only the ones this pass marks are counted. Bets
    // removed earlier keep their mark and add nothing, so the return value is the number of bets
    // newly removed.
    int32_t cuenta = 0;
    for (size_t i = 0; i < m.TablaApuestas.size(); ++i) {
        if (m.ApuestaEliminada[i] != 0)
            continue;
        if (falla(m.Numeros(i))) {
            m.ApuestaEliminada[i] = 1;
            ++cuenta;
        }
    }
    return cuenta;
}

// The figure of a list of part sizes, looked up by its name in the program's table.
template <size_t N> int Figura(std::vector<int> partes, const std::array<std::string_view, N>& tabla) {
    // Sizes are sorted from largest to smallest and joined with hyphens. For example, runs of
    // lengths 3, 1, 1, 1 for 01 02 03 07 09 11 give the name "3-1-1-1", which is then looked up in
    // the table.
    std::sort(partes.rbegin(), partes.rend());
    std::string nombre;
    for (int t : partes)
        nombre += (nombre.empty() ? "" : "-") + std::to_string(t);
    // A single part of six is spelled "6-0" in the program's tables, so the bare "6" is renamed
    // before the lookup.
    if (nombre == "6")
        nombre = "6-0";
    // Index 0 of the table is skipped. A name that is not found counts as a test failure and gives
    // figure 0.
    for (size_t f = 1; f < N; ++f)
        if (tabla[f] == nombre)
            return static_cast<int>(f);
    ADD_FAILURE() << "figura desconocida " << nombre;
    return 0;
}

// The desde argument lets callers skip index 0 of rows whose first entry is not a choice, as the
// figure rows do.
bool AlgunoIgual(const auto& fila, int valor, size_t desde = 0) {
    return std::find(fila.begin() + desde, fila.end(), valor) != fila.end();
}

int32_t Distancias(const ParametrosFiltros& p, Mesa& m) {
    return Pasada(m, [&](const Combinacion& x) {
        // The first five entries are the gaps between neighbouring numbers; the sixth is the
        // spread from the smallest to the largest, which relies on the bet being sorted. For
        // example, 01 03 05 07 09 11 gives gaps of 2 and a spread of 10.
        const int d[6] = {x[1] - x[0], x[2] - x[1], x[3] - x[2], x[4] - x[3], x[5] - x[4], x[5] - x[0]};
        for (int k = 0; k < 6; ++k) {
            // A row with both bounds at zero is off. A minimum set alone leaves the maximum at 0,
            // and every difference is at least 1, so that row removes every bet.
            if (p.DistanciaMinima[k] == 0 && p.DistanciaMaxima[k] == 0)
                continue;
            if (d[k] < p.DistanciaMinima[k] || d[k] > p.DistanciaMaxima[k])
                return true;
        }
        return false;
    });
}

int32_t ParesImpares(const ParametrosFiltros& p, Mesa& m) {
    // With no count of even numbers flagged 1, the filter is off. Otherwise a bet falls when the
    // flag for its count of evens (0 to 6) is 0, so a flag of 2 still lets the bet pass.
    if (!AlgunoIgual(p.ParesActivos, 1))
        return 0;
    return Pasada(m, [&](const Combinacion& x) {
        int e = 0;
        for (int n : x)
            e += n % 2 == 0;
        return p.ParesActivos[e] == 0;
    });
}

int32_t Seguidos(const ParametrosFiltros& p, Mesa& m) {
    // The longest-run row is read from index 0, while the figure row is read from index 1.
    const bool largo = AlgunoIgual(p.NumerosSeguidos, 1);
    const bool figura = AlgunoIgual(p.FigurasSeguidos, 1, 1);
    if (!largo && !figura)
        return 0;
    return Pasada(m, [&](const Combinacion& x) {
        // Each entry is the length of a maximal run of consecutive numbers. For 01 02 05 06 09 10
        // the runs are 2, 2, 2, so L is 2.
        std::vector<int> tramos{1};
        for (int i = 1; i < 6; ++i) {
            if (x[i] == x[i - 1] + 1)
                ++tramos.back();
            else
                tramos.push_back(1);
        }
        const int L = *std::max_element(tramos.begin(), tramos.end());
        // The figure rule removes a bet only on a flag of 0, while the longest-run rule removes it
        // unless the flag is exactly 1, so an odd byte such as 2 passes the first and fails the
        // second.
        if (figura && p.FigurasSeguidos[Figura(tramos, kFigurasSeguidos)] == 0)
            return true;
        return largo && p.NumerosSeguidos[L] != 1;
    });
}

int32_t Sumas(const ParametrosFiltros& p, Mesa& m) {
    bool alguno = false;
    // A sum row is in use when either of its bounds is non-zero. A bet survives if its sum lies
    // inside any row in use, and an interval whose minimum is above its maximum contains no sum at
    // all.
    for (int j = 1; j <= 6; ++j)
        alguno = alguno || p.SumaMinima[j] != 0 || p.SumaMaxima[j] != 0;
    if (!alguno)
        return 0;
    return Pasada(m, [&](const Combinacion& x) {
        const int S = x[0] + x[1] + x[2] + x[3] + x[4] + x[5];
        for (int j = 1; j <= 6; ++j)
            if ((p.SumaMinima[j] != 0 || p.SumaMaxima[j] != 0) && p.SumaMinima[j] <= S && S <= p.SumaMaxima[j])
                return false;
        return true;
    });
}

int32_t Terminaciones(const ParametrosFiltros& p, Mesa& m) {
    // Unlike the figure and digit rules, the bounds on the sum of endings are checked on every
    // bet, with no switch that turns them off.
    const bool figura = AlgunoIgual(p.FigurasTerminaciones, 1, 1);
    return Pasada(m, [&](const Combinacion& x) {
        int cuenta[10] = {};
        int E = 0;
        for (int n : x) {
            // Here cuenta[d] counts the numbers ending in digit d, and E adds up the last digits.
            // For 01 02 03 11 12 21, digit 1 appears three times, digit 2 twice and digit 3 once,
            // and E = 1+2+3+1+2+1 = 10.
            ++cuenta[n % 10];
            E += n % 10;
        }
        if (figura) {
            // Only the non-zero counts form the figure, so the example above gives parts 3, 2, 1
            // and the figure "3-2-1".
            std::vector<int> partes;
            for (int c : cuenta)
                if (c > 0)
                    partes.push_back(c);
            if (p.FigurasTerminaciones[Figura(partes, kFigurasTerminaciones)] == 0)
                return true;
        }
        if (E < p.SumaTerminacionesMinimo || E > p.SumaTerminacionesMaximo)
            return true;
        // A digit's row takes part only if some flag in it is 1. The row is indexed by how many of
        // the six numbers end in that digit, and a flag of 0 at that count removes the bet.
        for (int d = 0; d <= 9; ++d)
            if (AlgunoIgual(p.TerminadosEn[d], 1) && p.TerminadosEn[d][cuenta[d]] == 0)
                return true;
        return false;
    });
}

int32_t Posiciones(const ParametrosFiltros& p, Mesa& m) {
    return Pasada(m, [&](const Combinacion& x) {
        // Position pos is the pos-th smallest number, x[pos - 1]. A row in use keeps only numbers
        // whose flag is exactly 1.
        for (int pos = 1; pos <= 6; ++pos)
            if (AlgunoIgual(p.NumerosPosicion[pos], 1) && p.NumerosPosicion[pos][x[pos - 1]] != 1)
                return true;
        return false;
    });
}

int32_t Grupos(const ParametrosFiltros& p, Mesa& m) {
    int32_t cuenta = 0;
    // Each group runs as its own pass. A bet removed by one group is skipped by later groups, so
    // the total counts each removed bet once.
    for (int g = 1; g <= kMaxGrupos; ++g) {
        if (!AlgunoIgual(p.GruposNumeros[g], 1))
            continue;
        cuenta += Pasada(m, [&](const Combinacion& x) {
            int h = 0;
            for (int n : x)
                h += p.GruposNumeros[g][n] == 1;
            return p.GruposAciertos[g][h] != 1;
        });
    }
    return cuenta;
}

// Depth-first search: condition i takes the first fitting subgroup not yet taken.
bool Asignar(const ParametrosFiltros& p, int o, const std::vector<int>& conds, const std::vector<int>& hits, size_t i,
             std::vector<bool>& usado) {
    // Every condition must get its own subgroup whose hit count it allows. A subgroup that is
    // tried and leads nowhere is freed again for other branches. For example, the conditions "3
    // hits" and "0 hits" against hits 3 and 2 cannot both be placed, so the bet falls.
    if (i == conds.size())
        return true;
    for (size_t s = 0; s < hits.size(); ++s) {
        if (usado[s] || p.CondicionesAciertos[o + conds[i]][hits[s]] != 1)
            continue;
        usado[s] = true;
        if (Asignar(p, o, conds, hits, i + 1, usado))
            return true;
        usado[s] = false;
    }
    return false;
}

int32_t Relacionados(const ParametrosFiltros& p, Mesa& m) {
    int32_t cuenta = 0;
    for (int b = 1; b <= 50; ++b) {
        // Block b owns rows o+1 to o+6 of both the subgroup rows and the condition rows, which
        // gives 50 blocks of six rows.
        const int o = (b - 1) * 6;
        // mm counts the rows of the block that hold a subgroup, but hits are then read from the
        // first mm rows by position. Conditions are taken from whichever rows hold any non-zero
        // byte.
        int mm = 0;
        std::vector<int> conds;
        for (int k = 1; k <= 6; ++k) {
            mm += AlgunoIgual(p.SubgruposNumeros[o + k], 1);
            if (std::any_of(p.CondicionesAciertos[o + k].begin(), p.CondicionesAciertos[o + k].end(),
                            [](uint8_t v) { return v != 0; }))
                conds.push_back(k);
        }
        // The first block with no subgroup ends the evaluation, and blocks after it are not read
        // even if they hold data.
        if (mm == 0)
            break;
        cuenta += Pasada(m, [&](const Combinacion& x) {
            std::vector<int> hits(mm, 0);
            for (int s = 1; s <= mm; ++s)
                for (int n : x)
                    hits[s - 1] += p.SubgruposNumeros[o + s][n] == 1;
            // A block with subgroups but no conditions removes every bet that is still left.
            if (conds.empty())
                return true;
            std::vector<bool> usado(mm, false);
            return !Asignar(p, o, conds, hits, 0, usado);
        });
    }
    return cuenta;
}

int32_t GruposApuestas(const ParametrosFiltros& p, const ApuestasDeGrupos& a, Mesa& m) {
    int32_t cuenta = 0;
    // The four groups of bets are read from index 1. A group whose name is the empty string is
    // skipped.
    for (int g = 1; g <= 4; ++g) {
        if (p.NombreFicheroGrupo[g].empty())
            continue;
        const int N = p.NumeroApuestasGrupo[g];
        const int mn = p.AciertosMinimoGrupo[g], mx = p.AciertosMaximoGrupo[g];
        cuenta += Pasada(m, [&](const Combinacion& x) {
            int matches = 0;
            for (int k = 1; k <= N; ++k) {
                const ApuestaReferencia& r = a.grupo[g][k];
                int hits = 0;
                for (int l = 0; l < 6; ++l)
                    hits += r.campo[l] == x[l];
                // A reference bet counts when its hits in the same places fall within its own
                // minimum and maximum. Counting stops once matches exceeds mx, because the bet is
                // then removed whatever follows. Removal happens when matches lies outside mn to
                // mx.
                if (r.minimo <= hits && hits <= r.maximo && ++matches > mx)
                    break;
            }
            return matches < mn || matches > mx;
        });
    }
    return cuenta;
}

// ---- Random cases ----------------------------------------------------------------------

struct Azar {
    // The engine is seeded by the caller, so every run draws the same cases.
    std::mt19937 gen;
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
    bool Moneda(double p) { return std::bernoulli_distribution(p)(gen); }
    // A flag as a BASE file could carry it: mostly 0/1, now and then another byte.
    uint8_t Bandera(double uno) { return Moneda(0.02) ? 2 : Moneda(uno) ? 1 : 0; }
    // Positions before desde keep their current value.
    template <class Fila> void Banderas(Fila& fila, double uno, size_t desde = 0) {
        for (size_t i = desde; i < fila.size(); ++i)
            fila[i] = Bandera(uno);
    }
    // Takes n distinct numbers out of 1 to 31, in ascending order.
    std::vector<int> Seleccion(int n) {
        std::vector<int> v(31);
        for (int i = 0; i < 31; ++i)
            v[i] = i + 1;
        std::shuffle(v.begin(), v.end(), gen);
        v.resize(n);
        std::sort(v.begin(), v.end());
        return v;
    }
};

// A table with some bets already removed; now and then in shuffled order, since the evaluators
// must not depend on the order of the rows for their result.
Mesa MesaAzar(Azar& az, int n) {
    Mesa m = Mesa::De(az.Seleccion(n));
    // Rows are shuffled in about 30% of tables, and about one bet in ten starts out already
    // removed.
    if (az.Moneda(0.3))
        std::shuffle(m.TablaApuestas.begin(), m.TablaApuestas.end(), az.gen);
    for (auto& e : m.ApuestaEliminada)
        e = az.Moneda(0.1) ? 1 : 0;
    return m;
}

ParametrosFiltros SimplesAzar(Azar& az) {
    ParametrosFiltros p;
    for (int k = 0; k < 6; ++k)
        if (az.Moneda(0.3)) {
            // The ranges include negative and zero bounds. In about 10% of rows the maximum is
            // left at 0, so a minimum stands alone.
            p.DistanciaMinima[k] = static_cast<int16_t>(az.Entre(-2, 5));
            p.DistanciaMaxima[k] = static_cast<int16_t>(az.Moneda(0.1) ? 0 : az.Entre(-1, 30));
        }
    az.Banderas(p.ParesActivos, 0.6);
    if (az.Moneda(0.5))
        az.Banderas(p.NumerosSeguidos, 0.6);
    if (az.Moneda(0.5))
        az.Banderas(p.FigurasSeguidos, 0.6, 1);
    for (int j = 1; j <= 6; ++j)
        if (az.Moneda(0.3)) {
            // The minimum may lie above the maximum, which leaves an interval that holds no sum.
            p.SumaMinima[j] = static_cast<int16_t>(az.Entre(-5, 150));
            p.SumaMaxima[j] = static_cast<int16_t>(az.Entre(0, 180));
        }
    for (auto& fila : p.TerminadosEn)
        if (az.Moneda(0.2))
            az.Banderas(fila, 0.7);
    if (az.Moneda(0.5))
        az.Banderas(p.FigurasTerminaciones, 0.7, 1);
    if (az.Moneda(0.4)) {
        p.SumaTerminacionesMinimo = static_cast<uint8_t>(az.Entre(0, 30));
        p.SumaTerminacionesMaximo = static_cast<uint8_t>(az.Entre(10, 60));
    }
    for (int pos = 1; pos <= 6; ++pos)
        if (az.Moneda(0.2))
            az.Banderas(p.NumerosPosicion[pos], 0.7, 1);
    return p;
}

// Few strict groups or many lenient ones, so that some bets pass and some do not.
void GruposAzar(Azar& az, ParametrosFiltros& p) {
    const bool pocos = az.Moneda(0.5);
    // One choice gives up to 8 strict groups; the other gives up to 150 groups that allow almost
    // every hit count, so that some bets still pass all of them.
    const int usados = az.Entre(0, pocos ? 8 : 150);
    const double permite = pocos ? 0.7 : 0.995;
    for (int g = 1; g <= usados; ++g) {
        if (az.Moneda(0.3))
            continue; // gaps between groups in use
        az.Banderas(p.GruposNumeros[g], az.Moneda(0.5) ? 0.1 : 0.4, 1);
        // About 2% of groups in use get no hit flags at all, so they remove every bet that reaches
        // them.
        if (az.Moneda(0.98))
            az.Banderas(p.GruposAciertos[g], permite);
    }
}

// Blocks that mostly have no more conditions than subgroups, at scattered rows now and then.
void RelacionadosAzar(Azar& az, ParametrosFiltros& p) {
    const bool pocos = az.Moneda(0.5);
    const int bloques = az.Entre(1, pocos ? 3 : 50);
    const double permite = pocos ? 0.6 : 0.97;
    for (int b = 1; b <= bloques; ++b) {
        const int o = (b - 1) * 6;
        // Skipping a block leaves it empty, so every later block written here goes unread by the
        // evaluation.
        if (az.Moneda(0.03))
            continue; // an empty block ends the evaluation; later blocks keep data
        std::array<int, 6> filas{1, 2, 3, 4, 5, 6};
        const int m = az.Entre(1, 6);
        // The number of conditions is usually at most the number of subgroups m. About 10% of
        // blocks draw up to six conditions, and about 3% draw none.
        const int q = az.Moneda(0.03) ? 0 : az.Entre(1, az.Moneda(0.1) ? 6 : m);
        if (az.Moneda(0.2))
            std::shuffle(filas.begin(), filas.end(), az.gen);
        for (int k = 0; k < m; ++k)
            az.Banderas(p.SubgruposNumeros[o + filas[k]], az.Moneda(0.5) ? 0.15 : 0.35, 1);
        // A second shuffle lets the conditions sit in rows other than those of the subgroups.
        std::shuffle(filas.begin(), filas.end(), az.gen);
        for (int k = 0; k < q; ++k)
            az.Banderas(p.CondicionesAciertos[o + filas[k]], permite);
    }
}

void ApuestasAzar(Azar& az, const Mesa& m, ParametrosFiltros& p, ApuestasDeGrupos& a, int maximoN = 250) {
    for (int g = 1; g <= 4; ++g) {
        // A group may have 0 reference bets or an empty name. Its minimum may be -1, and its
        // maximum may go one past N.
        const int N = az.Moneda(0.1) ? 0 : az.Entre(1, maximoN);
        p.NombreFicheroGrupo[g] = az.Moneda(0.75) ? "grupo" + std::to_string(g) + ".txt" : "";
        p.NumeroApuestasGrupo[g] = N;
        p.AciertosMinimoGrupo[g] = az.Entre(-1, N / 3);
        p.AciertosMaximoGrupo[g] = az.Entre(N / 4, N + 1);
        for (int k = 1; k <= N; ++k) {
            ApuestaReferencia& r = a.grupo[g][k];
            if (az.Moneda(0.8)) { // a bet of the table's numbers, so that hits are frequent
                // Most reference bets are copies of table rows. Replacing one place with another
                // selected number can leave a duplicate or break the ascending order.
                r.campo = m.Numeros(static_cast<size_t>(az.Entre(0, static_cast<int>(m.TablaApuestas.size()) - 1)));
                if (az.Moneda(0.3))
                    r.campo[az.Entre(0, 5)] = static_cast<uint8_t>(m.jugados.numero[az.Entre(1, m.jugados.n)]);
            } else { // stored as read: any bytes, in any order
                for (auto& f : r.campo)
                    f = static_cast<uint8_t>(az.Moneda(0.1) ? az.Entre(0, 255) : az.Entre(0, 32));
            }
            r.minimo = static_cast<uint8_t>(az.Entre(0, 7));
            // In about 20% of reference bets the maximum is drawn freely and may lie below the
            // minimum, which gives an empty range.
            r.maximo = static_cast<uint8_t>(az.Moneda(0.2) ? az.Entre(0, 7) : az.Entre(std::min<int>(r.minimo, 6), 6));
        }
    }
}

using Evaluador = std::function<int32_t(ContextoFiltros&)>;
using Recuento = std::function<int32_t(Mesa&)>;

// Runs the evaluator and the recount on copies of the same table and compares both results.
void Comparar(const Mesa& base, const Evaluador& evaluar, const Recuento& recontar, const std::string& que) {
    // Both copies start out identical, so the counts and every single removal mark must agree.
    Mesa a = base, b = base;
    auto c = a.Contexto();
    const int32_t quitadas = evaluar(c);
    const int32_t esperadas = recontar(b);
    ASSERT_EQ(quitadas, esperadas) << que;
    ASSERT_EQ(a.ApuestaEliminada, b.ApuestaEliminada) << que;
}

// Pairs each evaluator under test with its plain recount, together with the name shown when they
// disagree.
struct Caso {
    const char* nombre;
    int32_t (*evaluador)(const ParametrosFiltros&, ContextoFiltros&);
    int32_t (*recuento)(const ParametrosFiltros&, Mesa&);
};

// The groups of bets filter needs a table of reference bets as well, so it is compared in its own
// tests.
const Caso kCasos[] = {
    {"DISTANCIAS", FiltrarDistancias, Distancias},
    {"PARES E IMPARES", FiltrarParesImpares, ParesImpares},
    {"SEGUIDOS", FiltrarSeguidos, Seguidos},
    {"SUMAS", FiltrarSumas, Sumas},
    {"TERMINACIONES", FiltrarTerminaciones, Terminaciones},
    {"POSICIONES", FiltrarPosiciones, Posiciones},
    {"GRUPOS", FiltrarGrupos, Grupos},
    {"GRUPOS RELACIONADOS", FiltrarGruposRelacionados, Relacionados},
};

// The round label is appended to each filter name so that a failure shows the case that produced
// it.
void CompararTodos(const Mesa& mesa, const ParametrosFiltros& p, const std::string& vuelta) {
    for (const Caso& caso : kCasos)
        Comparar(
            mesa, [&](ContextoFiltros& c) { return caso.evaluador(p, c); },
            [&](Mesa& m) { return caso.recuento(p, m); }, caso.nombre + vuelta);
}

} // namespace

TEST(FiltrosRecuento, EveryEvaluatorRemovesWhatThePlainRuleRemoves) {
    // The fixed seed makes the 150 rounds repeatable. Each table has either 6 numbers, which is a
    // single bet, or 9 to 15 numbers.
    Azar az{std::mt19937(20261212)};
    for (int vuelta = 0; vuelta < 150; ++vuelta) {
        const Mesa mesa = MesaAzar(az, az.Moneda(0.1) ? 6 : az.Entre(9, 15));
        ParametrosFiltros p = SimplesAzar(az);
        GruposAzar(az, p);
        RelacionadosAzar(az, p);
        CompararTodos(mesa, p, " vuelta " + std::to_string(vuelta));
    }
}

// The reference table is allocated once and reused across rounds. Rows past a group's N may still
// hold older data, and only rows 1 to N are read.
TEST(FiltrosRecuento, GroupsOfBetsCountHitsPositionByPosition) {
    Azar az{std::mt19937(7031)};
    auto grupos = std::make_unique<ApuestasDeGrupos>();
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        const Mesa mesa = MesaAzar(az, az.Moneda(0.1) ? 6 : az.Entre(9, 14));
        ParametrosFiltros p;
        ApuestasAzar(az, mesa, p, *grupos);
        Comparar(
            mesa, [&](ContextoFiltros& c) { return FiltrarGruposApuestas(p, *grupos, c); },
            [&](Mesa& m) { return GruposApuestas(p, *grupos, m); },
            "GRUPOS DE APUESTAS vuelta " + std::to_string(vuelta));
    }
}

TEST(FiltrosRecuento, AllThirtyOneNumbers) {
    Azar az{std::mt19937(31)};
    // With all 31 numbers the table holds every bet, kTotalApuestas rows.
    Mesa mesa = Mesa::Todas();
    ParametrosFiltros p = SimplesAzar(az);
    GruposAzar(az, p);
    RelacionadosAzar(az, p);
    CompararTodos(mesa, p, "");
    auto grupos = std::make_unique<ApuestasDeGrupos>();
    ParametrosFiltros q;
    ApuestasAzar(az, mesa, q, *grupos, 12); // few reference bets keep the plain recount quick
    Comparar(
        mesa, [&](ContextoFiltros& c) { return FiltrarGruposApuestas(q, *grupos, c); },
        [&](Mesa& m) { return GruposApuestas(q, *grupos, m); }, "GRUPOS DE APUESTAS");
}
