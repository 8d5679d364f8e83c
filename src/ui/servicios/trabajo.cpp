#include "ui/servicios/trabajo.h"

#include <QMetaObject>
#include <condition_variable>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>

namespace praxi::ui {

namespace detalle {

// Shared by the helper and its worker. The worker posts to the helper only under the lock,
// and the helper's destructor clears `receptor` under the same lock, so nothing is ever posted
// to a helper that is gone.
struct CanalTrabajo {
    std::mutex m;
    std::condition_variable cv;
    TrabajoSegundoPlano* receptor = nullptr;
    bool terminado = false;
    std::atomic<bool> detener{false};

    void Enviar(std::function<void()> f) {
        std::lock_guard bloqueo(m);
        if (receptor != nullptr)
            QMetaObject::invokeMethod(receptor, std::move(f), Qt::QueuedConnection);
    }
};

} // namespace detalle

std::atomic<bool>& ControlTrabajo::Parada() {
    return canal_->detener;
}

bool ControlTrabajo::Detenido() const {
    return canal_->detener.load(std::memory_order_relaxed);
}

void ControlTrabajo::Informar(int valor, const QString& texto) {
    auto* canal = canal_.get();
    canal_->Enviar([canal, valor, texto] {
        // Runs on the window's thread, where `receptor` can only be cleared by this thread.
        if (canal->receptor != nullptr)
            emit canal->receptor->Progreso(valor, texto);
    });
}

void ControlTrabajo::EnVentana(std::function<void()> f) {
    canal_->Enviar(std::move(f));
}

TrabajoSegundoPlano::TrabajoSegundoPlano(QObject* padre) : QObject(padre) {}

TrabajoSegundoPlano::~TrabajoSegundoPlano() {
    if (!hilo_.joinable())
        return;
    std::unique_lock bloqueo(canal_->m);
    canal_->receptor = nullptr;
    canal_->detener = true;
    const bool termino = canal_->cv.wait_for(bloqueo, kEsperaCierre, [this] { return canal_->terminado; });
    bloqueo.unlock();
    if (termino)
        hilo_.join();
    else
        hilo_.detach(); // it works on its own copies; the canal outlives it through its shared_ptr
}

void TrabajoSegundoPlano::Detener() {
    if (canal_)
        canal_->detener = true;
}

QString TrabajoSegundoPlano::Descripcion(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("memoria insuficiente");
    } catch (const std::length_error&) {
        return QStringLiteral("memoria insuficiente");
    } catch (const std::system_error& e) {
        return QStringLiteral("error del sistema (") + QString::number(e.code().value()) + QLatin1Char(')');
    } catch (const std::exception& e) {
        // The engine's and the file layer's own exceptions carry Spanish texts.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("error desconocido");
    }
}

bool TrabajoSegundoPlano::Empezar(std::function<void(ControlTrabajo&)> cuerpo, std::function<void()> alTerminar,
                                  std::function<void(const QString&)> alFallar) {
    if (enCurso_)
        return false;
    if (hilo_.joinable())
        hilo_.join();
    enCurso_ = true;
    canal_ = std::make_shared<detalle::CanalTrabajo>();
    canal_->receptor = this;
    hilo_ = std::thread([canal = canal_, cuerpo = std::move(cuerpo), alTerminar = std::move(alTerminar),
                         alFallar = std::move(alFallar)]() mutable {
        ControlTrabajo control(canal);
        QString error;
        try {
            cuerpo(control);
        } catch (...) {
            error = Descripcion(std::current_exception());
            if (error.isEmpty())
                error = QStringLiteral("error desconocido");
        }
        std::lock_guard bloqueo(canal->m);
        canal->terminado = true;
        canal->cv.notify_all();
        if (canal->receptor != nullptr) {
            TrabajoSegundoPlano* receptor = canal->receptor;
            QMetaObject::invokeMethod(
                receptor,
                [receptor, error, alTerminar = std::move(alTerminar), alFallar = std::move(alFallar)] {
                    receptor->Finalizar(error, alTerminar, alFallar);
                },
                Qt::QueuedConnection);
        }
    });
    return true;
}

void TrabajoSegundoPlano::Finalizar(const QString& error, const std::function<void()>& alTerminar,
                                    const std::function<void(const QString&)>& alFallar) {
    if (hilo_.joinable())
        hilo_.join();
    enCurso_ = false;
    if (!error.isEmpty()) {
        if (alFallar)
            alFallar(error);
    } else {
        alTerminar();
    }
    emit Terminado();
}

} // namespace praxi::ui
