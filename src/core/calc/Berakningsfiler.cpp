// Saving, opening and deleting calculations and the earlier-calculations list.
#include "Berakningsfiler.h"

#include "Dietfil.h"
#include "base/Filnamn.h"
#include "base/Sparfel.h"
#include "base/Sparfildialog.h"
#include "base/TextFil.h"
#include "norms/Standardnorm.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

const QString DIET_FILTER = QStringLiteral("matlund (*.diet)");

} // namespace

Berakningsfiler::Berakningsfiler(const Delar& delar, std::function<void()> omrakna,
                                 std::function<void(const QString&)> sattHuvudrubrik)
    : m_(delar), m_omrakna(std::move(omrakna)), m_sattHuvudrubrik(std::move(sattHuvudrubrik))
{
    datumrad = [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); };
}

QString Berakningsfiler::fullSokvag(const QString& namn) const
{
    // A name without folder ("bytalla.diet") lands in the start folder, the program's current folder.
    return QDir::isRelativePath(namn) ? QDir(m_.installningar.Startmapp).filePath(namn) : namn;
}

void Berakningsfiler::flyttaForstITidigare(const QString& namn)
{
    const qsizetype fanns = senasteBerakningar.indexOf(namn, 1);
    if (fanns >= 1)
        senasteBerakningar.removeAt(fanns);
    senasteBerakningar.insert(1, namn);
}

bool Berakningsfiler::SparaBerakning()
{
    if (AutoFilnamn.isEmpty() && !m_.texter.Dokumentfil.isEmpty())
        return sparaTill(m_.texter.Dokumentfil);
    return SparaBerakningSom();
}

bool Berakningsfiler::SparaBerakningSom()
{
    QString namn = AutoFilnamn;
    if (namn.isEmpty())
        namn = SparaFilMedAndelse(m_.dialoger, QStringLiteral("Spara beräkning"), m_.installningar.BerakningsMapp,
                                  DIET_FILTER, QStringLiteral(".diet"));
    if (namn.isEmpty())
        return false;
    return sparaTill(namn);
}

bool Berakningsfiler::sparaTill(const QString& namn)
{
    const QString diet = MedAndelse(fullSokvag(namn), QStringLiteral(".diet"));
    flyttaForstITidigare(diet);
    // Each file is written whole or not at all: a failure keeps the previous file. What could not be
    // written is told once, with the reason.
    Sparfel fel;
    QString orsak;
    const QString anteckningar = MedAndelse(diet, QStringLiteral(".txt"));
    if (!m_.texter.Anteckningar.isEmpty() && !textfil::skrivRader(anteckningar, m_.texter.Anteckningar, &orsak))
        fel.notera(anteckningar, orsak);
    const bool sparad = textfil::skrivRader(
        diet, SkrivDietfil(m_.berakning, m_.diabetes, m_.installningar.HeldagsLage, datumrad()), &orsak);
    if (sparad) {
        m_.texter.Dokumenttitel = diet;
        m_.texter.Dokumentfil = diet;
        m_.berakning.Andrad = false;
        m_sattHuvudrubrik(diet + QStringLiteral("   ") + m_.norm.Rubrik);
    } else {
        fel.notera(diet, orsak);
    }
    const QString norm = MedAndelse(diet, QStringLiteral(".norm"));
    if (!textfil::skrivRader(norm, SkrivNormfil(m_.norm), &orsak))
        fel.notera(norm, orsak);
    // The companion file of the norm's producer.
    for (const Kompanjonsfil& k : kompanjonsfiler)
        if (k.normtyp == m_.norm.Normtyp && k.spara && !k.spara(MedAndelse(diet, k.andelse), &orsak))
            fel.notera(MedAndelse(diet, k.andelse), orsak);
    if (!fel.tomt())
        m_.dialoger.visaMeddelande(fel.meddelande(), Dialoger::Ikon::Fel);
    return sparad;
}

