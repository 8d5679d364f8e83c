#pragma once
// frmComprobarVersion, "Comprobar versión": fetches the version file from the program's web
// server and tells whether a newer release exists, with its release notes. Not modal: it can
// stay open beside the main window.

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <chrono>

class QLabel;
class QNetworkAccessManager;
#include <QNetworkReply>
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTimer;

namespace praxi::ficheros {
struct InformeVersion;
}

namespace praxi::ui {

// A dialog (not modal), so assistive technology announces it as one; Escape is "Volver".
class frmComprobarVersion : public QDialog {
    Q_OBJECT
public:
    // The longest wait for the whole answer and the largest answer read.
    static constexpr std::chrono::milliseconds kEsperaMaxima{10000};
    static constexpr qint64 kTamanoMaximo = 1024 * 1024;

    explicit frmComprobarVersion(QWidget* padre = nullptr);
    ~frmComprobarVersion() override;

    // The base address of the version file: PRAXILANDOR_URL_VERSION when set, else the program's
    // web address (the setting, which the window's "Dirección web" edits); empty when neither is.
    static QString DireccionBase();

    // Told when no address is set: what is missing and where to write it.
    static const QString kSinDireccion;

    // "Comprobar": starts a new check; the answer arrives later (Terminada).
    void Comprobar();
    bool Comprobando() const { return respuesta_ != nullptr; }

    // A shorter wait (tests).
    void FijarEspera(std::chrono::milliseconds espera);

signals:
    void Terminada();

private:
    void Leer();
    void ComprobarLongitud();
    void Abortar(int numero);
    void Recibida();
    void Mostrar(const ficheros::InformeVersion& informe);

    QNetworkAccessManager* red_ = nullptr;
    QPointer<QNetworkReply> respuesta_;
    QTimer* espera_ = nullptr;
    QByteArray datos_;
    int motivo_ = 0; // the error number of a check this window cut short

    QLineEdit* txtVersion_ = nullptr;
    QLineEdit* txtDireccion_ = nullptr;
    QPushButton* cmdComprobar_ = nullptr;
    QLabel* lblComprobando_ = nullptr;
    QPlainTextEdit* txtEstado_ = nullptr;
    QPlainTextEdit* txtNovedades_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace praxi::ui
