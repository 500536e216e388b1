#pragma once

#include <QProxyStyle>

// The platform's style with a focus ring that stands out: an opaque frame at least 3:1 against the
// window, button and list backgrounds (the usual ring is a faint translucent line).
class Fokusstil : public QProxyStyle {
    Q_OBJECT
public:
    explicit Fokusstil(const QString& grundstil);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The ring's colour for a palette.
    static QColor Fokusfarg(const QPalette& palett);
};

// Gives the application the focus ring above, once.
void SattFokusstil();
