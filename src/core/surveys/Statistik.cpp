/*
 * Turns a list of calculation files into the lines of statistik.skv and a TStatistik tally.
 * SkrivStatistik first records the names the listing could not open, then writes the header (kinds
 * 0 to 2), and starts a Statistikkorning worker pool unless dokumentvag is set. It then takes each
 * file's result in file order. A file the workers report as the old layout, and every file when
 * there is no pool, is read through lasGenomDokumentet, which loads the shared document and runs
 * the recalculation callback. Kind 3 gathers source rows in a Kalltabell. Finally the document is
 * reloaded with the last file read if the workers read it.
 */
#include "Statistik.h"

#include "Kalltabell.h"
#include "Registreringstabell.h"
#include "Statistikkorning.h"
#include "Statistiklasare.h"
#include "Statistikunderlag.h"
#include "base/TextFil.h"
#include "calc/Dietfil.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <optional>

QString StatistikKlartext(const TStatistik& s, const QString& fil, const Spraktexter& t)
{
    // lastaFiler includes the partly read files, so the wholly read count is the difference: 10
    // read with 2 partial and 1 failed gives 8, 2 and 1.
    QString text = t.StatistikSparad.arg(s.lastaFiler).arg(fil);
    if (!s.delvis.isEmpty() || !s.fel.isEmpty())
        text += t.StatistikDelvis.arg(s.lastaFiler - s.delvis.size())
                    .arg(s.delvis.size())
                    .arg(s.fel.size());
    return text;
}

Statistik::Statistik(const Delar& delar, std::function<void()> omrakna) : m_(delar), m_omrakna(std::move(omrakna)) {}

void Statistik::svara(const QString& kod, Statistikmallar::Mat& mat)
{
    // Answers a worker's lookup of a food code from the run's row templates. When no template is
    // found, only finns is set and the other fields of mat are left as they were.
    const Radmallar::Mall* mall = m_mallar.mall(m_.uppslag, kod);
    mat.finns = mall != nullptr;
    if (!mall)
        return;
    mat.kod = mall->rad.Kod;
    mat.namn = mall->rad.Namn;
    std::copy(std::begin(mall->rad.Naring), std::end(mall->rad.Naring), mat.naring);
    mat.kodCell = StatistikTextcell(mall->rad.Kod.text());
    mat.namnCell = StatistikTextcell(mall->rad.Namn.text());
}

TStatistiklasning Statistik::lasGenomDokumentet(const QString& fil, TStatistikunderlag& u, std::deque<QByteArray>& texter)
{
    TBerakning& b = m_.berakning;
    b.Andrad = false;
    m_.dokument.RensaDokument();
    // The document is emptied before loading, so a failed read leaves no rows of the previous file
    // in it.
    const TDietlasning las =
        LasBerakningsfil({b, m_.diabetes, m_.installningar.HeldagsLage, m_.uppslag, &m_mallar}, fil);
    TStatistiklasning ut;
    ut.orimligaMangder = las.orimligaMangder;
    if (!las.oppnad) {
        ut.grad = Lasgrad::Inte;
        // A too-large file's reason comes first, then the reader's own reason, and only then the
        // generic "no calculation" text.
        ut.orsak = las.forStor > 0 ? ForStorOrsak(las.forStor) : !las.orsak.isEmpty() ? las.orsak : INGEN_BERAKNING;
        return ut;
    }
    ut.grad = las.ok ? Lasgrad::Hel : Lasgrad::Delvis; // what was read before a fault counts
    // The sums copied below come from the recalculation, so it must run after the load and before
    // m_.summor is read.
    m_omrakna();
    u.rensa();
    texter.clear();
    const TSummor& s = m_.summor;
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            u.anvand(d, m);
            u.MaltidSumma[d][m] = s.MaltidSumma[d][m];
            // Rows are taken from 1 up to the meal's rows in use, and empty rows add nothing to
            // the statistics.
            for (int r = 1; r < b.RaderIBruk(d, m); ++r) {
                const TMaltidRad& rad = b.Rad(d, m, r);
                if (rad.ArTom())
                    continue;
                TStatistikrad ny;
                ny.dag = std::int8_t(d);
                ny.maltid = std::int8_t(m);
                ny.gram = rad.Gram;
                ny.naring = rad.Naring;
                ny.kod = QByteArrayView(rad.Kod.tecken, rad.Kod.langd);
                ny.namn = QByteArrayView(rad.Namn.tecken, rad.Namn.langd);
                // texter is a deque, whose emplace_back leaves earlier elements in place, so the
                // cells taken from it stay put until texter is cleared at the next read.
                ny.kodCell = texter.emplace_back(StatistikTextcell(rad.Kod.text()));
                ny.namnCell = texter.emplace_back(StatistikTextcell(rad.Namn.text()));
                u.rader.push_back(ny);
            }
        }
        u.DagSumma[d] = s.DagSumma[d];
    }
    u.Medel = s.Medel;
    u.MedelEnergi = s.MedelEnergi;
    u.heldag = !las.gammal && m_.installningar.HeldagsLage; // the old layout knows no whole-day mode
    return ut;
}

