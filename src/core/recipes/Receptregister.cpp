#include "Receptregister.h"

#include "base/Teckenkontroll.h"
#include "base/TextTillTal.h"
#include "fooddata/TabellSchema.h"

#include <cmath>
#include <utility>

Receptregister::Receptregister(Tabellager& tabeller, Livsmedelsuppslag& uppslag, Livsmedelslistor& listor,
                               TBerakning& berakning, const TSummor& summor, Dialoger& dialoger,
                               TReceptkopplingar kopplingar, QObject* parent)
    : QObject(parent), m_tabeller(tabeller), m_uppslag(uppslag), m_listor(listor), m_berakning(berakning),
      m_summor(summor), m_dialoger(dialoger), m_kopplingar(std::move(kopplingar))
{
}

bool Receptregister::ByggReceptlistor(QString* fel)
{
    return LasReceptlista(m_tabeller, Register::Egna, m_listor.EgnaReceptLista, fel) &&
           LasReceptlista(m_tabeller, Register::Allmanna, m_listor.AllmannaReceptLista, fel);
}

int Receptregister::ledigRad(int r) const
{
    for (; r <= SISTA_RAD; ++r) {
        if (m_berakning.Rad(m_berakning.AktuellDag, m_berakning.AktuellMaltid, r).ArTom())
            return r;
    }
    return -1;
}

void Receptregister::fyllRad(TMaltidRad& rad, const TKodgramPost& post, float delare)
{
    rad.rensa();
    if (post.kod.contains(u':')) {
        // A text row keeps its stored amount.
        rad.tilldelaTextkod(post.kod);
        rad.Namn.tilldela(post.kod);
        rad.Enhet.tilldela(post.enhet);
        rad.Portionsvikt = float(post.enhetsvikt);
        rad.Gram = float(post.gram);
        return;
    }
    // A missing nutrient keeps its mark, as when the food is chosen from the list.
    for (Livsmedelstabell t : {Livsmedelstabell::Livdb100, Livsmedelstabell::Fabrikant, Livsmedelstabell::Egna,
                               Livsmedelstabell::Dabas, Livsmedelstabell::Livdb2005}) {
        const auto fynd = m_uppslag.HittaI(t, post.kod);
        if (!fynd)
            continue;
        const TLivsmedel& l = *fynd;
        rad.Kod.tilldela(post.kod);
        rad.Namn.tilldela(l.Livsmedel);
        rad.Gram = float(post.gram) / delare;
        rad.Kgpris = float(l.Kgpris);
        for (int k = 0; k < ANTAL_NV; ++k)
            rad.Naring[k] = float(l.Varden[k]);
        if (t == Livsmedelstabell::Livdb100) {
            // The stored unit wins over the national table's own.
            rad.Enhet.tilldela(!post.enhet.isEmpty() ? post.enhet : l.Enhet);
            rad.Portionsvikt = float(post.harEnhet ? post.enhetsvikt : l.Portionsstorlek);
            for (int i = 0; i < 4; ++i) {
                rad.Enheter[i].Enhet.tilldela(l.Enheter[i].Enhet);
                rad.Enheter[i].Gram = float(l.Enheter[i].Gram);
            }
        } else {
            rad.Enhet.tilldela(l.Enhet);
            rad.Portionsvikt = float(l.Portionsstorlek);
        }
        return;
    }
}

