// SkrivUtskrift's line list: the blocks and the sections of a printout of a calculation.
#include "Utskrift.h"

#include "Talformat.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int NAMNBREDD = 50; // the text column of every block
constexpr int PER_RAD = 6;    // nutrient values per line

QString blanka(int n) { return QString(n, u' '); }

// Blocks of text for the lines: a printout of all days holds a quarter of a million lines, which then
// cost no allocation each.
class Textminne {
public:
    QString lagra(const char16_t* text, int n)
    {
        if (m_anvant + n > BLOCK) {
            m_block.push_back(std::make_unique_for_overwrite<char16_t[]>(BLOCK));
            m_anvant = 0;
        }
        char16_t* p = m_block.back().get() + m_anvant;
        std::memcpy(p, text, size_t(n) * sizeof(char16_t));
        m_anvant += n;
        return QString::fromRawData(reinterpret_cast<const QChar*>(p), n);
    }

private:
    static constexpr int BLOCK = 1 << 17;
    std::vector<std::unique_ptr<char16_t[]>> m_block;
    int m_anvant = BLOCK;
};

// One line built in place: text, padding and right-aligned numbers, then one QString.
struct Linje {
    static constexpr int MAX = 1024;
    char16_t b[MAX];
    int n = 0;

    void text(QStringView t)
    {
        const int m = std::min<int>(int(t.size()), MAX - 450 - n);
        std::memcpy(b + n, t.utf16(), size_t(std::max(0, m)) * sizeof(char16_t));
        n += std::max(0, m);
    }
    void tillBredd(int bredd)
    {
        while (n < bredd && n < MAX)
            b[n++] = u' ';
    }
    void hogerText(QStringView t, int bredd)
    {
        tillBredd(n + bredd - int(t.size()));
        text(t);
    }
    void tal(double v, int decimaler, int bredd)
    {
        char16_t siffror[400];
        const int m = talformat::skriv(siffror, v, decimaler);
        tillBredd(n + bredd - m);
        std::memcpy(b + n, siffror, size_t(m) * sizeof(char16_t));
        n += m;
    }
    QString str(Textminne& minne) const { return minne.lagra(b, n); }
};

TUtskriftscell textcell(const QString& text) { return {text, 0, false, 0}; }
TUtskriftscell talcell(double v, int decimaler) { return {QString(), v, true, decimaler}; }

class Byggare {
public:
    Byggare(const TUtskriftsdata& d, const TUtskriftsval& val, TUtskrift& ut, Textminne& minne)
        : m_d(d), m_val(val), m_ut(ut), m_minne(minne), m_celler(val.tillFil && val.filtyp == TUtskriftsval::Excel)
    {
        for (int k = 0; k < ANTAL_NV; ++k) {
            if (d.katalog.Vald(k))
                m_valda.append(k);
        }
    }

    void maltidssektion(int dag, int maltid);
    void dagssektion(int dag);
    void periodsektion();
    void komprimeradDag(int dag);

private:
    void rad(const QString& text, QVector<TUtskriftscell> celler = {})
    {
        m_ut.rader.append({text, m_grupp, m_celler ? std::move(celler) : QVector<TUtskriftscell>{}});
    }
    void tomRad() { m_ut.rader.append({QString(), m_grupp, {}}); }

    // The first column, then the selected values six per line; continuation lines begin with blanks.
    template <typename Varde> void vardeRader(const QString& forsta, const QString& forstaCell, Varde varde);
    void rubrikBlock(const QString& forsta);
    void livsmedelBlock(int dag, int maltid);
    void kortLista(int dag, int maltid);
    void summaBlock(const QString& titel, const TNvVektor& v);
    void maltidssummaBlock(int dag);
    void dagradBlock();
    enum class Slag { Maltid, Dag, Period };
    void stapelBlock(Slag slag, int dag, int maltid);
    void energiBlock(const TEnergifordelning& e);
    void cirkel(const TEnergifordelning& e)
    {
        m_ut.cirkelvarden.append({m_grupp, e.Protein, e.Fett, e.Kolhydrat, e.Alkohol});
    }
    QString enhetstext(NvIndex k) const
    {
        const QString& namn = m_d.katalog.Namn(k);
        const qsizetype blank = namn.indexOf(u' ');
        return blank < 0 ? QString() : namn.mid(blank + 1);
    }
    static float antal(const TMaltidRad& r) { return r.Portionsvikt <= 0.9f ? 0.0f : r.Gram / r.Portionsvikt; }

