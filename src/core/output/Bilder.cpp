/*
 * Renders the report's bar and pie pictures as PNG or inline SVG bytes by handing the printed
 * pages' drawing functions a painter on an image or an SVG generator, with sizes given in report
 * pixels.
 */
#include "Bilder.h"

#include "Rapport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <functional>

namespace rapport {
namespace {

QByteArray png(double bredd, double hojd, const std::function<void(QPainter&)>& rita)
{
    constexpr double SKALA = 2.0;
    // The image is twice the size and the painter scaled by 2, so the drawing keeps report
    // coordinates: 100 × 20 becomes 200 × 40 pixels. The fill gives a white background, since
    // RGB32 has no transparency.
    QImage bild(int(std::ceil(bredd * SKALA)), int(std::ceil(hojd * SKALA)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(SKALA, SKALA);
        rita(p);
    }
    QByteArray data;
    QBuffer buffert(&data);
    buffert.open(QIODevice::WriteOnly);
    bild.save(&buffert, "PNG");
    return data;
}

QByteArray svg(double bredd, double hojd, const std::function<void(QPainter&)>& rita)
{
    QByteArray data;
    QBuffer buffert(&data);
    buffert.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffert);
    // The size is rounded up like the PNG's, so a fractional width is never cut off.
    generator.setSize(QSize(int(std::ceil(bredd)), int(std::ceil(hojd))));
    generator.setViewBox(QRectF(0, 0, std::ceil(bredd), std::ceil(hojd)));
    generator.setResolution(96);
    {
        QPainter p(&generator);
        rita(p);
    }
    // Inline in HTML the element is enough: drop the XML declaration and document type.
    const qsizetype start = data.indexOf("<svg");
    return start < 0 ? data : data.mid(start);
}

} // namespace

QByteArray StapelPng(double bredd)
{
    // The picture is always STAPEL_MAX wide; bredd is only the drawn bar's length, so bars of
    // different lengths come out the same size.
    return png(STAPEL_MAX, RAD_HOJD, [bredd](QPainter& p) { RitaStapel(p, bredd, RAD_HOJD); });
}

QByteArray CirklarPng(const TCirkelvarden* verklig, const TIdealEnergi& ideal)
{
    // The reference capture holds only during this call, since png runs the drawing before it
    // returns.
    return png(BREDD, CIRKEL_HOJD,
               [&](QPainter& p) { RitaCirklar(p, QRectF(0, 0, BREDD, CIRKEL_HOJD), verklig, ideal); });
}

QByteArray StapelSvg(double bredd)
{
    return svg(STAPEL_MAX, RAD_HOJD, [bredd](QPainter& p) { RitaStapel(p, bredd, RAD_HOJD); });
}

QByteArray CirklarSvg(const TCirkelvarden* verklig, const TIdealEnergi& ideal)
{
    return svg(BREDD, CIRKEL_HOJD,
               [&](QPainter& p) { RitaCirklar(p, QRectF(0, 0, BREDD, CIRKEL_HOJD), verklig, ideal); });
}

} // namespace rapport
