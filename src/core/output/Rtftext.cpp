#include "Rtftext.h"

#include <QStringEncoder>

namespace rapport {

QByteArray RtfText(const QString& text)
{
    QByteArray ut;
    ut.reserve(text.size() + 8);
    QStringEncoder cp1252("windows-1252");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            ut += '\\';
            ut += char(u);
        } else if (u == u'\t') {
            ut += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            ut += char(u);
        } else if (u < 0x20) {
            continue;
        } else {
            const QByteArray b = cp1252.encode(QString(c));
            // A one-byte result other than "?" counts as a Windows-1252 character, e.g. é gives
            // \'e9.
            if (b.size() == 1 && !cp1252.hasError() && b != "?")
                ut += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
            else
                ut += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return ut;
}

} // namespace rapport