TStatistik Statistik::SkrivStatistik(const TFillista& filer, const TStatistikval& val, const Bytesut& ut)
{
    const Delar& p = m_;
    const int typ = val.typ;
    TStatistik resultat;
    // Names the listing could not open count as files not read at all, asked about as those are.
    for (const TFillista::Olasbar& o : filer.ejLasbara()) {
        resultat.fel.append(o.fil);
        resultat.felorsaker.append(o.orsak);
        if (val.fortsattVidFel && !val.fortsattVidFel(o.fil)) {
            resultat.avbruten = true;
            return resultat;
        }
    }
    const bool vikt = val.kallNv == Kalltabell::VIKT;
    // A weight list has no nutrient column, so it gets 0 decimals and an empty nutrient name.
    const int kallDecimaler = vikt ? 0 : p.katalog.Decimaler(val.kallNv);
    const QString kallNamn = vikt ? QString() : SkvTextcell(p.katalog.Namn(val.kallNv));
    const QString datum = QLocale().toString(val.datum.isValid() ? val.datum : QDate::currentDate(), QLocale::ShortFormat);
    // Writes a kind 3 list line in Windows-1252 ended by CR LF, the same form as the other kinds'
    // bytes.
    auto rad = [&ut](const QString& text) { ut(textfil::tillWin1252(text) + "\r\n"); };
    Kalltabell kallor;
    // The language's meal names: whole-day mode renames the document's meal 0 (and it stays so), which
    // is no name for the files read after a whole-day calculation.
    const Statistikrader skrivare(p.katalog, p.sprak.Maltidsnamn, p.sprak.HelaDagen);
    if (typ != 3) // kind 3's headers go with its lists
        ut(skrivare.rubrik(typ));

    const Livsmedelsuppslag::Omgang omgang(m_.uppslag); // one read transaction for the whole run
    // The workers' food cache outlives a run and is emptied only when the lookup's memory version
    // has changed.
    if (m_.uppslag.Minnesversion() != m_matversion) {
        m_mat.rensa();
        m_matversion = m_.uppslag.Minnesversion();
    }
    // Taken once as local values for the whole run; the worker function captures them by
    // reference.
    const std::array<bool, ANTAL_DAGAR> dagMed = p.berakning.DagMed;
    const std::int32_t alkoholfaktor = p.installningar.Alkoholfaktor;
    // A file's lines (kinds 0 to 2) or source rows (kind 3) from its rows and totals.
    auto skrivFil = [&](int i, const TStatistikunderlag& u, Statistikkorning::Resultat& r) {
        if (typ == 3)
            Kallrader(u, val.kallNv, r.kallor);
        else
            skrivare.skriv(r.rader, typ, val.baraMaltidssummor, StatistikTextcell(QFileInfo(filer.sokvag(i)).fileName()), u);
    };
    std::optional<Statistikkorning> korning;
    if (!val.dokumentvag && filer.antal() > 0) {
        // A worker count of 0 means a count chosen for the machine.
        const int arbetare = val.arbetare > 0 ? val.arbetare : Statistikkorning::arbetareForDatorn();
        korning.emplace(filer.antal(), arbetare, m_mat,
                        [&](int i, Statistiklasare& lasare, TStatistikunderlag& u, Statistikkorning::Resultat& r) {
                            r.las = lasare.las(filer.sokvag(i), u);
                            // An unreadable or old-layout file is neither summed nor written here;
                            // the old layout is read again on this thread through the document.
                            if (r.las.grad == Lasgrad::Inte || r.las.grad == Lasgrad::GammalForm)
                                return;
                            u.summera(dagMed, alkoholfaktor);
                            skrivFil(i, u, r);
                        });
    }
    const auto svarare = [this](const QString& kod, Statistikmallar::Mat& mat) { svara(kod, mat); };
    const auto eget = std::make_unique<TStatistikunderlag>();
    std::deque<QByteArray> texter;
    int sista = -1;               // the last file read, which the document is to hold
    bool sistaIDokumentet = false; // and whether it was read through the document

    for (int i = 0; i < filer.antal(); ++i) {
        const QString fil = filer.sokvag(i);
        Statistikkorning::Resultat r;
        if (korning)
            r = korning->nasta(svarare);
        const bool dokumentet = !korning || r.las.grad == Lasgrad::GammalForm;
        if (dokumentet) {
            // Clears the worker's result so that nothing of it mixes with the document read.
            r = Statistikkorning::Resultat{};
            r.las = lasGenomDokumentet(fil, *eget, texter);
            if (r.las.grad != Lasgrad::Inte)
                skrivFil(i, *eget, r);
        }
        for (const QString& orimlig : r.las.orimligaMangder)
            resultat.utelamnade.append(fil + QStringLiteral(": ") + orimlig);
        // A partly read file is noted but its rows still count. An unreadable one is skipped with
        // its reason, and a refusal from fortsattVidFel ends the run at once with avbruten set.
        if (r.las.grad == Lasgrad::Inte || r.las.grad == Lasgrad::Delvis) {
            (r.las.grad == Lasgrad::Inte ? resultat.fel : resultat.delvis).append(fil);
            if (r.las.grad == Lasgrad::Inte)
                resultat.felorsaker.append(r.las.orsak);
            if (val.fortsattVidFel && !val.fortsattVidFel(fil)) {
                resultat.avbruten = true;
                return resultat;
            }
            if (r.las.grad == Lasgrad::Inte)
                continue;
        }
        ++resultat.lastaFiler;
        sista = i;
        sistaIDokumentet = dokumentet;
        if (typ != 3) {
            // Kinds 0 to 2 write the bytes already made for this file.
            ut(r.rader);
        } else if (val.enLista) {
            for (const TKallrad& k : r.kallor)
                kallor.laggTill(k);
        } else {
            // One list per file, written as each file is done.
            if (vikt) {
                // A weight list repeats its header for each file. Otherwise the date and folder
                // header comes only before the first file, and a separator line comes before each
                // later one.
                rad(QStringLiteral("filnr;gram;gram;Kod;Livsmedel"));
            } else if (resultat.lastaFiler == 1) {
                rad(QStringLiteral(";;") + datum + QStringLiteral(" Mapp ") + SkvTextcell(val.mapp));
                rad(QStringLiteral("fil;") + kallNamn + QStringLiteral(";gram;Kod;Livsmedel"));
            } else {
                rad(QStringLiteral(" ; ; ;"));
            }
            // Emptied per file so that each list holds only this file's sources, each line
            // starting with the file name.
            kallor.rensa();
            for (const TKallrad& k : r.kallor)
                kallor.laggTill(k);
            for (const QString& text : kallor.rader(kallDecimaler, SkvTextcell(QFileInfo(fil).fileName()) + u';'))
                rad(text);
        }
    }
    // Ends the worker pool before the closing list and the final document read.
    korning.reset();
    if (typ == 3 && val.enLista) {
        if (vikt) {
            rad(QStringLiteral("gram;gram;livsmedel"));
        } else {
            // The single list's header counts every file whose rows are in it, partial ones
            // included.
            rad(QStringLiteral(";;") + datum + QStringLiteral(" Mapp ") + SkvTextcell(val.mapp) + QStringLiteral(" Summa ") +
                QString::number(resultat.lastaFiler) + QStringLiteral(" registreringar"));
            rad(kallNamn + QStringLiteral(";gram;Kod;Livsmedel"));
        }
        for (const QString& text : kallor.rader(kallDecimaler))
            rad(text);
    }
    // Afterwards the document holds the last calculation read, as after opening it.
    if (sista >= 0 && !sistaIDokumentet)
        lasGenomDokumentet(filer.sokvag(sista), *eget, texter);
    return resultat;
}

