// The version check: one GET bounded in time and size, then the version file's verdict.

#include "ui/informacion/frmComprobarVersion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "core/juego.h"
#include "files/version.h"
#include "ui/servicios/ajustes.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

// Dark red for a warning and green for good news, applied to the text colour of txtEstado by
// Mostrar.
const QColor kRojoOscuro(192, 0, 0);
const QColor kVerde(0, 128, 0);
// Each check follows at most 5 redirects.
constexpr int kRedireccionesMaximas = 5;
// What Qt may hold unread: past it, it stops reading from the network until the window reads.
constexpr qint64 kBufferLectura = 64 * 1024;

// A read-only plain text box with an object name and an accessible name.
QPlainTextEdit* CajaBloqueada(const QString& nombre, const QString& accesible) {
    auto* caja = Nombrar(new QPlainTextEdit, nombre, accesible);
    caja->setReadOnly(true);
    return caja;
}

} // namespace

// Shown as a warning when DireccionBase is empty.
const QString frmComprobarVersion::kSinDireccion =
    QStringLiteral("No hay ninguna dirección web configurada.\nEscriba la dirección del programa en «Dirección web» "
                   "y pulse Comprobar.");

frmComprobarVersion::frmComprobarVersion(QWidget* padre) : QDialog(padre) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("frmComprobarVersion"));
    setWindowTitle(QStringLiteral("Comprobar versión"));
    // The single-shot timer limits the whole exchange to kEsperaMaxima (10000 ms). Comprobar
    // starts it, Recibida stops it, and when it fires it aborts with TimeoutError.
    red_ = new QNetworkAccessManager(this);
    espera_ = new QTimer(this);
    espera_->setSingleShot(true);
    espera_->setInterval(kEsperaMaxima);

    txtVersion_ = Nombrar(new QLineEdit(QString::fromUtf8(kVersionPrograma)), QStringLiteral("txtVersion"),
                          QStringLiteral("Versión Actual"));
    txtVersion_->setReadOnly(true);
    txtDireccion_ = Nombrar(new QLineEdit(Ajustes::DireccionWeb()), QStringLiteral("txtDireccion"),
                            QStringLiteral("Dirección web"));
    txtDireccion_->setPlaceholderText(QStringLiteral("https://…"));
    txtDireccion_->setToolTip(QStringLiteral("La dirección web del programa: se consulta aquí la última versión, "
                                             "y se imprime en los boletos y en el informe"));
    cmdComprobar_ = Nombrar(new QPushButton(QStringLiteral("Comprobar")), QStringLiteral("cmdComprobar"));
    lblComprobando_ = Nombrar(new QLabel(QStringLiteral("Comprobando ...")), QStringLiteral("lblComprobando"));
    lblComprobando_->hide();
    txtEstado_ = CajaBloqueada(QStringLiteral("txtEstado"), QStringLiteral("Estado"));
    txtEstado_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four lines tall, with no scroll bar.
    txtEstado_->setFixedHeight(txtEstado_->fontMetrics().lineSpacing() * 4);
    txtNovedades_ = CajaBloqueada(QStringLiteral("txtNovedades"), QStringLiteral("Novedades"));
    txtNovedades_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdVolver_ = Nombrar(new QPushButton(QStringLiteral("&Volver")), QStringLiteral("cmdVolver"));

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Titulo(QStringLiteral("Versión Actual")), 0, 0);
    rejilla->addWidget(txtVersion_, 1, 0);
    rejilla->addWidget(cmdComprobar_, 1, 1);
    rejilla->addWidget(Titulo(QStringLiteral("Dirección web")), 2, 0);
    rejilla->addWidget(txtDireccion_, 3, 0, 1, 2);
    rejilla->addWidget(lblComprobando_, 4, 0, 1, 2);
    rejilla->addWidget(Titulo(QStringLiteral("Estado")), 5, 0);
    rejilla->addWidget(txtEstado_, 6, 0, 1, 2);
    rejilla->addWidget(Titulo(QStringLiteral("Novedades")), 7, 0);
    rejilla->addWidget(txtNovedades_, 8, 0, 1, 2);
    rejilla->addWidget(cmdVolver_, 9, 1);
    // The release notes row takes any extra height when the window grows.
    rejilla->setRowStretch(8, 1);
    resize(440, 420);

    connect(cmdComprobar_, &QPushButton::clicked, this, &frmComprobarVersion::Comprobar);
    // The address is saved as soon as editing ends, not only when a check starts.
    connect(txtDireccion_, &QLineEdit::editingFinished, this,
            [this] { Ajustes::FijarDireccionWeb(txtDireccion_->text()); });
    connect(cmdVolver_, &QPushButton::clicked, this, &QWidget::close);
    connect(espera_, &QTimer::timeout, this, [this] { Abortar(QNetworkReply::TimeoutError); });
}

// Disconnects first, so the finished signal that abort() emits does not reach Recibida while the
// window is being destroyed.
frmComprobarVersion::~frmComprobarVersion() {
    if (respuesta_) {
        disconnect(respuesta_, nullptr, this, nullptr);
        respuesta_->abort();
    }
}

// The environment variable wins over the saved setting.
QString frmComprobarVersion::DireccionBase() {
    QString entorno = qEnvironmentVariable("PRAXILANDOR_URL_VERSION");
    if (!entorno.isEmpty())
        return entorno;
    return Ajustes::DireccionWeb();
}

void frmComprobarVersion::FijarEspera(std::chrono::milliseconds espera) {
    espera_->setInterval(espera);
}

