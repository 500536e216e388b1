#include "Utskrivare.h"

#include "Rapport.h"
#include "Rapportfil.h"

#include <QDir>
#include <QFileInfo>

const TUtskrift& Utskrivare::Bygg()
{
    m_utskrift = ByggUtskrift(m_data, val);
    return m_utskrift;
}

QString Utskrivare::datum() const
{
    return fastDatum.isEmpty() ? rapport::Dagensdatum() : fastDatum;
}

bool Utskrivare::SkrivFil()
{
    const QString andelse = rapport::Filandelse(val.filtyp);
    const QString mapp = m_senasteMapp.isEmpty() ? m_installningar.BerakningsMapp : m_senasteMapp;
    QString fil = m_dialoger.sparaFil(QStringLiteral("Spara utskriften"), mapp, rapport::Filfilter(val.filtyp),
                                      QDir(mapp).filePath(QStringLiteral("utskrift.") + andelse));
    if (fil.isEmpty())
        return false;
    if (QFileInfo(fil).suffix().isEmpty())
        fil += u'.' + andelse;
    m_senasteMapp = QFileInfo(fil).absolutePath();
    QString fel;
    if (!rapport::SkrivRapportfil(val.filtyp, fil, m_utskrift, datum(), &fel)) {
        m_dialoger.visaMeddelande(rapport::KanInteSkriva(fil, fel), Dialoger::Ikon::Fel);
        return false;
    }
    return true;
}
