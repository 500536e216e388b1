#include "Dietfil.h"
#include "base/Mangdtext.h"

#include "TidTillKvart.h"
#include "base/Granser.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "norms/TNorm.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <span>

namespace {

const QString HELDAG = QStringLiteral("heldagsberakning");
const QString FLERA = QStringLiteral("flera maltider");
constexpr int HUVUDRADER = 12;
constexpr int GAMLA_RADER_PER_MALTID = 30;

// The lines of a file as views: read into one text, not a string per line.
using Rader = std::span<const QStringView>;

QStringView raden(Rader rader, qsizetype i)
{
    return i >= 0 && i < qsizetype(rader.size()) ? rader[std::size_t(i)] : QStringView();
}

// The pieces between the "/" characters; a last piece without its closing "/" reads as empty.
QStringView falt(QStringView rad, int nummer)
{
    qsizetype start = 0;
    for (int i = 0; i < nummer; ++i) {
        const qsizetype snedstreck = rad.indexOf(u'/', start);
        if (snedstreck < 0)
            return {};
        start = snedstreck + 1;
    }
    const qsizetype slut = rad.indexOf(u'/', start);
    return slut < 0 ? QStringView() : rad.mid(start, slut - start);
}

bool heltal(QStringView text, int& tal)
{
    bool ok = false;
    tal = text.trimmed().toInt(&ok);
    return ok;
}

// The amount of a row by the decimal rule; false for a number beyond what a row can hold, also one
// beyond single precision, which the decimal rule alone reads as 0.
bool lasMangd(QStringView text, double& gram)
{
    return LasMangdtext(text, gram);
}

// The first c in a short text; a plain loop beats the library's search on a dozen characters.
qsizetype forsta(QStringView text, char16_t c)
{
    const char16_t* tecken = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (tecken[i] == c)
            return i;
    return -1;
}

// One food row from a code line and its row line. False, and the row left empty, when its amount
// is beyond what a row can hold.
bool lasRad(Livsmedelsuppslag& uppslag, Radmallar& mallar, TMaltidRad& rad, QStringView kod, QStringView radrad)
{
    // Views into the row line: amount "/" unit weight "@" unit "&" time.
    QStringView mangd = radrad, vikt, enhet, tid;
    bool medTid = false;
    const qsizetype snedstreck = forsta(radrad, u'/');
    if (snedstreck >= 0) {
        const QStringView hela = radrad;
        mangd = hela.left(snedstreck);
        const qsizetype at = forsta(radrad, u'@');
        vikt = at > snedstreck ? hela.mid(snedstreck + 1, at - snedstreck - 1) : hela.mid(snedstreck + 1);
        const QStringView efterAt = at >= 0 ? hela.mid(at + 1) : QStringView();
        const qsizetype och = forsta(efterAt, u'&');
        medTid = och >= 0;
        enhet = medTid ? efterAt.left(och) : efterAt;
        tid = medTid ? efterAt.mid(och + 1) : QStringView();
    }
    const std::int32_t kvart = medTid ? TidTillKvart(tid.toString()) : INGEN_KVART;
    if (kod == u"0") {
        rad.rensa();
        rad.Kvart = kvart;
        return true;
    }
    double gram = 0;
    if (!lasMangd(mangd, gram)) {
        rad.rensa();
        return false;
    }
    const float portionsvikt = float(Begransad(TextTillTal(vikt), MAX_GRAM, 0.0));
    if (forsta(kod, u':') >= 0) {
        rad.rensa();
        rad.Kvart = kvart;
        rad.tilldelaTextkod(kod);
        rad.Namn.tilldela(kod);
        rad.Enhet.tilldela(enhet);
        rad.Portionsvikt = portionsvikt;
        rad.Gram = float(gram);
        rad.Klockslag.tilldela(tid.left(5));
        return true;
    }
    const Radmallar::Mall* mall = mallar.mall(uppslag, kod);
    if (!mall) {
        rad.rensa();
        return true; // an empty row at its place
    }
    rad = mall->rad; // the food's code, name, price, units, waste, extra text and nutrients
    rad.Kvart = kvart;
    rad.Gram = float(gram);
    if (medTid)
        rad.Klockslag.tilldela(tid.left(5));
    if (mall->nationell) {
        if (enhet.isEmpty())
            rad.Enhet = mall->enhet;
        else
            rad.Enhet.tilldela(enhet);
        rad.Portionsvikt = vikt.isEmpty() ? mall->portionsstorlek : portionsvikt;
    } else {
        rad.Enhet = mall->enhet;
        rad.Portionsvikt = mall->portionsstorlek;
    }
    return true;
}

// A text row whose code begins with "*" is written as " *…" with its row line also begun by a blank
// (see Kodrad). Earlier files never hold that pair: their row lines always begin with the amount.
bool arSkyddadKod(QStringView kod, QStringView radrad)
{
    return kod.startsWith(u" *") && radrad.startsWith(u' ');
}

QString orimligMangd(int d, int m, int r, QStringView mangd)
{
    return QStringLiteral("dag %1, måltid %2, rad %3: %4 g").arg(d + 1).arg(m + 1).arg(r).arg(mangd.trimmed());
}

} // namespace

