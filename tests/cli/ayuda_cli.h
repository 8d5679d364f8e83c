#pragma once
// Shared by the command-line tests: a command run in the test's process on string streams, a
// run of the real program with its standard output sent where a test says, and small files.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace prueba {

struct Salida {
    int codigo;
    std::string out;
    std::string err;
};

template <typename Orden> Salida EjecutarOrden(Orden orden, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int codigo = orden(args, out, err);
    return {codigo, out.str(), err.str()};
}

// Seven marked numbers and horse 3, one cycle: every bet of the marks, quickly.
inline const std::vector<std::string> kSiete{"--numeros", "1-7", "--caballos", "3", "--sin-ciclos"};

inline std::vector<std::string> Con(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> v = a;
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

inline void Escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(texto);
}

inline QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef PRAXI_CLI
// Runs praxilandor-cli (PRAXI_CLI) with `args`, its standard output written into `salida` (a
// file, or a device such as /dev/full) and its standard error into `errores`: the exit code, or
// -1 when it did not exit normally. `mientras(pid)` runs in the test while the program runs.
inline int EjecutarPrograma(const std::vector<std::string>& args, const QString& salida, const QString& errores,
                            const std::function<void(pid_t)>& mientras = {}) {
    std::vector<char*> argv{const_cast<char*>(PRAXI_CLI)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const QByteArray out = QFile::encodeName(salida);
    const QByteArray err = QFile::encodeName(errores);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fdOut = open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdErr = open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdOut < 0 || fdErr < 0 || dup2(fdOut, STDOUT_FILENO) < 0 || dup2(fdErr, STDERR_FILENO) < 0)
            _exit(127);
        execv(PRAXI_CLI, argv.data());
        _exit(127);
    }
    if (pid > 0 && mientras)
        mientras(pid);
    int estado = 0;
    if (pid < 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado))
        return -1;
    return WEXITSTATUS(estado);
}
#endif

} // namespace prueba
