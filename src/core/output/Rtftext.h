#pragma once

#include <QByteArray>
#include <QString>

namespace rapport {

// Text as RTF: control characters escaped, Windows-1252 as \'xx, everything else as \uN?.
QByteArray RtfText(const QString& text);

} // namespace rapport
