#pragma once
// A print queue of the test's own: a CUPS scheduler whose configuration, spool, logs and socket
// live in a temporary folder, with a cups-pdf queue. The machine's own scheduler and its
// configuration are never touched; cups-pdf writes where its own configuration says (the user's
// folder), so the test takes every new file from there and removes it.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <tuple>
#include <utility>

namespace prueba {

class ColaCups {
public:
    static constexpr const char* kCola = "praxi_pdf";

    ColaCups() = default;
    ColaCups(const ColaCups&) = delete;
    ColaCups& operator=(const ColaCups&) = delete;

    ~ColaCups() {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
        for (const QString& f : std::as_const(escritos_))
            QFile::remove(f);
        if (creadaSalida_)
            QDir().rmdir(salida_); // only when it is left empty
    }

    // Starts the scheduler and adds the queue; empty when it is ready, else what is missing. The
    // process's CUPS_SERVER points at it from then on (before Qt first asks for printers).
    QString Arrancar() {
        if (QString falta = Requisitos(); !falta.isEmpty())
            return falta;
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        if (QString error = Preparar(); !error.isEmpty())
            return error;
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // The scheduler ends with the test even when the test dies.
        cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_.start(cupsd_ruta_, {QStringLiteral("-f"), QStringLiteral("-c"), Ruta("conf/cupsd.conf"),
                                   QStringLiteral("-s"), Ruta("conf/cups-files.conf")});
        if (!cupsd_.waitForStarted(10000))
            return QStringLiteral("cupsd does not start: ") + cupsd_.errorString();
        // The queue is added as soon as the scheduler answers on its socket.
        QString salida;
        const bool anadida = Esperar([&] {
            bool ok = false;
            std::tie(ok, salida) =
                Orden(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), QString::fromLatin1(kCola), QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd_, QStringLiteral("-o"),
                       QStringLiteral("printer-error-policy=abort-job")});
            return ok || cupsd_.state() == QProcess::NotRunning;
        });
        if (!anadida || cupsd_.state() == QProcess::NotRunning)
            return QStringLiteral("no cups-pdf queue on the scheduler: ") + salida + Registro();
        antes_ = Salidas();
        return {};
    }

    // Waits until the queue has no job left, then takes the PDF it wrote (removed at the end).
    // Empty when none came out; `motivo` then says what the scheduler logged.
    QString EsperarPdf(QString& motivo) {
        const bool vacia = Esperar([] {
            const auto [ok, pendientes] = Orden(QStringLiteral("lpstat"), {QStringLiteral("-o")});
            return ok && pendientes.trimmed().isEmpty();
        });
        QSet<QString> nuevos = Salidas();
        nuevos.subtract(antes_);
        antes_.unite(nuevos);
        escritos_ += QStringList(nuevos.begin(), nuevos.end());
        if (!vacia) {
            ADD_FAILURE() << "the job never ends. Scheduler log: " << Registro().toStdString();
            return {};
        }
        EXPECT_LE(nuevos.size(), 1) << "more than one PDF for one job";
        if (nuevos.isEmpty()) {
            motivo = QStringLiteral("the job ended without a PDF in ") + salida_ + QStringLiteral(". Scheduler log: ") +
                     Registro();
            return {};
        }
        return *nuevos.begin();
    }

    // Whether any job reached the queue (finished or not).
    bool HuboTrabajo() {
        const auto [ok, hechos] =
            Orden(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
        return ok && hechos.contains(QString::fromLatin1(kCola));
    }

private:
    // cups-pdf writes only as root and only from a backend run as root: a scheduler of one's own
    // runs it so only when started as root with the backend kept to its owner.
    QString Requisitos() {
        const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")};
        cupsd_ruta_ = QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbin);
        if (cupsd_ruta_.isEmpty())
            return QStringLiteral("cupsd is missing (Debian package cups)");
        if (QStandardPaths::findExecutable(QStringLiteral("lpadmin"), sbin).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
            return QStringLiteral("lpadmin or lpstat is missing (Debian package cups-client)");
        if (!QFileInfo::exists(QString::fromLatin1(kBackend)) || !QFileInfo::exists(ppd_))
            return QStringLiteral(
                "the cups-pdf backend or its PPD is missing (Debian package printer-driver-cups-pdf)");
        if (::geteuid() != 0)
            return QStringLiteral("cups-pdf only writes when its scheduler runs as root, and the test runs as uid ") +
                   QString::number(::geteuid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            return QStringLiteral("pdftoppm is missing (Debian package poppler-utils)");
        return {};
    }

    QString Ruta(const char* relativa) const { return dir_.filePath(QString::fromLatin1(relativa)); }
    QString Socket() const { return Ruta("cups.sock"); }

    // The scheduler's folders and configuration. Its filters run as the user lp, which must reach
    // the temporary folder; the backend is a copy kept to root, as cups-pdf requires.
    QString Preparar() {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        QDir d(dir_.path());
        for (const char* sub : {"conf", "spool", "log", "cache", "state", "tmp", "bin/backend"})
            if (!d.mkpath(QString::fromLatin1(sub)))
                return QStringLiteral("cannot make the scheduler's folders");
        const QByteArray tmp = QFile::encodeName(Ruta("tmp"));
        const group* lp = ::getgrnam("lp");
        if (lp == nullptr || ::chown(tmp.constData(), 0, lp->gr_gid) != 0 || ::chmod(tmp.constData(), 01770) != 0)
            return QStringLiteral("no group lp for the scheduler's temporary folder");
        for (const char* sub : {"filter", "driver", "cgi-bin", "daemon", "monitor", "notifier"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(sub),
                        Ruta("bin/") + QString::fromLatin1(sub));
        const QString backend = Ruta("bin/backend/cups-pdf");
        if (!QFile::copy(QString::fromLatin1(kBackend), backend) ||
            ::chmod(QFile::encodeName(backend).constData(), 0700) != 0)
            return QStringLiteral("cannot copy the cups-pdf backend");
        const bool escrito = Escribir(Ruta("conf/cupsd.conf"), QStringLiteral("Listen ") + Socket() + QStringLiteral(R"(
LogLevel warn
Browsing Off
<Location />
Order allow,deny
Allow all
</Location>
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)")) && Escribir(Ruta("conf/cups-files.conf"),
                 QStringLiteral("ServerRoot %1/conf\nServerBin %1/bin\nDataDir /usr/share/cups\nRequestRoot %1/spool\n"
                                "TempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nSystemGroup root\n")
                     .arg(dir_.path()));
        if (!escrito)
            return QStringLiteral("cannot write the scheduler's configuration");
        salida_ = CarpetaSalida();
        creadaSalida_ = !QFileInfo::exists(salida_);
        return {};
    }

    static bool Escribir(const QString& ruta, const QString& texto) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) >= 0;
    }

    // Where cups-pdf puts a job of this user: its "Out" setting (read only), ${HOME} and ${USER}
    // replaced as cups-pdf does.
    static QString CarpetaSalida() {
        QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
        QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (conf.open(QIODevice::ReadOnly))
            for (const QByteArray& linea : conf.readAll().split('\n'))
                if (linea.startsWith("Out "))
                    out = QString::fromLocal8Bit(linea.mid(4).trimmed());
        const passwd* pw = ::getpwuid(::getuid());
        if (pw != nullptr) {
            out.replace(QStringLiteral("${HOME}"), QFile::decodeName(pw->pw_dir));
            out.replace(QStringLiteral("${USER}"), QFile::decodeName(pw->pw_name));
        }
        return out;
    }

    QSet<QString> Salidas() const {
        QSet<QString> s;
        for (const QFileInfo& f : QDir(salida_).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            s.insert(f.absoluteFilePath());
        return s;
    }

    // Runs a CUPS client command against this scheduler: whether it worked, and its output.
    static std::pair<bool, QString> Orden(const QString& programa, const QStringList& args) {
        const QString ruta =
            QStandardPaths::findExecutable(programa, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(ruta, args);
        const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return {ok, QString::fromLocal8Bit(p.readAll())};
    }

    // Polls `listo` until it holds, for at most two minutes (a loaded machine's ghostscript).
    template <typename F> static bool Esperar(F listo) {
        const QDeadlineTimer limite(120000);
        while (!listo()) {
            if (limite.hasExpired())
                return false;
            QThread::msleep(200);
        }
        return true;
    }

    // The errors the scheduler logged, and what cupsd itself said.
    QString Registro() {
        QFile f(Ruta("log/error_log"));
        QString r = f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
        return r + QString::fromLocal8Bit(cupsd_.readAll());
    }

    static constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
    QString ppd_ = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    QTemporaryDir dir_;
    QString cupsd_ruta_;
    QProcess cupsd_;
    QString salida_;
    bool creadaSalida_ = false;
    QSet<QString> antes_;
    QStringList escritos_;
};

} // namespace prueba
