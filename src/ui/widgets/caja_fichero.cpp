/*
 * A read-only line edit that paints the middle-elided form of its text itself whenever the text is
 * wider than the text area. While the box has focus it falls back to normal QLineEdit painting.
 */
#include "ui/widgets/caja_fichero.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace praxi::ui {

CajaFichero::CajaFichero(const QString& texto, QWidget* padre) : QLineEdit(texto, padre) {
    setReadOnly(true);
}

QRect CajaFichero::ZonaTexto() const {
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    const QRect contenido = style()->subElementRect(QStyle::SE_LineEditContents, &opcion, this);
    const QMargins margenes = textMargins();
    // QLineEdit keeps two pixels between its frame and the text.
    return contenido.marginsRemoved(margenes).adjusted(2, 0, -2, 0);
}

QString CajaFichero::TextoVisible() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, ZonaTexto().width());
}

void CajaFichero::paintEvent(QPaintEvent* evento) {
    const QString visible = TextoVisible();
    // Editing needs the real text, so a focused box paints normally even when the text is too
    // long; so does a box whose text fits.
    if (visible == text() || hasFocus()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcion, &p, this);
    // A disabled box takes its text colour from the Disabled palette group.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(ZonaTexto(), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), visible);
}

} // namespace praxi::ui