namespace {

// The hidden text of a meal-list entry: name{code}grams@unit, made in one piece from the row's texts.
QString doldText(const TMaltidRad& rad)
{
    char siffror[24];
    const auto [slut, fel] = std::to_chars(siffror, siffror + sizeof siffror, std::lround(rad.Gram));
    const int antalSiffror = fel == std::errc() ? int(slut - siffror) : 0;
    QString dold(rad.Namn.langd + rad.Kod.langd + antalSiffror + rad.Enhet.langd + 3, Qt::Uninitialized);
    char16_t* ut = reinterpret_cast<char16_t*>(dold.data());
    ut += win1252::avkodaTill(rad.Namn.tecken, rad.Namn.langd, ut);
    *ut++ = u'{';
    ut += win1252::avkodaTill(rad.Kod.tecken, rad.Kod.langd, ut);
    *ut++ = u'}';
    for (int i = 0; i < antalSiffror; ++i)
        *ut++ = char16_t(siffror[i]);
    *ut++ = u'@';
    win1252::avkodaTill(rad.Enhet.tecken, rad.Enhet.langd, ut);
    return dold;
}

} // namespace

void Berakningsfiler::byggMaltidslistor()
{
    m_namn.begransa();
    // Only the first row of each name counts in a list, so a name seen before costs one lookup.
    std::array<std::vector<std::pair<int, QString>>, ANTAL_MALTIDSLISTOR> poster; // name number, hidden text
    std::vector<std::uint8_t> sedd; // one bit per list, by name number
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            const int lista = MaltidslistaFor(m);
            const std::uint8_t bit = std::uint8_t(1u << lista);
            for (int r = 0; r < m_.berakning.RaderIBruk(d, m); ++r) {
                const TMaltidRad& rad = m_.berakning.Rad(d, m, r);
                if (rad.ArTom())
                    continue;
                const int nummer = m_namn.nummer(std::string_view(rad.Namn.tecken, rad.Namn.langd));
                if (std::size_t(nummer) >= sedd.size())
                    sedd.resize(std::size_t(m_namn.antal()) * 2);
                if (sedd[std::size_t(nummer)] & bit)
                    continue;
                sedd[std::size_t(nummer)] |= bit;
                poster[std::size_t(lista)].emplace_back(nummer, doldText(rad));
            }
        }
    }
    // Sorted by the names' places; equal names keep the order they came in.
    m_namn.ordna();
    for (int i = 0; i < ANTAL_MALTIDSLISTOR; ++i) {
        std::vector<std::pair<int, QString>>& lista = poster[std::size_t(i)];
        std::stable_sort(lista.begin(), lista.end(),
                         [this](const auto& a, const auto& b) { return m_namn.plats(a.first) < m_namn.plats(b.first); });
        TPicklista& ut = m_.picklistor.maltidslistor[std::size_t(i)];
        ut = TPicklista{};
        ut.synlig.reserve(qsizetype(lista.size()));
        ut.dold.reserve(qsizetype(lista.size()));
        for (auto& [nummer, dold] : lista) {
            ut.synlig.append(m_namn.text(nummer));
            ut.dold.append(std::move(dold));
        }
    }
}

