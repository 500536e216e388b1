#include "NvVal.h"

#include "base/TextFil.h"

#include <QDir>

namespace {

void valj(TNvKatalog& katalog, int falt)
{
    const NvIndex k = falt - NV_KATALOG_FORSKJUTNING;
    if (k >= 0 && k < ANTAL_NV && k != NV_ASKA)
        katalog.SattVald(k, true);
}

} // namespace

bool LasNvVal(const QString& sokvag, TNvKatalog& katalog)
{
    for (int k = 0; k < ANTAL_NV; ++k)
        katalog.SattVald(k, false);
    const auto rader = textfil::lasRader(sokvag);
    bool hel = rader.has_value();
    if (rader) {
        for (const QString& rad : *rader) {
            bool ok = false;
            const int falt = rad.trimmed().toInt(&ok);
            if (!ok) {
                hel = false;
                break;
            }
            valj(katalog, falt);
        }
    }
    if (!hel) {
        for (int falt : NVVAL_STANDARD)
            valj(katalog, falt);
    }
    return hel;
}

bool SparaNvVal(const QString& sokvag, const TNvKatalog& katalog)
{
    QStringList rader;
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (katalog.Vald(k) && k != NV_ASKA)
            rader.append(QString::number(k + NV_KATALOG_FORSKJUTNING));
    }
    return textfil::skrivRader(sokvag, rader);
}

QString NvValSokvag(const QString& berakningsMapp, const QString& arbetsmapp)
{
    const QDir mapp(berakningsMapp.isEmpty() ? QStringLiteral(".") : berakningsMapp);
    const QString fil = mapp.filePath(QStringLiteral("nvval.txt"));
    return QDir::cleanPath(QDir::isRelativePath(fil) ? QDir(arbetsmapp).filePath(fil) : fil);
}

QString GammalNvValSokvag(const QString& berakningsMapp, const QString& arbetsmapp)
{
    const QString fil = berakningsMapp + QStringLiteral("nvval.txt");
    return QDir::isRelativePath(fil) ? QDir(arbetsmapp).filePath(fil) : fil;
}