    const TUtskriftsdata& m_d;
    const TUtskriftsval& m_val;
    TUtskrift& m_ut;
    Textminne& m_minne;
    QVector<NvIndex> m_valda;
    QString m_grupp;
    bool m_celler; // only the spreadsheet reads the cells
};

template <typename Varde> void Byggare::vardeRader(const QString& forsta, const QString& forstaCell, Varde varde)
{
    const qsizetype n = m_valda.size();
    qsizetype i = 0;
    do {
        Linje l;
        if (i == 0)
            l.text(forsta);
        l.tillBredd(NAMNBREDD);
        QVector<TUtskriftscell> celler;
        if (m_celler) {
            celler.reserve(PER_RAD + 1);
            celler.append(textcell(i == 0 ? forstaCell : QString()));
        }
        for (qsizetype j = 0; j < PER_RAD && i < n; ++j, ++i)
            varde(m_valda[i], l, m_celler ? &celler : nullptr);
        rad(l.str(m_minne), std::move(celler));
    } while (i < n);
}

void Byggare::rubrikBlock(const QString& forsta)
{
    vardeRader(forsta, forsta.trimmed(), [this](NvIndex k, Linje& l, QVector<TUtskriftscell>* celler) {
        const QString& namn = m_d.katalog.Kortnamn(k);
        l.hogerText(namn, 7);
        if (celler)
            celler->append(textcell(namn));
    });
    tomRad();
}

void Byggare::livsmedelBlock(int dag, int maltid)
{
    const qsizetype n = m_valda.size();
    for (int r = 1; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad_ = m_d.berakning.Rad(dag, maltid, r);
        if (rad_.ArTom())
            continue;
        const QString namn = rad_.Namn.text().left(NAMNBREDD);
        const float a = antal(rad_);
        const QString gram = talformat::fast(rad_.Gram, rad_.Gram <= 9.9f ? 1 : 0) + QStringLiteral(" gram");
        const QString mangdtext = a <= 0.01f
                                      ? gram
                                      : talformat::fast(a, 2) + u' ' + rad_.Enhet.text() + QStringLiteral(" = ") + gram;
        // Line 1 holds the name and the first six values, line 2 the amount text and the next six.
        qsizetype i = 0;
        for (int linje = 0; linje == 0 || linje == 1 || i < n; ++linje) {
            Linje l;
            const QString& forsta = linje == 0 ? namn : linje == 1 ? mangdtext : QString();
            l.text(forsta);
            l.tillBredd(NAMNBREDD);
            QVector<TUtskriftscell> celler;
            if (m_celler) {
                celler.reserve(PER_RAD + 1);
                celler.append(textcell(forsta));
            }
            for (int j = 0; j < PER_RAD && i < n; ++j, ++i) {
                const NvIndex k = m_valda[i];
                if (rad_.Naring[k] < -0.1f) {
                    l.text(u"      -");
                    if (m_celler)
                        celler.append(textcell(QStringLiteral("-")));
                    continue;
                }
                const double v = double(rad_.Naring[k]) * rad_.Gram / 100.0;
                l.tal(v, m_d.katalog.Decimaler(k), 7);
                if (m_celler)
                    celler.append(talcell(v, m_d.katalog.Decimaler(k)));
            }
            rad(l.str(m_minne), std::move(celler));
        }
        tomRad();
    }
}

void Byggare::kortLista(int dag, int maltid)
{
    rad(QStringLiteral("Livsmedel                                          Antal  Sort     Gram"),
        {textcell(QStringLiteral("Livsmedel")), textcell(QStringLiteral("Antal")), textcell(QStringLiteral("Sort")),
         textcell(QStringLiteral("Gram"))});
    tomRad();
    for (int r = 1; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad_ = m_d.berakning.Rad(dag, maltid, r);
        if (rad_.ArTom())
            continue;
        const QString namn = rad_.Namn.text().left(NAMNBREDD);
        const float a = antal(rad_);
        const QString enhet = a <= 0.01f ? QString() : rad_.Enhet.text();
        QString text = namn.leftJustified(NAMNBREDD);
        talformat::hogerIn(text, a, 2, 5);
        text += u' ' + enhet.leftJustified(9);
        talformat::hogerIn(text, rad_.Gram, 0, 6);
        rad(text, {textcell(namn), talcell(a, 2), textcell(enhet), talcell(rad_.Gram, 0)});
    }
    tomRad();
}