namespace {

// The fewest decimals that read back as the same single-precision value: 3.75 stays 3.75 and 37.5
// stays 37.5, so a reopened row holds what was typed. A whole number gets "minst" decimals ("150.0").
QString exaktTal(float tal, int minst)
{
    if (!std::isfinite(tal))
        return QString::number(tal, 'f', minst);
    char siffror[64];
    const auto [slut, fel] = std::to_chars(siffror, siffror + sizeof siffror, tal, std::chars_format::fixed);
    if (fel != std::errc())
        return QString::number(tal, 'f', minst);
    QString text = QString::fromLatin1(siffror, slut - siffror);
    if (minst > 0 && !text.contains(u'.'))
        text += u'.' + QString(minst, u'0');
    return text;
}

// A line break inside a text (pasted into a cell) would split its line and shift every line after it.
QString enRad(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

} // namespace

QString Radrad(float gram, float portionsvikt, const QString& enhet, const QString& klockslag)
{
    // A whole unit weight is written as it always was; a fractional one keeps its decimals.
    const QString vikt = std::isfinite(portionsvikt) && portionsvikt == std::round(portionsvikt)
                             ? QString::number(std::lround(portionsvikt))
                             : exaktTal(portionsvikt, 0);
    QString rad = exaktTal(gram, 1) + u'/' + vikt + u'@' + enRad(enhet);
    if (!klockslag.isEmpty())
        rad += u'&' + enRad(klockslag);
    return rad;
}

QString Kodrad(const QString& kod, QString& radrad)
{
    if (!kod.startsWith(u'*'))
        return enRad(kod);
    radrad.prepend(u' ');
    return u' ' + enRad(kod);
}

QStringList SkrivDietfil(const TBerakning& b, const TDiabetesdata& dia, bool heldagsLage, const QString& datum)
{
    QStringList ut{QStringLiteral("199"), datum, heldagsLage ? HELDAG : FLERA};
    for (int i = 0; i < 9; ++i)
        ut.append(QStringLiteral("reserv"));
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            for (int r = 0; r < b.RaderIBruk(d, m); ++r) {
                const TMaltidRad& rad = b.Rad(d, m, r);
                if (rad.ArTom())
                    continue;
                QString radrad = Radrad(rad.Gram, rad.Portionsvikt, rad.Enhet.text(), rad.Klockslag.text());
                ut.append(Kodrad(rad.Kod.text(), radrad));
                ut.append(radrad);
            }
            ut.append(QStringLiteral("*%1/%2").arg(d).arg(m));
        }
    }
    auto tabell = [&ut](const QString& tagg, const auto& dagar) {
        for (int d = 0; d < DIABETES_DAGAR; ++d) {
            for (const TTidVarde& post : dagar[d]) {
                if (!post.Klockan.tom())
                    ut.append(QStringLiteral("*%1/%2/%3/%4/").arg(tagg).arg(d).arg(post.Klockan.text(), post.Varde.text()));
            }
        }
    };
    tabell(QStringLiteral("glukos"), dia.Glukos);
    tabell(QStringLiteral("insulin"), dia.Insulin);
    for (int r = 0; r < int(dia.Kolhydratkvot.size()); ++r)
        ut.append(QStringLiteral("*kolhydratkvotmaltid/%1/%2/").arg(r + 1).arg(dia.Kolhydratkvot[r].text()));
    for (int r = 0; r < int(dia.Kolhkvot.size()); ++r)
        ut.append(QStringLiteral("*kolhkvot/%1/%2/").arg(r + 1).arg(dia.Kolhkvot[r].text()));
    return ut;
}

