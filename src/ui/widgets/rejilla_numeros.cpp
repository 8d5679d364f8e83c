/*
 * Builds a grid of checkable number cells, 31 in an 8 by 4 column-first layout or 12 in a 3 by 4
 * row-first layout, and drives it from mouse and keyboard. Clicks go to Pulsada. Focus and key
 * events of every cell pass through the grid's event filter, where Teclear and TerminarNumero
 * gather typed digits and MoverFoco handles the arrows, Home and End. HacerActual keeps a single
 * cell as the Tab stop. Layout row 0 and column 0 hold optional header widgets. Read-only mode
 * blocks toggling and keyboard focus but keeps the marks visible.
 */
#include "ui/widgets/rejilla_numeros.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace praxi::ui {

namespace {

// Marked: opaque blue RGB(0, 0, 255) with white bold text. Unmarked: transparent, black text.
// Disabled cells fade so an imported, non-editable selection still reads at a glance.
struct Aspecto {
    QColor fondo;
    QColor texto;
    QColor borde;
};

// Six looks: marked or not, times enabled or not, with a darker or blue outline under the mouse
// for enabled cells only.
Aspecto AspectoDe(bool marcado, bool habilitado, bool encima) {
    if (marcado)
        return habilitado ? Aspecto{QColor(0, 0, 255), Qt::white, encima ? QColor(0, 0, 100) : QColor(0, 0, 170)}
                          : Aspecto{QColor(128, 140, 200), QColor(235, 235, 245), QColor(120, 128, 170)};
    return habilitado ? Aspecto{Qt::transparent, Qt::black, encima ? QColor(0, 0, 255) : QColor(150, 160, 180)}
                      : Aspecto{Qt::transparent, QColor(165, 165, 165), QColor(210, 212, 218)};
}

const QColor kFoco(255, 140, 0);

} // namespace

CeldaRejilla::CeldaRejilla(int valor, QWidget* padre) : QAbstractButton(padre), valor_(valor) {
    setText(QString::number(valor));
    setCheckable(true);
    // ClickFocus keeps cells out of the Tab chain until HacerActual promotes one of them to
    // StrongFocus.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(RejillaNumeros::kAnchoCelda, RejillaNumeros::kAltoCelda);
}

QSize CeldaRejilla::sizeHint() const {
    return {RejillaNumeros::kAnchoCelda, RejillaNumeros::kAltoCelda};
}

void CeldaRejilla::PonerColorMarcado(const QColor& fondo) {
    colorMarcado_ = fondo;
    update();
}