void Byggare::summaBlock(const QString& titel, const TNvVektor& v)
{
    vardeRader(titel, titel, [this, &v](NvIndex k, Linje& l, QVector<TUtskriftscell>* celler) {
        l.tal(v[k], m_d.katalog.Decimaler(k), 7);
        if (celler)
            celler->append(talcell(v[k], m_d.katalog.Decimaler(k)));
    });
    tomRad();
}

void Byggare::maltidssummaBlock(int dag)
{
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        if (m_d.summor.MaltidSumma[dag][m][NV_ENERGI_KJ] >= 1.0f)
            summaBlock(m_d.maltidsnamn[m], m_d.summor.MaltidSumma[dag][m]);
    }
}

void Byggare::dagradBlock()
{
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        if (m_d.summor.DagSumma[d][NV_ENERGI_KJ] >= 0.5f)
            summaBlock(QStringLiteral("Dag ") + QString::number(d + 1), m_d.summor.DagSumma[d]);
    }
}

void Byggare::stapelBlock(Slag slag, int dag, int maltid)
{
    const TSummor& s = m_d.summor;
    tomRad();
    tomRad();
    const QString vad = slag == Slag::Maltid ? m_d.maltidsnamn[maltid]
                        : slag == Slag::Dag  ? QStringLiteral("Dag ") + QString::number(dag + 1)
                                             : QStringLiteral("Perioden");
    rad(m_d.norm.Rubrik + QStringLiteral("    ") + vad, {textcell(m_d.norm.Rubrik), textcell(vad)});
    tomRad();
    rad(QStringLiteral("                                50%           100%          150%       %av rek.     Rek."),
        {textcell(QString()), textcell(QString()), textcell(QString()), textcell(QStringLiteral("%av rek.")),
         textcell(QStringLiteral("Rek."))});
    tomRad();
    const float f = slag == Slag::Maltid ? m_d.maltidsandel[maltid] : 1.0f;
    for (NvIndex k : m_valda) {
        const int dec = m_d.katalog.Decimaler(k);
        const QString enhet = enhetstext(k);
        const float krav = m_d.norm.Varden[k];
        float varde = 0, procent = 0;
        bool harProcent = true, harKrav = true;
        QString kravslut; // what follows the requirement text
        switch (slag) {
        case Slag::Maltid:
            varde = s.MaltidSumma[dag][maltid][k];
            harProcent = f > 0.001f;
            procent = harProcent ? s.MaltidProcent[dag][maltid][k] / f : 0.0f;
            harKrav = f > 0.001f && !(m_val.detalj == 0 && f * krav <= 0.0001f);
            kravslut = QStringLiteral(" -");
            break;
        case Slag::Dag:
            varde = s.DagSumma[dag][k];
            procent = s.DagProcent[dag][k];
            harKrav = krav > 0.00001f;
            kravslut = QStringLiteral(" - ");
            break;
        case Slag::Period:
            varde = s.Medel[k];
            procent = s.MedelProcent[k];
            harKrav = krav > 0.0001f;
            kravslut = QStringLiteral(" -");
            break;
        }
        const QString procenttext = harProcent ? talformat::fast(procent, 0) : QStringLiteral(" ");
        const double kravvarde = double(f) * krav;
        const QString kravtext = harKrav ? talformat::fast(kravvarde, dec) + u' ' + enhet : kravslut;
        const QString etikett = (u'!' + m_d.katalog.Kortnamn(k)).left(13);
        rad(etikett + u' ' + talformat::fast(varde, dec) + u' ' + enhet + QStringLiteral(" ?") + procenttext + u'&' +
                kravtext + u'@',
            {textcell(m_d.katalog.Kortnamn(k)), talcell(varde, dec), textcell(enhet),
             harProcent ? talcell(procenttext.toDouble(), 0) : textcell(QString()),
             harKrav ? talcell(kravvarde, dec) : textcell(QStringLiteral("-")), textcell(harKrav ? enhet : QString())});
    }
}