namespace {

TDietlasning lasDietrader(const TDietdokument& p, Rader rader)
{
    const Livsmedelsuppslag::Omgang omgang(p.uppslag); // one read transaction for every row
    Radmallar egna;
    Radmallar& mallar = p.mallar ? *p.mallar : egna;
    TDietlasning las;
    las.datum = raden(rader, 1).toString();
    p.heldagsLage = raden(rader, 2) == HELDAG;
    TBerakning& b = p.berakning;
    int d = 0, m = 0, r = 0;
    int glukosDag = -1, glukosRad = 0, insulinDag = -1, insulinRad = 0;
    for (qsizetype i = HUVUDRADER; i < qsizetype(rader.size()); ++i) {
        const QStringView rad = rader[std::size_t(i)];
        if (rad.startsWith(u'*')) {
            const bool glukos = rad.contains(u"*glukos");
            if (glukos || rad.contains(u"*insulin")) {
                int dag = 0;
                if (!heltal(falt(rad, 1), dag)) {
                    las.ok = false;
                    return las;
                }
                int& forraDag = glukos ? glukosDag : insulinDag;
                int& radnr = glukos ? glukosRad : insulinRad;
                radnr = dag == forraDag ? radnr + 1 : 1;
                forraDag = dag;
                if (dag < 0 || dag >= DIABETES_DAGAR || radnr > DIABETES_POSTER) {
                    las.forMycket = true;
                    continue;
                }
                TTidVarde& post = (glukos ? p.diabetes.Glukos : p.diabetes.Insulin)[dag][radnr - 1];
                post.Klockan.tilldela(falt(rad, 2).left(8));
                post.Varde.tilldela(falt(rad, 3).left(8));
                continue;
            }
            const bool maltidskvot = rad.contains(u"*kolhydratkvotmaltid");
            if (maltidskvot || rad.contains(u"*kolhkvot")) {
                int nr = 0;
                if (!heltal(falt(rad, 1), nr)) {
                    las.ok = false;
                    return las;
                }
                FastText<8>* tabell = maltidskvot ? p.diabetes.Kolhydratkvot.data() : p.diabetes.Kolhkvot.data();
                const int storlek = maltidskvot ? int(p.diabetes.Kolhydratkvot.size()) : int(p.diabetes.Kolhkvot.size());
                if (nr >= 1 && nr <= storlek)
                    tabell[nr - 1].tilldela(falt(rad, 2).left(8));
            }
            // Every such line ends a meal; the trailer's lines count past the last day and are normal.
            r = 0;
            if (++m == MALTIDER_PER_DAG) {
                m = 0;
                ++d;
            }
            continue;
        }
        QStringView kod = rad, radrad = raden(rader, i + 1);
        if (arSkyddadKod(kod, radrad)) {
            kod = kod.mid(1);
            radrad = radrad.mid(1);
        }
        ++i;
        ++r;
        if (d >= ANTAL_DAGAR || r > SISTA_RAD) {
            las.forMycket = true;
            continue;
        }
        // lasRad writes every field of the row, so it is not emptied first.
        if (!lasRad(p.uppslag, mallar, b.NyRad(d, m, r), kod, radrad)) {
            const qsizetype snedstreck = radrad.indexOf(u'/');
            las.orimligaMangder.append(orimligMangd(d, m, r, snedstreck < 0 ? radrad : radrad.left(snedstreck)));
        }
    }
    return las;
}

TDietlasning lasGammalaRader(const TDietdokument& p, Rader rader)
{
    const Livsmedelsuppslag::Omgang omgang(p.uppslag); // one read transaction for every row
    TDietlasning las;
    las.gammal = true;
    qsizetype i = 0;
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            // The old layout numbers a meal's rows as the document does: row 0 is the grid's heading
            // and is empty, rows 1..29 are the foods and keep their places. A meal whose row 0 holds
            // a food would lose it there (row 0 is never counted): its rows 0..29 go to rows 1..30.
            int forskjutning = 0;
            for (int r = 0; r < GAMLA_RADER_PER_MALTID; ++r) {
                if (i >= qsizetype(rader.size()))
                    return las;
                const QString kod = raden(rader, i).trimmed().toString();
                const QStringView mangd = raden(rader, i + 1);
                i += 2;
                if (kod.isEmpty() || kod == u"0")
                    continue;
                if (r == 0)
                    forskjutning = 1;
                const int rad = r + forskjutning;
                double gram = 0;
                if (!lasMangd(mangd, gram)) {
                    las.orimligaMangder.append(orimligMangd(d, m, rad, mangd));
                    continue;
                }
                std::optional<TLivsmedel> l;
                for (Livsmedelstabell t : {Livsmedelstabell::Livdb100, Livsmedelstabell::Fabrikant, Livsmedelstabell::Egna}) {
                    if ((l = p.uppslag.HittaI(t, kod)))
                        break;
                }
                if (!l) {
                    las.okandaKoder.append(QStringLiteral("dag=%1 maltid=%2 rad=%3 ").arg(d + 1).arg(m + 1).arg(rad) +
                                           LivsmedelFinnsEj(kod));
                    continue;
                }
                TMaltidRad& ny = p.berakning.Rad(d, m, rad);
                ny.rensa();
                ny.Kod.tilldela(kod);
                ny.Namn.tilldela(l->Livsmedel);
                ny.Enhet.tilldela(l->Enhet);
                ny.Portionsvikt = float(l->Portionsstorlek);
                ny.Gram = float(gram);
                ny.Kgpris = float(l->Kgpris);
                for (int k = 0; k < ANTAL_NV; ++k)
                    ny.Naring[k] = std::max(0.0f, float(l->Varden[k])); // an empty field gives 0 here
            }
        }
    }
    return las;
}

} // namespace