bool Receptregister::LaddaRecept(const QString& nyckel)
{
    if (KokbokAktiv) {
        if (ReceptAndrat && m_dialoger.fragaJaNejAvbryt(SPARA_RECEPT_FRAGA) != Dialoger::Svar::Nej)
            return false;
        if (kokbokenSlapper && !kokbokenSlapper())
            return false;
        m_kopplingar.rensaDokument();
        m_berakning.Andrad = true;
        ReceptAndrat = false;
    }
    QString rubrik;
    const Register reg = nyckel.contains(QStringLiteral("receptegna")) ? Register::Egna : Register::Allmanna;
    if (nyckel.contains(QStringLiteral("receptegna")) || nyckel.contains(QStringLiteral("receptallm"))) {
        SenasteReceptregister = reg == Register::Egna ? QStringLiteral("egna") : QStringLiteral("allm");
        const TLivsmedelLista& lista = reg == Register::Egna ? m_listor.EgnaReceptLista : m_listor.AllmannaReceptLista;
        for (const TLivsmedelPost& p : lista) {
            if (p.Kod == nyckel) {
                rubrik = p.Namn;
                break;
            }
        }
    }
    const auto post = rubrik.isEmpty() ? std::nullopt : HittaRecept(m_tabeller, reg, rubrik);
    if (!post) {
        m_dialoger.visaMeddelande(HITTAR_INTE_RECEPTET);
        return false;
    }

    falt.Arbetsgang = post->Beskrivning;
    falt.Rubrik = post->Rubrik;
    falt.Grupp1 = post->Grupp1;
    falt.Grupp2 = post->Grupp2;
    falt.Port = post->GrundPort;
    falt.Extra1 = post->Reserv1;
    falt.Extra2 = post->Reserv2;
    emit faltAndrade();

    float delare = float(TextTillTal(post->GrundPort));
    if (delare < 0.01f || KokbokAktiv)
        delare = 1.0f;
    if (delare > 1.99f &&
        m_dialoger.fragaJaNej(texter().ReceptetArPa + post->GrundPort.trimmed() + texter().DelaNerFraga) != Dialoger::Svar::Ja)
        delare = 1.0f;

    // Rows go into the free rows from the first free one on; rows in use are never written over.
    const int dag = m_berakning.AktuellDag, maltid = m_berakning.AktuellMaltid;
    bool fickPlats = true;
    int r = ledigRad(1);
    auto nasta = [&](auto&& fyll) {
        if (r < 0) {
            fickPlats = false;
            return;
        }
        fyll(m_berakning.Rad(dag, maltid, r));
        r = ledigRad(r + 1);
    };
    auto textrad = [](const QString& text) {
        return [text](TMaltidRad& rad) {
            rad.rensa();
            rad.tilldelaTextkod(text);
            rad.Namn.tilldela(text);
        };
    };
    if (!KokbokAktiv && ReceptMarkering == 0)
        ReceptMarkering = m_dialoger.fragaJaNej(texter().MarkeraFraga) == Dialoger::Svar::Ja ? 1 : 2;
    const bool markera = !KokbokAktiv && ReceptMarkering == 1;
    if (markera)
        nasta(textrad(post->Rubrik.left(RUBRIK_MAX) + u':'));
    for (const TKodgramPost& p : AvkodaKodgram(post->kodgram)) {
        if (r < 0) {
            fickPlats = false;
            break;
        }
        // A code that no table holds leaves its row empty.
        nasta([&](TMaltidRad& rad) { fyllRad(rad, p, delare); });
    }
    if (markera)
        nasta(textrad(QStringLiteral("---:")));
    m_berakning.Andrad = true;
    m_berakning.AktuellKolumn = 4;
    m_kopplingar.omrakna();
    if (m_kopplingar.gridPosition)
        m_kopplingar.gridPosition(m_berakning.AktuellRad, 4);
    if (!fickPlats)
        m_dialoger.visaMeddelande(RECEPT_FICK_INTE_PLATS);
    if (KokbokAktiv)
        emit laddatIKokbok();
    return true;
}

