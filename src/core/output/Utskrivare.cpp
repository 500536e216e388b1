/*
 * Builds the printout from the calculation and the user's choices, and writes it or a printed
 * recipe to a file the user picks. Bygg replaces the stored printout, and SkrivFil writes
 * whichever one Bygg built last. Both save paths open in the folder last saved to, or else in the
 * calculation folder from the settings. When a writer pointer is null, that path returns false
 * before any dialog is shown.
 */
#include "Utskrivare.h"

#include "Rapportfiltyper.h"
#include "base/Sparfildialog.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

const TUtskrift& Utskrivare::Bygg()
{
    // The earlier printout is replaced, so lines taken from it before this call must not be used
    // unless a copy of that printout is still held.
    m_utskrift = ByggUtskrift(m_data, val);
    return m_utskrift;
}

QString Utskrivare::datum() const
{
    // A fixed date set by a test wins; otherwise the header shows today's date as year-month-day.
    return fastDatum.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : fastDatum;
}

bool Utskrivare::SkrivFil()
{
    if (!filskrivare.rapport)
        return false;
    const QString andelse = rapport::Filandelse(val.filtyp);
    const QString mapp = m_senasteMapp.isEmpty() ? m_installningar.BerakningsMapp : m_senasteMapp;
    QString fil = m_dialoger.sparaFil(QStringLiteral("Spara utskriften"), mapp, rapport::Filfilter(val.filtyp),
                                      QDir(mapp).filePath(QStringLiteral("utskrift.") + andelse));
    if (fil.isEmpty())
        return false;
    // A name typed without an extension gets the chosen type's extension.
    if (QFileInfo(fil).suffix().isEmpty())
        fil += u'.' + andelse;
    // The folder is remembered as soon as a file is chosen, even if the write below then fails.
    m_senasteMapp = QFileInfo(fil).absolutePath();
    QString fel;
    if (!filskrivare.rapport(val.filtyp, fil, m_utskrift, datum(), &fel)) {
        m_dialoger.visaMeddelande(rapport::KanInteSkriva(fil, fel), Dialoger::Ikon::Fel);
        return false;
    }
    return true;
}

bool Utskrivare::SkrivRecept(const TReceptutskrift& u, Receptenhet enhet)
{
    if (enhet == Receptenhet::Papper) {
        if (!forhandsgranskaRecept)
            return false;
        forhandsgranskaRecept(u);
        return true;
    }
    if (!filskrivare.recept)
        return false;
    const bool word = enhet == Receptenhet::Word;
    const QString andelse = word ? QStringLiteral(".rtf") : QStringLiteral(".pdf");
    // The title names the file, without the characters a file name cannot hold.
    QString namn = u.rubrik.trimmed();
    namn.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    // A title that is empty, or that would give a hidden dot-file, falls back to "recept".
    if (namn.isEmpty() || namn.startsWith(u'.'))
        namn = QStringLiteral("recept");
    const QString mapp = m_senasteMapp.isEmpty() ? m_installningar.BerakningsMapp : m_senasteMapp;
    const QString fil = SparaFilMedAndelse(m_dialoger, QStringLiteral("Spara receptet"), mapp,
                                           word ? QStringLiteral("Word (*.rtf)") : QStringLiteral("Acrobat Reader (*.pdf)"),
                                           andelse, QDir(mapp).filePath(namn + andelse));
    if (fil.isEmpty())
        return false;
    m_senasteMapp = QFileInfo(fil).absolutePath();
    QString fel;
    if (!filskrivare.recept(enhet, fil, u, datum(), &fel)) {
        m_dialoger.visaMeddelande(rapport::KanInteSkriva(fil, fel), Dialoger::Ikon::Fel);
        return false;
    }
    return true;
}