void Byggare::energiBlock(const TEnergifordelning& e)
{
    tomRad();
    auto tre = [](float v) { return talformat::fast(v, 0).rightJustified(3); };
    QString forsta = QStringLiteral("Energifördelning: Protein ") + tre(e.Protein) + QStringLiteral("%   Fett ") +
                     tre(e.Fett) + QStringLiteral("%           Kolhydrat ") + tre(e.Kolhydrat) + u'%';
    QVector<TUtskriftscell> celler{textcell(QStringLiteral("Energifördelning:")), textcell(QStringLiteral("Protein %")),
                                   talcell(e.Protein, 0),  textcell(QStringLiteral("Fett %")),
                                   talcell(e.Fett, 0),     textcell(QStringLiteral("Kolhydrat %")),
                                   talcell(e.Kolhydrat, 0)};
    if (e.Alkohol > 1.0f) {
        forsta += QStringLiteral("           Alkohol ") + tre(e.Alkohol) + u'%';
        celler << textcell(QStringLiteral("Alkohol %")) << talcell(e.Alkohol, 0);
    }
    rad(forsta, std::move(celler));
    rad(QStringLiteral("Fett (energi%):   Mättat ") + tre(e.Mattat) + QStringLiteral("%    Enkelomättat ") +
            tre(e.Enkelomattat) + QStringLiteral("%   Fleromättat ") + tre(e.Fleromattat) + u'%',
        {textcell(QStringLiteral("Fett (energi%):")), textcell(QStringLiteral("Mättat %")), talcell(e.Mattat, 0),
         textcell(QStringLiteral("Enkelomättat %")), talcell(e.Enkelomattat, 0),
         textcell(QStringLiteral("Fleromättat %")), talcell(e.Fleromattat, 0)});
}

void Byggare::maltidssektion(int dag, int maltid)
{
    m_grupp = QStringLiteral("Dag ") + QString::number(dag + 1) + u' ' + m_d.maltidsnamn[maltid];
    if (m_val.detalj == 0) {
        rubrikBlock(QStringLiteral("Livsmedel"));
        livsmedelBlock(dag, maltid);
        summaBlock(QStringLiteral("* SUMMA *"), m_d.summor.MaltidSumma[dag][maltid]);
    } else {
        kortLista(dag, maltid);
    }
    if (m_val.diagram)
        stapelBlock(Slag::Maltid, dag, maltid);
    if (m_val.fettsammansattning)
        energiBlock(m_d.summor.MaltidEnergi[dag][maltid]);
    cirkel(m_d.summor.MaltidEnergi[dag][maltid]);
}

void Byggare::dagssektion(int dag)
{
    const TSummor& s = m_d.summor;
    if (m_val.detalj <= 1) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (s.MaltidSumma[dag][m][NV_ENERGI_KJ] > 1.0f)
                maltidssektion(dag, m);
        }
    }
    m_grupp = QStringLiteral("Dag ") + QString::number(dag + 1);
    rubrikBlock(QStringLiteral("   "));
    maltidssummaBlock(dag);
    if (s.DagSumma[dag][NV_ENERGI_KJ] >= 1.0f) {
        summaBlock(QStringLiteral("* Dagsumma *"), s.DagSumma[dag]);
        if (m_val.diagram)
            stapelBlock(Slag::Dag, dag, 0);
        if (m_val.fettsammansattning)
            energiBlock(s.DagEnergi[dag]);
    }
    cirkel(s.DagEnergi[dag]);
}

void Byggare::periodsektion()
{
    const TSummor& s = m_d.summor;
    m_grupp = QStringLiteral("Sammanställning");
    rubrikBlock(QStringLiteral("   "));
    dagradBlock();
    if (s.Medel[NV_ENERGI_KJ] >= 1.0f) {
        summaBlock(QStringLiteral("* Periodsumma *"), s.Medel);
        if (m_val.diagram)
            stapelBlock(Slag::Period, 0, 0);
        if (m_val.fettsammansattning)
            energiBlock(s.MedelEnergi);
    }
    cirkel(s.MedelEnergi);
}

