#include "Fokusstil.h"

#include "Stapeldiagram.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

Fokusstil::Fokusstil(const QString& grundstil) : QProxyStyle(grundstil) {}

QColor Fokusstil::Fokusfarg(const QPalette& palett)
{
    return MorkareTills(palett.color(QPalette::Active, QPalette::Highlight),
                        {palett.color(QPalette::Window), palett.color(QPalette::Base), palett.color(QPalette::Button),
                         palett.color(QPalette::AlternateBase), RADBAKGRUND_ALTERNATIV},
                        STAPELKONTRAST);
}

void Fokusstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Shown, as before, once the keyboard has moved the focus.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen penna(Fokusfarg(option->palette), 2);
    penna.setJoinStyle(Qt::MiterJoin);
    painter->setPen(penna);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void SattFokusstil()
{
    if (qobject_cast<Fokusstil*>(QApplication::style()))
        return;
    QApplication::setStyle(new Fokusstil(QApplication::style()->name()));
}
