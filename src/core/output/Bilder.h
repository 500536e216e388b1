#pragma once

#include "Utskrift.h"

#include <QByteArray>

// The report's pictures as images for the RTF and HTML files, drawn as the printed pages draw them.
namespace rapport {

// PNG of the blue bar with its marks, STAPEL_MAX x RAD_HOJD report pixels at twice that resolution.
QByteArray StapelPng(double bredd);
// PNG of the pie footer, BREDD x CIRKEL_HOJD report pixels at twice that resolution.
QByteArray CirklarPng(const TCirkelvarden* verklig, const TIdealEnergi& ideal);
// The same as inline SVG elements (no XML prologue).
QByteArray StapelSvg(double bredd);
QByteArray CirklarSvg(const TCirkelvarden* verklig, const TIdealEnergi& ideal);

} // namespace rapport
