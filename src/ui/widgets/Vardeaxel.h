#pragma once

class QValueAxis;

// A value axis from 0 to a round number at or above max (1 when there is nothing to show). Below 5 the
// steps are tenths, so the labels show one decimal: whole numbers would read "0 0 0 1 1 1".
void SattAxelTill(QValueAxis& axel, double max);
