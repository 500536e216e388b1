/*
 * Non-positive, NaN or infinite maxima fall back to 1 before Qt rounds the range.
 */
#include "Vardeaxel.h"

#include <QtCharts/QValueAxis>
#include <cmath>

void SattAxelTill(QValueAxis& axel, double max)
{
    axel.setRange(0, max > 0 && std::isfinite(max) ? max : 1.0);
    axel.applyNiceNumbers();
    axel.setLabelFormat(axel.max() < 5 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
}
