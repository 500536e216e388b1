#include "Csv.h"

bool DelaCsv(QStringView text, QVector<QStringList>& rader, QChar avgransare)
{
    rader.clear();
    QStringList rad;
    QString falt;
    bool citerat = false;
    bool radBorjad = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (citerat) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    falt += u'"';
                    ++i;
                } else {
                    citerat = false;
                }
            } else {
                falt += c;
            }
            continue;
        }
        if (c == u'"') {
            citerat = true;
            radBorjad = true;
        } else if (c == avgransare) {
            rad.append(falt);
            falt.clear();
            radBorjad = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (radBorjad || !falt.isEmpty()) {
                rad.append(falt);
                rader.append(rad);
            }
            rad.clear();
            falt.clear();
            radBorjad = false;
        } else {
            falt += c;
            radBorjad = true;
        }
    }
    if (citerat)
        return false;
    if (radBorjad || !falt.isEmpty()) {
        rad.append(falt);
        rader.append(rad);
    }
    return true;
}