void frmComprobarVersion::Comprobar() {
    // A check in progress (respuesta_ set) makes a second call do nothing.
    if (respuesta_)
        return;
    txtEstado_->clear();
    txtNovedades_->clear();
    lblComprobando_->show();
    cmdComprobar_->setEnabled(false);
    // Clears the body and the abort reason left by the previous check.
    datos_.clear();
    motivo_ = 0;
    Ajustes::FijarDireccionWeb(txtDireccion_->text());
    const QString base = DireccionBase();
    // With no address there is no request, so respuesta_ stays null and the button is enabled
    // again by Mostrar.
    if (base.isEmpty()) {
        Mostrar({kSinDireccion, true});
        txtDireccion_->setFocus();
        return;
    }
    // Only the web: an address from the settings or the environment never reads a local file.
    const QUrl url(ficheros::UrlFicheroVersion(base));
    const QString esquema = url.scheme().toLower();
    // An invalid URL, or a scheme other than http or https, is reported as ProtocolUnknownError
    // and no request is sent.
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        Mostrar(ficheros::FalloConexion(QNetworkReply::ProtocolUnknownError));
        return;
    }
    QNetworkRequest peticion(url);
    // This policy refuses a redirect from https down to http.
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    peticion.setMaximumRedirectsAllowed(kRedireccionesMaximas);
    respuesta_ = red_->get(peticion);
    // Without a bound Qt takes in all the server sends, ahead of the window: an answer that never
    // ends (or inflates without end) grew the program by gigabytes before the cap was checked.
    respuesta_->setReadBufferSize(kBufferLectura);
    // Headers go to the length check, each chunk of body to Leer, and the end (a normal end or an
    // abort) to Recibida.
    connect(respuesta_, &QNetworkReply::metaDataChanged, this, &frmComprobarVersion::ComprobarLongitud);
    connect(respuesta_, &QNetworkReply::readyRead, this, &frmComprobarVersion::Leer);
    connect(respuesta_, &QNetworkReply::finished, this, &frmComprobarVersion::Recibida);
    // The timer starts only once the reply is connected, so a timeout always finds a reply to
    // abort.
    espera_->start();
}

// An announced length above the cap ends the check before the body comes.
void frmComprobarVersion::ComprobarLongitud() {
    if (!respuesta_)
        return;
    // The length header may be missing, for example with chunked transfer; then the header is
    // invalid and only the count in Leer limits the size.
    const QVariant largo = respuesta_->header(QNetworkRequest::ContentLengthHeader);
    if (largo.isValid() && largo.toLongLong() > kTamanoMaximo)
        Abortar(QNetworkReply::UnknownContentError);
}

void frmComprobarVersion::Leer() {
    if (!respuesta_)
        return;
    // Reads at most one byte past the cap. With a cap of 1048576 and 1048000 bytes held, it reads
    // up to 577 bytes; reaching 1048577 bytes proves the answer is too large without keeping more.
    datos_ += respuesta_->read(kTamanoMaximo + 1 - datos_.size());
    if (datos_.size() > kTamanoMaximo)
        Abortar(QNetworkReply::UnknownContentError);
}

// Only the first reason is kept: once motivo_ is set, a timeout and a size error cannot overwrite
// each other or abort twice.
void frmComprobarVersion::Abortar(int numero) {
    if (!respuesta_ || motivo_ != 0)
        return;
    motivo_ = numero;
    respuesta_->abort(); // emits finished
}

void frmComprobarVersion::Recibida() {
    espera_->stop();
    // respuesta_ is cleared first so Comprobando turns false and the guards in Leer and
    // ComprobarLongitud stop. The reply is freed with deleteLater because it is still emitting
    // finished.
    QNetworkReply* respuesta = respuesta_;
    respuesta_ = nullptr;
    respuesta->deleteLater();
    // Whatever the reply still holds is read only when nothing has gone wrong so far, with the
    // same one-byte-past-the-cap rule as Leer.
    if (motivo_ == 0 && respuesta->error() == QNetworkReply::NoError) {
        datos_ += respuesta->read(kTamanoMaximo + 1 - datos_.size());
        if (datos_.size() > kTamanoMaximo)
            motivo_ = QNetworkReply::UnknownContentError;
    }
    if (motivo_ != 0 || respuesta->error() != QNetworkReply::NoError) {
        // The window's own reason wins, because an aborted reply reports OperationCanceledError
        // instead of the timeout or the size limit.
        Mostrar(ficheros::FalloConexion(motivo_ != 0 ? motivo_ : static_cast<int>(respuesta->error())));
        return;
    }
    const ficheros::LecturaVersion lectura = ficheros::LeerFicheroVersion(datos_);
    datos_.clear();
    // A file that cannot be read gives a document error and leaves the release notes empty.
    if (!lectura.error.isEmpty()) {
        Mostrar(ficheros::FalloDocumento(lectura.error));
        return;
    }
    txtNovedades_->setPlainText(lectura.novedades);
    // Compares the version in the file with the one in txtVersion_.
    Mostrar(ficheros::CompararVersion(lectura.version, txtVersion_->text(), Ajustes::DireccionWeb()));
}

// Every path of a check ends here: it colours and sets the status text, hides "Comprobando ...",
// enables the button again and emits Terminada.
void frmComprobarVersion::Mostrar(const ficheros::InformeVersion& informe) {
    QPalette paleta = txtEstado_->palette();
    paleta.setColor(QPalette::Text, informe.aviso ? kRojoOscuro : kVerde);
    txtEstado_->setPalette(paleta);
    txtEstado_->setPlainText(informe.texto);
    lblComprobando_->hide();
    cmdComprobar_->setEnabled(true);
    emit Terminada();
}

} // namespace praxi::ui