Berakningsfiler::Oppning Berakningsfiler::HamtaBerakning(bool sammaBerakning)
{
    emit tidigareLista(false);
    // The unsaved work beside the calculation is asked about first, then the calculation itself; a
    // Cancel to either leaves everything as it was.
    if ((!sammaBerakning && !m_.dokument.SlappSidoarbete()) || (m_.berakning.Andrad && !FragaOmSpara())) {
        AutoFilnamn.clear();
        return Oppning::Avbruten;
    }
    Oppning oppning = Oppning::Avbruten;
    QString namn = AutoFilnamn;
    if (namn.isEmpty())
        namn = m_.dialoger.oppnaFil(QStringLiteral("Öppna beräkning"), m_.installningar.BerakningsMapp, DIET_FILTER);
    // A cancelled file dialog leaves the calculation, the food list and the search as they were.
    if (namn.isEmpty()) {
        AutoFilnamn.clear();
        return Oppning::Avbruten;
    }
    // A file larger than any calculation is refused by its size before anything is read or cleared:
    // the calculation on the screen stays as it was.
    const QString diet = fullSokvag(namn);
    if (const QFileInfo info(diet); info.isFile() && info.size() > StorstaBerakningsfil()) {
        m_.dialoger.visaMeddelande(ForStorBerakningText(m_.sprak.BerakningForStor, diet, info.size()),
                                   Dialoger::Ikon::Fel);
        AutoFilnamn.clear();
        return Oppning::Misslyckad;
    }
    m_.dokument.RensaDokument(!sammaBerakning);
    bool gammal = false;
    {
        flyttaForstITidigare(diet);
        if (const auto notes = textfil::lasRader(MedAndelse(diet, QStringLiteral(".txt")))) {
            m_.texter.Anteckningar = *notes;
            emit m_.dokument.anteckningarAndrade();
        }
        bool utelamnat = false;
        if (const auto norm = textfil::lasRader(MedAndelse(diet, QStringLiteral(".norm")))) {
            if (LasNormfil(*norm, m_.norm) > 0) {
                utelamnat = true;
                m_.dialoger.visaMeddelande(QStringLiteral("Normfilen har orimliga värden; de räknas som inget behov."),
                                           Dialoger::Ikon::Varning);
            }
        }
        // The companion file of the norm's producer, by the kind just read.
        for (const Kompanjonsfil& k : kompanjonsfiler) {
            if (k.normtyp != m_.norm.Normtyp || !k.las)
                continue;
            const QString fil = MedAndelse(diet, k.andelse);
            k.las(fil, QFileInfo(fil).isFile()); // a pipe or device of that name is no companion file
        }
        if (UppdateraIdealEnergi(m_.norm, m_.installningar, m_.installningsceller))
            emit installningarAndrade();

        const TDietlasning las =
            LasBerakningsfil({m_.berakning, m_.diabetes, m_.installningar.HeldagsLage, m_.uppslag, &m_mallar}, diet);
        gammal = las.gammal;
        if (las.forStor > 0) // grown since it was looked at
            m_.dialoger.visaMeddelande(ForStorBerakningText(m_.sprak.BerakningForStor, diet, las.forStor),
                                       Dialoger::Ikon::Fel);
        else if (!las.ok)
            m_.dialoger.visaMeddelande(QStringLiteral("Kan ej öppna beräkningen"), Dialoger::Ikon::Fel);
        for (const QString& meddelande : las.okandaKoder)
            m_.dialoger.visaMeddelande(meddelande);
        if (!las.orimligaMangder.isEmpty())
            m_.dialoger.visaMeddelande(OrimligaMangderText(las.orimligaMangder), Dialoger::Ikon::Varning);
        if (las.forMycket)
            m_.dialoger.visaMeddelande(QStringLiteral("Beräkningen innehåller fler rader än programmet kan visa. "
                                                     "Det som inte ryms har inte lästs in."),
                                      Dialoger::Ikon::Varning);
        utelamnat = utelamnat || !las.okandaKoder.isEmpty() || !las.orimligaMangder.isEmpty() || las.forMycket;
        oppning = !las.ok ? Oppning::Misslyckad : utelamnat ? Oppning::MedUtelamnat : Oppning::Hel;
        if (las.oppnad && !las.gammal) {
            // A file that failed part-way does not name the calculation: what shows is only part of it.
            if (las.ok) {
                m_.texter.Dokumenttitel = diet + QStringLiteral("   ") + las.datum;
                m_.texter.Dokumentfil = diet;
            }
            emit installningarAndrade();
        }
    }
    m_omrakna();
    if (!gammal) {
        m_.berakning.AktuellKolumn = 4;
        byggMaltidslistor();
        m_.berakning.Andrad = false;
    }
    AutoFilnamn.clear();
    return oppning;
}

void Berakningsfiler::ValjTidigare(int index)
{
    emit tidigareLista(false);
    if (index < 1 || index >= senasteBerakningar.size())
        return;
    AutoFilnamn = senasteBerakningar.at(index);
    HamtaBerakning();
}

void Berakningsfiler::RaderaBerakningar()
{
    for (;;) {
        const QString fil = m_.dialoger.oppnaFil(QStringLiteral("Välj beräkning som du vill radera."),
                                                m_.installningar.BerakningsMapp, DIET_FILTER);
        if (fil.isEmpty())
            return;
        QFile::remove(fil);
        // The person, per-kg and ketogenic companions are left, as they always were.
        for (const char* andelse : {".txt", ".norm", ".akt", ".enorm", ".harris"})
            QFile::remove(MedAndelse(fil, QLatin1String(andelse)));
        m_.dialoger.visaMeddelande(MedAndelse(fil, QStringLiteral(".diet")) + QStringLiteral(" borttagen"));
    }
}

bool Berakningsfiler::FragaOmSpara()
{
    switch (m_.dialoger.fragaJaNejAvbryt(m_.sprak.SparaFraga)) {
    case Dialoger::Svar::Avbryt: return false;
    case Dialoger::Svar::Ja:
        // A save that did not happen (dialog cancelled, write failed) must not be followed by losing the work.
        return SparaBerakning();
    case Dialoger::Svar::Nej: return true;
    }
    return true;
}