TStatistik Statistik::SkapaStatistik(const QStringList& filer, const TStatistikval& val, const Radut& ut)
{
    // Each chunk is split into lines at CR LF and decoded from Windows-1252. "a\r\nb\r\n" gives
    // "a" and "b" with no empty last line, and a tail without CR LF still becomes a line.
    return SkrivStatistik(TFillista(filer), val, [&ut](QByteArrayView bytes) {
        // Whole lines each time: split at CR LF.
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype slut = bytes.indexOf("\r\n", start);
            if (slut < 0)
                slut = bytes.size();
            ut(win1252::avkoda(bytes.data() + start, int(slut - start)));
            start = slut + 2;
        }
    });
}

TStatistik Statistik::SkapaStatistik(const QStringList& filer, int typ, bool baraMaltidssummor, const Radut& ut)
{
    TStatistikval val;
    // Every other choice keeps its TStatistikval default: protein, one list, and the worker count
    // chosen for the machine.
    val.typ = typ;
    val.baraMaltidssummor = baraMaltidssummor;
    return SkapaStatistik(filer, val, ut);
}

TStatistik Statistik::SkapaStatistik(const QStringList& filer, int typ, bool baraMaltidssummor)
{
    QStringList rader;
    // Each line is kept in order and handed over in TStatistik::rader.
    TStatistik ut = SkapaStatistik(filer, typ, baraMaltidssummor, [&rader](const QString& rad) { rader.append(rad); });
    ut.rader = std::move(rader);
    return ut;
}