bool Receptregister::SparaRecept(Register reg)
{
    const bool allm = reg == Register::Allmanna;
    if (allm && m_dialoger.fragaJaNejAvbryt(ALLMANNA_FRAGA) != Dialoger::Svar::Ja)
        return false;
    if (falt.Rubrik.isEmpty()) {
        m_dialoger.visaMeddelande(texter().RubrikSaknas);
        return false;
    }
    // The title names the recipe in lists and printed files, which hold Windows-1252.
    for (const auto& [text, namn] : {std::pair{&falt.Rubrik, QStringLiteral("receptets rubrik")},
                                     std::pair{&falt.Grupp1, QStringLiteral("gruppen")},
                                     std::pair{&falt.Grupp2, QStringLiteral("gruppen")},
                                     std::pair{&falt.Port, QStringLiteral("portionerna")},
                                     std::pair{&falt.Extra1, QStringLiteral("tilläggstexten")},
                                     std::pair{&falt.Extra2, QStringLiteral("tilläggstexten")},
                                     std::pair{&falt.Arbetsgang, QStringLiteral("arbetsgången")}}) {
        if (const QString fel = Win1252Fel(*text, namn); !fel.isEmpty()) {
            m_dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
            return false;
        }
    }
    // The search lists keep 80 characters of a title: a longer one could never be loaded again.
    if (falt.Rubrik.size() > RUBRIK_MAX) {
        m_dialoger.visaMeddelande(RUBRIK_FOR_LANG);
        return false;
    }
    QString fel;
    const auto finns = HittaRecept(m_tabeller, reg, falt.Rubrik, &fel);
    if (!fel.isEmpty()) {
        m_dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return false;
    }
    if (finns && m_dialoger.fragaJaNej(texter().ReceptFinnsFraga) != Dialoger::Svar::Ja)
        return false;
    TReceptpost post;
    post.Rubrik = finns ? finns->Rubrik : falt.Rubrik;
    post.Grupp1 = falt.Grupp1;
    post.Grupp2 = falt.Grupp2;
    post.kodgram = KodaKodgram(m_berakning, m_berakning.AktuellDag, m_berakning.AktuellMaltid);
    post.Beskrivning = falt.Arbetsgang;
    post.GrundPort = falt.Port;
    post.Reserv1 = falt.Extra1;
    post.Reserv2 = falt.Extra2;
    if (!SparaReceptpost(m_tabeller, reg, post, &fel)) {
        m_dialoger.visaMeddelande(QStringLiteral("Receptet kunde inte sparas: ") + fel, Dialoger::Ikon::Fel);
        return false;
    }
    m_kopplingar.tomLivslista();
    ByggReceptlistor();
    emit registerAndrat();
    m_dialoger.visaMeddelande(falt.Rubrik + (allm ? QStringLiteral(" upplagd i allmänna receptregistret.")
                                                  : texter().UpplagtEgna));
    return true;
}

bool Receptregister::TaBortRecept()
{
    const Register reg = SenasteReceptregister == u"egna" ? Register::Egna : Register::Allmanna;
    const QString rubrik = falt.Rubrik;
    if (m_dialoger.fragaJaNej(texter().RaderaFraga + rubrik) != Dialoger::Svar::Ja)
        return false;
    QString fel;
    if (!TaBortReceptpost(m_tabeller, reg, rubrik, &fel))
        m_dialoger.visaMeddelande(fel.isEmpty() ? QStringLiteral("Cannot find ") + rubrik : fel);
    falt.Arbetsgang.clear();
    falt.Rubrik.clear();
    emit faltAndrade();
    emit stangEditor();
    m_kopplingar.tomLivslista();
    ByggReceptlistor();
    emit registerAndrat();
    return true;
}

void Receptregister::RensaEditor()
{
    falt.Rubrik.clear();
    falt.Arbetsgang.clear();
    emit faltAndrade();
}

QList<TReceptpost> Receptregister::Poster(Register r, Receptsortering sortering)
{
    return LasReceptposter(m_tabeller, r, sortering);
}

std::optional<TReceptpost> Receptregister::Hitta(Register r, const QString& rubrik)
{
    return HittaRecept(m_tabeller, r, rubrik);
}

QStringList Receptregister::Ingredienser(const QString& kodgram)
{
    QStringList rader;
    for (const TKodgramPost& p : AvkodaKodgram(kodgram)) {
        if (p.kod.contains(u':'))
            continue;
        const QString gram = p.harEnhet ? QString::number(std::llround(p.gram)) : p.gramText;
        // A code found in several of these tables gives one line for each.
        for (Livsmedelstabell t : {Livsmedelstabell::Livdb100, Livsmedelstabell::Dabas, Livsmedelstabell::Egna,
                                   Livsmedelstabell::Livdb2005}) {
            if (const auto l = m_uppslag.HittaI(t, p.kod))
                rader.append(gram.rightJustified(7, u' ') + QStringLiteral("g    ") + l->Livsmedel);
        }
    }
    return rader;
}

QString Receptregister::Nyckel(Register r, const QString& rubrik) const
{
    const TLivsmedelLista& lista = r == Register::Egna ? m_listor.EgnaReceptLista : m_listor.AllmannaReceptLista;
    const QString namn = rubrik.left(RUBRIK_MAX);
    for (const TLivsmedelPost& p : lista) {
        if (p.Namn == namn)
            return p.Kod;
    }
    return {};
}

void Receptregister::KopieraTillMaltid(Register r, const QString& rubrik)
{
    const QString nyckel = Nyckel(r, rubrik);
    if (nyckel.isEmpty()) {
        m_dialoger.visaMeddelande(HITTAR_INTE_RECEPTET);
        return;
    }
    LaddaRecept(nyckel);
}