void Byggare::komprimeradDag(int dag)
{
    const TSummor& s = m_d.summor;
    m_grupp = QStringLiteral("Dag ") + QString::number(dag + 1);
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        if (s.MaltidSumma[dag][m][NV_ENERGI_KJ] <= 1.0f)
            continue;
        rad(QStringLiteral("*** ") + m_d.maltidsnamn[m] + QStringLiteral(" ***"), {textcell(m_d.maltidsnamn[m])});
        for (int r = 1; r < ANTAL_RADER; ++r) {
            const TMaltidRad& rad_ = m_d.berakning.Rad(dag, m, r);
            if (rad_.Namn.tom())
                continue;
            const QString namn = rad_.Namn.text();
            const float a = antal(rad_);
            const QString enhet = rad_.Enhet.text().leftJustified(8, u' ', true);
            QString text = namn.leftJustified(62, u' ', true);
            talformat::hogerIn(text, a, 1, 8);
            text += QStringLiteral("  ") + enhet;
            talformat::hogerIn(text, rad_.Gram, 0, 6);
            text += QStringLiteral(" gram");
            rad(text, {textcell(namn), talcell(a, 1), textcell(enhet.trimmed()), talcell(rad_.Gram, 0),
                       textcell(QStringLiteral("gram"))});
        }
        tomRad();
    }
    if (s.DagSumma[dag][NV_ENERGI_KJ] >= 1.0f) {
        if (m_val.diagram)
            stapelBlock(Slag::Dag, dag, 0);
        if (m_val.fettsammansattning)
            energiBlock(s.DagEnergi[dag]);
        cirkel(s.DagEnergi[dag]);
    }
}

} // namespace

QString TUtskrift::forstaGrupp() const
{
    return rader.isEmpty() ? QString() : rader.first().del2;
}

const TCirkelvarden* TUtskrift::cirkelFor(const QString& grupp) const
{
    for (qsizetype i = cirkelvarden.size() - 1; i >= 0; --i) {
        if (cirkelvarden[i].grupp == grupp)
            return &cirkelvarden[i];
    }
    return nullptr;
}

QString Utskriftsenhet(const TUtskriftsval& val)
{
    if (!val.tillFil)
        return QStringLiteral("Screen");
    switch (val.filtyp) {
    case TUtskriftsval::Rtf:
        return QStringLiteral("RTFFile");
    case TUtskriftsval::Excel:
        return QStringLiteral("ExcelFile");
    case TUtskriftsval::Html:
        return QStringLiteral("HTMLFile");
    default:
        return QStringLiteral("PDFFile");
    }
}

TUtskrift ByggUtskrift(const TUtskriftsdata& data, const TUtskriftsval& val)
{
    TUtskrift ut;
    ut.rubrik = val.rubrik;
    ut.enhet = Utskriftsenhet(val);
    ut.visaCirklar = val.cirkeldiagram;
    ut.visaInfo = val.personInfo;
    ut.info = data.info.join(u'\n');
    ut.ideal = data.ideal;
    // Room for every line of the fullest printout at once: the food lines dominate.
    int rader = 0;
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 1; r < ANTAL_RADER; ++r)
                rader += !data.berakning.Rad(d, m, r).ArTom();
    const int valda = data.katalog.AntalValda();
    ut.rader.reserve(qsizetype(rader) * (std::max(2, (valda + 5) / 6) + 1) +
                     qsizetype(ANTAL_DAGAR * (MALTIDER_PER_DAG + 1) + 1) * (valda + 24));
    auto minne = std::make_shared<Textminne>();
    ut.minne = minne;
    Byggare b(data, val, ut, *minne);
    const TBerakning& dok = data.berakning;
    switch (val.vad) {
    case TUtskriftsval::AktuellMaltid:
        b.maltidssektion(dok.AktuellDag, dok.AktuellMaltid);
        break;
    case TUtskriftsval::AktuellDag:
        if (val.komprimerad)
            b.komprimeradDag(dok.AktuellDag);
        else
            b.dagssektion(dok.AktuellDag);
        break;
    default:
        for (int d = 0; d < ANTAL_DAGAR; ++d) {
            if (data.summor.DagSumma[d][NV_ENERGI_KJ] <= 0.5f)
                continue;
            if (val.komprimerad)
                b.komprimeradDag(d);
            else if (val.detalj != 3)
                b.dagssektion(d);
        }
        if (!val.komprimerad)
            b.periodsektion();
        break;
    }
    return ut;
}