void CeldaRejilla::PonerSoloLectura(bool soloLectura) {
    soloLectura_ = soloLectura;
    // Read-only removes focus for good; turning it off does not restore a policy here,
    // RejillaNumeros::PonerSoloLectura does that through HacerActual.
    if (soloLectura)
        setFocusPolicy(Qt::NoFocus);
    setCursor(soloLectura || !isEnabled() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void CeldaRejilla::enterEvent(QEnterEvent* evento) {
    encima_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void CeldaRejilla::leaveEvent(QEvent* evento) {
    encima_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}

void CeldaRejilla::paintEvent(QPaintEvent*) {
    // Hover counts only for enabled, editable cells, so read-only and disabled cells never show
    // the hover outline.
    Aspecto a = AspectoDe(isChecked(), isEnabled(), encima_ && isEnabled() && !soloLectura_);
    // A colour set by PonerColorMarcado replaces the marked fill and gets black text, and it is
    // lightened by 15% when the cell is disabled; the outline still comes from AspectoDe.
    if (isChecked() && colorMarcado_.isValid())
        a = {isEnabled() ? colorMarcado_ : colorMarcado_.lighter(115),
             isEnabled() ? QColor(Qt::black) : QColor(90, 90, 90), a.borde};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the 1-pixel antialiased outline on pixel centres, so it is
    // not cut at the edges.
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(a.borde);
    p.setBrush(a.fondo);
    p.drawRoundedRect(caja, 4, 4);
    if (hasFocus()) {
        p.setPen(QPen(kFoco, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caja.adjusted(1, 1, -1, -1), 3, 3);
    }
    QFont letra = font();
    letra.setBold(isChecked());
    p.setFont(letra);
    p.setPen(a.texto);
    p.drawText(rect(), Qt::AlignCenter, text());
}

RejillaNumeros::RejillaNumeros(Disposicion d, const QString& prefijo, QWidget* padre)
    : QWidget(padre), disposicion_(d), rejilla_(new QGridLayout(this)), pausa_(new QTimer(this)) {
    pausa_->setSingleShot(true);
    pausa_->setInterval(kPausaDigitosMs);
    connect(pausa_, &QTimer::timeout, this, &RejillaNumeros::TerminarNumero);
    const int cantidad = d == Disposicion::Numeros31 ? 31 : 12;
    rejilla_->setContentsMargins(0, 0, 0, 0);
    rejilla_->setSpacing(kSeparacion);
    celdas_.reserve(cantidad);
    for (int valor = 1; valor <= cantidad; ++valor) {
        auto* celda = new CeldaRejilla(valor, this);
        // Object names are 0-based: number 1 is named "<prefijo>_0".
        celda->setObjectName(prefijo + QLatin1Char('_') + QString::number(valor - 1));
        // The grid filters each cell's events so that focus and keys reach HacerActual, Teclear
        // and MoverFoco.
        celda->installEventFilter(this);
        connect(celda, &QAbstractButton::clicked, this, [this, valor] { Pulsada(valor); });
        // Row 0 and column 0 of the layout are kept for the header buttons.
        rejilla_->addWidget(celda, FilaDe(valor) + 1, ColumnaLayout(ColumnaDe(valor)));
        celdas_.push_back(celda);
    }
    // Sets default accessible names such as "Número 7"; PanelNumeros replaces them with its own
    // title.
    PonerNombreAccesible(d == Disposicion::Numeros31 ? QStringLiteral("Número") : QStringLiteral("Caballo"));
    HacerActual(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int RejillaNumeros::Cantidad() const {
    return static_cast<int>(celdas_.size());
}

int RejillaNumeros::Filas() const {
    return disposicion_ == Disposicion::Numeros31 ? 8 : 3;
}

int RejillaNumeros::Columnas() const {
    return 4;
}

// Numeros31 fills columns first: value 10 is row 1, column 1, and value 31 is row 6, column 3. The
// 12-cell layout fills rows: value 6 is row 1, column 1.
int RejillaNumeros::FilaDe(int valor) const {
    return disposicion_ == Disposicion::Numeros31 ? (valor - 1) % 8 : (valor - 1) / 4;
}

int RejillaNumeros::ColumnaDe(int valor) const {
    return disposicion_ == Disposicion::Numeros31 ? (valor - 1) / 8 : (valor - 1) % 4;
}

int RejillaNumeros::ValorEn(int fila, int columna) const {
    if (fila < 0 || fila >= Filas() || columna < 0 || columna >= Columnas())
        return 0;
    // Inverse of FilaDe and ColumnaDe. In the 31-cell layout, row 7 of column 3 would be 32, so it
    // returns 0 like any position off the grid; that 0 is what ends MoverFoco's walks.
    const int valor = disposicion_ == Disposicion::Numeros31 ? columna * 8 + fila + 1 : fila * 4 + columna + 1;
    return valor <= Cantidad() ? valor : 0;
}

bool RejillaNumeros::Marcado(int valor) const {
    return valor >= 1 && valor <= Cantidad() && celdas_[valor - 1]->isChecked();
}

void RejillaNumeros::Marcar(int valor, bool marcado) {
    if (CeldaRejilla* c = Celda(valor))
        c->setChecked(marcado);
}

void RejillaNumeros::DesmarcarTodos() {
    for (int valor = 1; valor <= Cantidad(); ++valor)
        Marcar(valor, false);
}

void RejillaNumeros::MarcarTodos() {
    for (int valor = 1; valor <= Cantidad(); ++valor)
        Marcar(valor, true);
}

int RejillaNumeros::ContarMarcados() const {
    int total = 0;
    for (const CeldaRejilla* c : celdas_)
        total += c->isChecked() ? 1 : 0;
    return total;
}

std::vector<uint8_t> RejillaNumeros::ValoresMarcados() const {
    std::vector<uint8_t> v;
    for (const CeldaRejilla* c : celdas_)
        if (c->isChecked())
            v.push_back(static_cast<uint8_t>(c->Valor()));
    return v;
}

void RejillaNumeros::HabilitarValor(int valor, bool habilitado) {
    if (CeldaRejilla* c = Celda(valor)) {
        c->setEnabled(habilitado);
        c->setCursor(habilitado && !soloLectura_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // The Tab stop must be a cell that can take the focus: the first enabled one.
    if (celdas_[actual_ - 1]->isEnabled())
        return;
    // When no cell is enabled the loop finds nothing and actual_ is left unchanged.
    for (CeldaRejilla* c : celdas_)
        if (c->isEnabled()) {
            HacerActual(c->Valor());
            return;
        }
}

CeldaRejilla* RejillaNumeros::Celda(int valor) const {
    return valor >= 1 && valor <= Cantidad() ? celdas_[valor - 1] : nullptr;
}

void RejillaNumeros::PonerNombreAccesible(const QString& base) {
    for (CeldaRejilla* c : celdas_)
        c->setAccessibleName(base + QLatin1Char(' ') + QString::number(c->Valor()));
}

void RejillaNumeros::PonerCabeceraFila(int fila, QWidget* w) {
    if (fila >= 0 && fila < Filas() && w != nullptr)
        rejilla_->addWidget(w, fila + 1, 0, Qt::AlignCenter);
}

void RejillaNumeros::PonerCabeceraColumna(int columna, QWidget* w) {
    if (columna >= 0 && columna < Columnas() && w != nullptr)
        rejilla_->addWidget(w, 0, ColumnaLayout(columna), Qt::AlignCenter);
}

void RejillaNumeros::PonerJunto(int valor, QWidget* w) {
    CeldaRejilla* c = Celda(valor);
    if (c == nullptr || w == nullptr)
        return;
    // The first companion widget sets conJunto_ and re-adds every cell at the position computed
    // with it set; later calls skip this step.
    if (!conJunto_) {
        conJunto_ = true;
        for (CeldaRejilla* celda : celdas_) {
            rejilla_->removeWidget(celda);
            rejilla_->addWidget(celda, FilaDe(celda->Valor()) + 1, ColumnaLayout(ColumnaDe(celda->Valor())));
        }
    }
    rejilla_->addWidget(w, FilaDe(valor) + 1, ColumnaLayout(ColumnaDe(valor)) + 1);
}

void RejillaNumeros::PonerSoloLectura(bool soloLectura) {
    soloLectura_ = soloLectura;
    for (CeldaRejilla* c : celdas_)
        c->PonerSoloLectura(soloLectura);
    if (!soloLectura)
        HacerActual(actual_);
}

void RejillaNumeros::Pulsada(int valor) {
    CeldaRejilla* c = Celda(valor);
    // Shared by mouse clicks and typed numbers; disabled cells and read-only mode toggle nothing
    // and emit nothing.
    if (c == nullptr || !c->isEnabled() || soloLectura_)
        return;
    c->setChecked(!c->isChecked());
    emit Conmutado(valor);
}

// Only the current cell is a Tab stop, so Tab enters and leaves the grid in one step.
void RejillaNumeros::HacerActual(int valor) {
    actual_ = valor;
    // Read-only cells keep the NoFocus policy set by CeldaRejilla::PonerSoloLectura; actual_ is
    // still recorded so PonerSoloLectura(false) can restore the Tab stop.
    if (soloLectura_)
        return;
    for (CeldaRejilla* c : celdas_)
        c->setFocusPolicy(c->Valor() == valor ? Qt::StrongFocus : Qt::ClickFocus);
}

// Arrows move to the next enabled cell in that direction; Home and End to the first and last.
bool RejillaNumeros::MoverFoco(int valor, int key) {
    int df = 0, dc = 0;
    switch (key) {
    case Qt::Key_Up:
        df = -1;
        break;
    case Qt::Key_Down:
        df = 1;
        break;
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Home takes the lowest enabled value and End the highest; when no cell is enabled the
        // focus stays where it is and the key is still consumed.
        const bool inicio = key == Qt::Key_Home;
        for (int i = 0; i < Cantidad(); ++i) {
            CeldaRejilla* c = celdas_[inicio ? i : Cantidad() - 1 - i];
            if (c->isEnabled()) {
                HacerActual(c->Valor());
                c->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    default:
        return false;
    }
    int fila = FilaDe(valor) + df, columna = ColumnaDe(valor) + dc;
    // Disabled cells are skipped by continuing in the same direction. In the 31-cell layout, Right
    // from 9 tries 17, then 25, then column 4, which gives 0 and stops with the focus unchanged.
    for (int destino = ValorEn(fila, columna); destino != 0; destino = ValorEn(fila += df, columna += dc)) {
        if (celdas_[destino - 1]->isEnabled()) {
            HacerActual(destino);
            celdas_[destino - 1]->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // Returns true even when nothing moved, so an arrow pressed at the edge is not passed on to
    // the cell.
    return true;
}

bool RejillaNumeros::eventFilter(QObject* objeto, QEvent* evento) {
    auto* celda = qobject_cast<CeldaRejilla*>(objeto);
    if (celda != nullptr && celda->parentWidget() == this) {
        // A cell that gets focus in any way becomes the Tab stop, so Tab returns to the last cell
        // used.
        if (evento->type() == QEvent::FocusIn)
            HacerActual(celda->Valor());
        else if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (Teclear(*tecla))
                return true;
            // Any other key first finishes a pending number. Arrows, Home and End are then
            // handled; keys MoverFoco rejects return false and reach the cell.
            TerminarNumero();
            return MoverFoco(celda->Valor(), tecla->key());
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Digits build a number: it toggles as soon as no further digit could extend it (a "5" among
// 31 numbers, "12"), on Return, or after a short pause ("1" waits for a possible "12").
bool RejillaNumeros::Teclear(const QKeyEvent& tecla) {
    // Only keys without modifiers, or with just the keypad modifier, are taken; any other modifier
    // leaves the key to the cell.
    if (soloLectura_ || (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && tecleado_ >= 0) {
        TerminarNumero();
        return true;
    }
    if (tecla.key() < Qt::Key_0 || tecla.key() > Qt::Key_9)
        return false;
    const int digito = tecla.key() - Qt::Key_0;
    // With 31 cells, "3" then "5" gives 35, which exceeds 31, so 3 toggles first and the 5 starts
    // a new number.
    if (tecleado_ >= 0 && tecleado_ * 10 + digito > Cantidad())
        TerminarNumero(); // the digit cannot extend it: it starts the next number
    tecleado_ = std::max(tecleado_, 0) * 10 + digito;
    // A number that cannot grow toggles at once: "5" (50 > 31) or "12" (120 > 31). "1" or "3" wait
    // for the pause instead, and a lone "0" waits too and then matches no cell.
    if (tecleado_ * 10 > Cantidad())
        TerminarNumero();
    else
        pausa_->start();
    return true;
}

void RejillaNumeros::TerminarNumero() {
    pausa_->stop();
    const int valor = tecleado_;
    // tecleado_ of -1 means no number is pending. It is reset before the checks, so an invalid or
    // disabled value is simply dropped.
    tecleado_ = -1;
    CeldaRejilla* c = Celda(valor);
    if (c == nullptr || !c->isEnabled())
        return;
    Pulsada(valor);
    HacerActual(valor);
    c->setFocus(Qt::TabFocusReason);
}

} // namespace praxi::ui
