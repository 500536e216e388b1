#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace rapport {

// Draws the pages one after another on a paged device (a printer, a PDF). Report units are 96-dpi
// pixels; the device draws at its own resolution. False when the device cannot be drawn on or
// refuses a new page.
bool RitaSidor(QPagedPaintDevice& enhet, int antalSidor, const std::function<void(QPainter&, int sida)>& ritaSida);

// The same drawing as a PDF file's bytes, vector text and shapes; empty when the drawing failed.
QByteArray PdfAv(const QString& titel, const std::function<void(QPagedPaintDevice&)>& sattLayout,
                 const std::function<bool(QPagedPaintDevice&)>& rita);

} // namespace rapport
