#include "Synonymer.h"

#include "base/Stavning.h"
#include "base/TextFil.h"

#include <QDir>
#include <QFile>

QStringList OrdForSokning(const QString& text)
{
    const QString vikt = VikStavning(text.toUpper());
    QStringList ord;
    QString aktuellt;
    for (const QChar c : vikt) {
        // Letters, digits and the percent sign belong to a word ("3%"); the rest separates words.
        if (c.isLetterOrNumber() || c == u'%') {
            aktuellt.append(c);
        } else if (!aktuellt.isEmpty()) {
            ord.append(aktuellt);
            aktuellt.clear();
        }
    }
    if (!aktuellt.isEmpty())
        ord.append(aktuellt);
    return ord;
}

void Synonymer::laggTill(const QString& ord, const QString& mal)
{
    const QStringList nyckelord = OrdForSokning(ord);
    if (nyckelord.isEmpty())
        return;
    QVector<QStringList>& lista = m_mal[nyckelord.join(u' ')];
    for (const QString& fras : mal.split(u'|')) {
        const QStringList malord = OrdForSokning(fras);
        if (!malord.isEmpty() && !lista.contains(malord))
            lista.append(malord);
    }
    if (lista.isEmpty()) {
        m_mal.remove(nyckelord.join(u' '));
        return;
    }
    m_langst = std::max(m_langst, int(nyckelord.size()));
    m_rader.append({ord.trimmed(), mal.trimmed()});
}

bool Synonymer::lasFil(const QString& sokvag, QStringList* fel)
{
    QFile f(sokvag);
    if (!f.exists())
        return true;
    QString orsak;
    if (!textfil::oppnaVanligFil(f, &orsak)) { // a pipe of that name would wait for ever
        if (fel)
            fel->append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sokvag), orsak));
        return false;
    }
    const QStringList rader = QString::fromUtf8(f.readAll()).split(u'\n');
    bool ok = true;
    for (qsizetype i = 0; i < rader.size(); ++i) {
        QString rad = rader.at(i);
        const qsizetype kommentar = rad.indexOf(u'#');
        if (kommentar >= 0)
            rad.truncate(kommentar);
        rad = rad.trimmed();
        if (rad.isEmpty())
            continue;
        const qsizetype lika = rad.indexOf(u'=');
        if (lika <= 0 || OrdForSokning(rad.mid(lika + 1)).isEmpty() || OrdForSokning(rad.left(lika)).isEmpty()) {
            ok = false;
            if (fel)
                fel->append(QStringLiteral("%1, rad %2: \"ord = ord i tabellen\" väntades; raden lämnades")
                                .arg(QDir::toNativeSeparators(sokvag))
                                .arg(i + 1));
            continue;
        }
        laggTill(rad.left(lika), rad.mid(lika + 1));
    }
    return ok;
}

const QVector<QStringList>* Synonymer::mal(const QString& nyckel) const
{
    const auto it = m_mal.constFind(nyckel);
    return it == m_mal.cend() ? nullptr : &it.value();
}

Synonymer LasSynonymer(const QString& arbetsmapp, QStringList* fel)
{
    Synonymer s;
    for (const QString& fil : SYNONYMFILER)
        s.lasFil(QDir(arbetsmapp).filePath(fil), fel);
    return s;
}
