// Food search and pick lists of the program state: what the main window's search box, food list,
// country boxes, group and company lists and pick-list buttons run.
#include "app/Program.h"
#include "fooddata/Livsmedelslistor.h"

#include <QUrlQuery>

// Search texts are remembered for SattDabas to rerun. The free function fills livslista and
// returns the hit count, and val becomes the selected line.
int Program::SokLivsmedel(const QString& text, int val)
{
    emit grupplistaForsta();
    VisarFavoriter = false;
    SenasteSokord = text;
    const int traffar = ::SokLivsmedel(listor, text, sokfilter, livslista);
    livslistaVal = val;
    emit livslistaAndrad();
    return traffar;
}

// No hits clear the search box and send focus back to it. Otherwise focus goes to the list.
void Program::SokIgen(const QString& sokruta)
{
    const int traffar = SokLivsmedel(sokruta, 0);
    emit foretagslistaForsta();
    if (traffar == 0) {
        emit sokrutaText(QString());
        emit fokusBegard(Fokus::Sokruta);
    } else {
        emit fokusBegard(Fokus::Livslista);
    }
    emit grupplistaAndrad();
}

QStringList Program::FyllGrupplista() const
{
    return ::FyllGrupplista(listor, sokfilter, LivsmedelsgruppRubrik);
}

void Program::SokGrupp(const QString& grupp)
{
    // The search box is cleared even when the group is empty and nothing else happens.
    emit sokrutaText(QString());
    if (grupp.isEmpty())
        return;
    VisarFavoriter = false;
    ::SokGrupp(listor, grupp, livslista);
    livslistaVal = 0;
    emit livslistaAndrad();
    emit fokusBegard(Fokus::Livslista);
}

void Program::VisaLista(const TPicklista& lista)
{
    livslista = lista;
    livslistaVal = 0;
    VisarFavoriter = false;
    emit livslistaAndrad();
    emit fokusBegard(Fokus::Livslista);
}

void Program::VisaFavoriter()
{
    // The flag is set after VisaLista, which clears it. TaBortFavorit needs it so the context row
    // indexes favoriter.
    VisaLista(favoriter);
    VisarFavoriter = true;
}

void Program::VisaSenaste()
{
    VisaLista(senasteLivsmedel);
}

void Program::ValjMaltid(int maltid)
{
    const int aktuell = berakning.AktuellMaltid;
    // Pressing the current meal's button shows the foods used in that meal; "Mm1" stands for all snacks.
    const bool sammaKnapp = maltid == aktuell || (maltid == 3 && aktuell >= 3);
    if (sammaKnapp && maltid <= 3)
        VisaLista(maltidslistor[MaltidslistaFor(maltid)]);
    berakning.AktuellMaltid = maltid;
    MaltidsRubrik = MaltidsRubriker[maltid];
    Omrakna();
}

void Program::ValjDag(int dag)
{
    berakning.AktuellDag = dag;
    Omrakna();
}

void Program::SattKontextrad(int rad)
{
    Kontextrad = rad >= 0 && rad < livslista.synlig.size() ? rad : -1;
    // QStringList::value gives an empty string past the end, so the no-hit line yields an empty
    // code.
    Kontextkod = Kontextrad >= 0 ? KodUrDoldText(livslista.dold.value(Kontextrad)) : QString();
}

void Program::LaggTillFavorit()
{
    if (Kontextrad < 0)
        return;
    LaggTillOmNy(favoriter, livslista.synlig.at(Kontextrad), livslista.dold.value(Kontextrad));
}

void Program::TaBortFavorit()
{
    // Removal works only while favourites are shown, because Kontextrad indexes the shown list.
    if (Kontextrad < 0 || !VisarFavoriter || Kontextrad >= favoriter.antal())
        return;
    favoriter.synlig.removeAt(Kontextrad);
    favoriter.dold.removeAt(Kontextrad);
    VisaFavoriter();
}

