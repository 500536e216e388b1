/*
 * Draws a report's pages onto a paged device and wraps that drawing as in-memory PDF bytes.
 * RitaSidor opens one painter for the whole run, scales 96-dpi units to the device, and calls the
 * page callback once per page. PdfAv sets up a 1200-dpi PDF writer over a byte buffer, lets the
 * caller set the layout, then runs the caller's drawing.
 */
#include "Sidritning.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace rapport {

bool RitaSidor(QPagedPaintDevice& enhet, int antalSidor, const std::function<void(QPainter&, int sida)>& ritaSida)
{
    QPainter p;
    if (!p.begin(&enhet))
        return false;
    // At the PDF writer's 1200 dpi the factor is 12.5, so 96 report units span 1200 device dots.
    const double skala = enhet.logicalDpiX() / 96.0;
    p.scale(skala, skala);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < antalSidor; ++i) {
        // The device already holds the first page, so newPage is asked for only before later
        // pages; the painter is ended before reporting failure.
        if (i > 0 && !enhet.newPage()) {
            p.end();
            return false;
        }
        ritaSida(p, i);
    }
    return p.end();
}

QByteArray PdfAv(const QString& titel, const std::function<void(QPagedPaintDevice&)>& sattLayout,
                 const std::function<bool(QPagedPaintDevice&)>& rita)
{
    QByteArray data;
    QBuffer buffert(&data);
    buffert.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffert);
        pdf.setResolution(1200);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Matlund"));
        sattLayout(pdf);
        if (!rita(pdf))
            return {};
    }
    return data;
}

} // namespace rapport