TDietlasning LasDietfil(const TDietdokument& p, const QStringList& rader)
{
    return lasDietrader(p, textfil::Radvyer::av(rader));
}

TDietlasning LasGammalDietfil(const TDietdokument& p, const QStringList& rader)
{
    return lasGammalaRader(p, textfil::Radvyer::av(rader));
}

TDietlasning LasBerakningsfil(const TDietdokument& p, const QString& sokvag)
{
    const auto rader = textfil::lasRadvyer(sokvag);
    bool ok = rader.has_value();
    const int forsta = ok ? rader->value(0).trimmed().toInt(&ok) : 0;
    if (!ok) {
        TDietlasning las;
        las.ok = false;
        las.oppnad = false;
        return las;
    }
    return forsta == 0 ? lasGammalaRader(p, rader->rader()) : lasDietrader(p, rader->rader());
}

QStringList SkrivNormfil(const TNorm& norm)
{
    QStringList ut;
    for (int i = 0; i < 10; ++i)
        ut.append(QStringLiteral("reserv"));
    ut.append(norm.Normtyp);
    // The reader takes 80 characters of the caption: a longer one (a ketogenic caption with a long age
    // text) would be read back other than it was saved.
    ut.append(norm.Rubrik.left(NORMNAMN_LANGD));
    for (float v : norm.Varden)
        ut.append(QString::number(v, 'f', 3));
    return ut;
}

int LasNormfil(const QStringList& rader, TNorm& norm)
{
    if (rader.size() < 11)
        return 0;
    norm.Normtyp = rader.at(10);
    if (rader.size() < 12)
        return 0;
    norm.Namn = rader.at(11).left(NORMNAMN_LANGD);
    int orimliga = 0;
    for (int k = 0; k < ANTAL_NV && 12 + k < rader.size(); ++k) {
        const double varde = TextTillTal(rader.at(12 + k));
        const bool inom = InomGrans(varde, MAX_VARDE);
        orimliga += inom ? 0 : 1;
        norm.Varden[k] = inom ? float(varde) : 0.0f;
    }
    norm.Rubrik = norm.Namn;
    return orimliga;
}

QString OrimligaMangderText(const QStringList& orimliga)
{
    return QStringLiteral("Rader med orimliga mängder har inte lästs in (högst 1 000 000 g per rad):\n") +
           orimliga.join(u'\n');
}