void Program::VaxlaUtgatt(const QString& sokruta)
{
    switch (m_dialoger.fragaJaNejAvbryt(QStringLiteral("Visa också artiklar som UTGÅTT"))) {
    case Dialoger::Svar::Ja: sokfilter.VisaUtgatt = true; break;
    case Dialoger::Svar::Nej: sokfilter.VisaUtgatt = false; break;
    // Cancel keeps the filter as it was but still reruns the search.
    case Dialoger::Svar::Avbryt: break;
    }
    SokIgen(sokruta);
}

void Program::SokPaNamn()
{
    const auto svar = m_dialoger.lasText(QStringLiteral("Skriv ett ord att söka på (t.ex. soppa)"),
                                         QStringLiteral("Sökord+ENTER"));
    if (!svar)
        return;
    if (svar->size() < 2) {
        m_dialoger.visaMeddelande(QStringLiteral("Minst två tecken behövs för att söka"));
        return;
    }
    SokLivsmedel(*svar, 0);
    emit foretagslistaForsta();
    emit fokusBegard(Fokus::Livslista);
}

// The address comes from one of three sources. A "dab" code gives its number padded with zeros to
// 14 digits, so "dab12345" becomes "00000000012345". A code in Livdb100 gives livsmedelsId. A
// manufacturer's own www address is used only for http or https. Otherwise the result is an empty
// URL.
QUrl Program::ProduktinfoAdress(const QString& kod)
{
    // The values are encoded into the query, never spliced into the address.
    auto adress = [](const QString& vard, const QString& sokvag, const QList<std::pair<QString, QString>>& falt) {
        // A trailing slash makes resolved() append the path instead of replacing the base's last
        // segment.
        QUrl url(vard.endsWith(u'/') ? vard : vard + u'/');
        url = url.resolved(QUrl(sokvag));
        QUrlQuery fraga;
        fraga.setQueryItems(falt);
        url.setQuery(fraga);
        return url;
    };
    if (kod.startsWith(QStringLiteral("dab")))
        return adress(installningar.DabasWebb, QStringLiteral("PublicDb/PublicArticle.aspx"),
                      {{QStringLiteral("typ"), QStringLiteral("PB")},
                       {QStringLiteral("GTIN"), kod.mid(3).rightJustified(14, u'0')}});
    if (m_uppslag && m_uppslag->HittaI(Livsmedelstabell::Livdb100, kod))
        return adress(installningar.LivsmedelsverketWebb, QStringLiteral("Naringssok/Naringsamnen.aspx"),
                      {{QStringLiteral("livsmedelsId"), kod}});
    if (m_uppslag) {
        if (const auto fabrikant = m_uppslag->HittaI(Livsmedelstabell::Fabrikant, kod)) {
            const QUrl www = QUrl::fromUserInput(fabrikant->www);
            if (!fabrikant->www.trimmed().isEmpty() && www.isValid() &&
                (www.scheme() == u"http" || www.scheme() == u"https"))
                return www;
        }
    }
    return {};
}

void Program::Produktinfo(const QString& kod)
{
    const QUrl url = ProduktinfoAdress(kod);
    // Nothing opens for an empty or invalid address.
    if (url.isValid() && !url.isEmpty())
        m_dialoger.oppnaWebbadress(url);
}

void Program::SattDabas(bool dabas)
{
    sokfilter.Dabas = dabas;
    // The notice shows when turning the filter on, and also when the data is already loading or
    // loaded. The first time, the timer starts the loading. Once loaded, the company list is shown
    // or hidden to match.
    if (dabas || listor.dabasStatus != DabasStatus::EjLaddad) {
        m_dialoger.visaMeddelande(DABAS_OBS);
        if (listor.dabasStatus == DabasStatus::EjLaddad) {
            listor.dabasStatus = DabasStatus::Laddar;
            emit statusText(QStringLiteral("Wait while reading"));
            m_dabasTimer.start();
        } else if (listor.dabasStatus == DabasStatus::Laddad) {
            emit foretagslistaVisas(dabas);
        }
    }
    SokLivsmedel(SenasteSokord);
}

void Program::ValjForetag(const QString& foretag)
{
    // The company is searched as a text made of "/" and its name, through the same search as the
    // search box.
    SokLivsmedel(QStringLiteral("/") + foretag, 0);
    emit grupplistaForsta();
    emit fokusBegard(Fokus::Livslista);
}
