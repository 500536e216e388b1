#pragma once

#include <QString>
#include <QStringView>

// The decimal rule for every number typed by the user or read from settings, tables and files:
// leading blanks are dropped, the first "," becomes ".", and text that does not convert gives 0.
double TextTillTal(QStringView text);
double TextTillTal(const QString& text);
