#include "Kodgram.h"

#include "base/TextTillTal.h"

#include <cmath>

namespace {

QString heltal(float v)
{
    return QString::number(std::llround(double(v)));
}

QString utanSemikolon(QString text)
{
    return text.replace(u';', u',');
}

} // namespace

QString KodgramPost(const TMaltidRad& rad)
{
    return utanSemikolon(rad.Kod.text()) + u'!' + heltal(rad.Gram) + u'/' + heltal(rad.Portionsvikt) + u'@' +
           utanSemikolon(rad.Enhet.text()) + u';';
}

QString KodaKodgram(const TBerakning& b, int dag, int maltid)
{
    QString text;
    for (int r = 0; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad = b.Rad(dag, maltid, r);
        if (!rad.ArTom())
            text += KodgramPost(rad);
    }
    return text + KODGRAM_SLUT;
}

QList<TKodgramPost> AvkodaKodgram(const QString& kodgram, int maxPoster)
{
    QList<TKodgramPost> poster;
    qsizetype start = 0;
    while (start < kodgram.size() && poster.size() < maxPoster) {
        qsizetype slut = kodgram.indexOf(u';', start);
        if (slut < 0)
            slut = kodgram.size();
        const QStringView post = QStringView(kodgram).mid(start, slut - start);
        start = slut + 1;
        if (post.trimmed().isEmpty())
            continue;
        TKodgramPost p;
        // A text row's code may itself hold "!": the amounts follow the last one.
        const qsizetype utrop = post.lastIndexOf(u'!');
        if (utrop < 0) {
            p.kod = post.toString();
        } else {
            p.kod = post.left(utrop).toString();
            const QStringView belopp = post.mid(utrop + 1);
            const qsizetype snedstreck = belopp.indexOf(u'/');
            const qsizetype snabel = belopp.lastIndexOf(u'@');
            if (snedstreck >= 0) {
                p.harEnhet = true;
                p.gramText = belopp.left(snedstreck).toString();
                const qsizetype viktSlut = snabel > snedstreck ? snabel : belopp.size();
                p.enhetsvikt = TextTillTal(belopp.mid(snedstreck + 1, viktSlut - snedstreck - 1).toString());
                if (snabel > snedstreck)
                    p.enhet = belopp.mid(snabel + 1).toString();
            } else {
                p.gramText = belopp.toString();
            }
            p.gram = TextTillTal(p.gramText);
            if (!std::isfinite(p.gram))
                p.gram = 0.0;
        }
        if (p.kod == u"0")
            break;
        poster.append(std::move(p));
    }
    return poster;
}
