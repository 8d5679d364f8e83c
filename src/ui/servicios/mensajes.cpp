#include "ui/servicios/mensajes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <deque>

#include "ui/servicios/shell.h"

namespace praxi::ui {

namespace {

constexpr const char* kTitulo = "PRAXILANDOR";

struct EstadoGuion {
    bool activo = false;
    std::deque<bool> respuestas;
    QList<Mensajes::Registro> registros;
};

EstadoGuion& Guion() {
    static EstadoGuion estado;
    return estado;
}

QMessageBox::Icon IconoQt(Mensajes::Icono icono) {
    switch (icono) {
    case Mensajes::Icono::Aviso:
        return QMessageBox::Warning;
    case Mensajes::Icono::Error:
        return QMessageBox::Critical;
    case Mensajes::Icono::Pregunta:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

void Registrar(const QString& texto, Mensajes::Icono icono, bool pregunta, bool respuesta, bool siPorDefecto = false) {
    Guion().registros.append({texto, icono, pregunta, respuesta, siPorDefecto});
}

} // namespace

Mensajes::Icono Mensajes::IconoPara(const QString& texto) {
    if (texto.startsWith(QLatin1String("AVISO")))
        return Icono::Aviso;
    if (texto.startsWith(QLatin1String("ERROR")))
        return Icono::Error;
    return Icono::Informacion;
}

void Mensajes::Mostrar(QWidget* padre, const QString& texto, Icono icono) {
    if (icono == Icono::Automatico)
        icono = IconoPara(texto);
    if (Guion().activo) {
        Registrar(texto, icono, false, false);
        return;
    }
    QMessageBox caja(IconoQt(icono), QString::fromLatin1(kTitulo), texto, QMessageBox::Ok, padre);
    caja.exec();
}

bool Mensajes::Preguntar(QWidget* padre, const QString& texto, bool siPorDefecto) {
    EstadoGuion& guion = Guion();
    if (guion.activo) {
        bool si = false;
        if (!guion.respuestas.empty()) {
            si = guion.respuestas.front();
            guion.respuestas.pop_front();
        }
        Registrar(texto, Icono::Pregunta, true, si, siPorDefecto);
        return si;
    }
    QMessageBox caja(QMessageBox::Question, QString::fromLatin1(kTitulo), texto, QMessageBox::Yes | QMessageBox::No,
                     padre);
    caja.setDefaultButton(siPorDefecto ? QMessageBox::Yes : QMessageBox::No);
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

void Mensajes::ActivarGuion(bool activo) {
    EstadoGuion& guion = Guion();
    guion.activo = activo;
    guion.respuestas.clear();
}

void Mensajes::ResponderSiguiente(bool si) {
    Guion().respuestas.push_back(si);
}

QStringList Mensajes::Mostrados() {
    QStringList textos;
    for (const Registro& r : Guion().registros)
        textos.append(r.texto);
    return textos;
}

QList<Mensajes::Registro> Mensajes::Registros() {
    return Guion().registros;
}

void Mensajes::LimpiarMostrados() {
    Guion().registros.clear();
}

bool InstalarTraduccion(QApplication& app) {
    // Parented to the application, so it lives exactly as long as the strings it provides.
    auto* traductor = new QTranslator(&app);
    // Qt's catalogue, else the copy installed with the program.
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString propia = Shell::BuscarDatos(QStringLiteral("qtbase_es.qm"));
    if (!traductor->load(QStringLiteral("qtbase_es"), carpeta) && (propia.isEmpty() || !traductor->load(propia))) {
        delete traductor;
        return false;
    }
    return QApplication::installTranslator(traductor);
}

} // namespace praxi::ui
