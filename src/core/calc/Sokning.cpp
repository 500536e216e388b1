// The food search and the pick lists.
#include "Sokning.h"

#include "lang/Sprakuppsattningar.h"
#include "fooddata/Livsmedelslistor.h"

#include <QUrlQuery>

Sokning::Sokning(const Delar& delar, std::function<void()> omrakna) : m_(delar), m_omrakna(std::move(omrakna))
{
    m_dabasTimer.setSingleShot(true);
    m_dabasTimer.setInterval(1000);
    connect(&m_dabasTimer, &QTimer::timeout, this, &Sokning::lasDabasLista);
}

int Sokning::SokLivsmedel(const QString& text, int val)
{
    emit grupplistaForsta();
    m_.picklistor.VisarFavoriter = false;
    SenasteSokord = text;
    const int traffar = ::SokLivsmedel(m_.listor, text, sokfilter, m_.picklistor.livslista, m_.sprak, valdaKoder(),
                                       &m_.picklistor.bastaRader);
    // Nothing found but close names offered: the first of them is chosen, ready for Enter; the same
    // when only everyday words found something.
    const int forsta = ForstaValet(m_.picklistor.livslista);
    m_.picklistor.livslistaVal = forsta > 0 ? forsta : val;
    emit livslistaAndrad();
    return traffar;
}

QSet<QString> Sokning::valdaKoder() const
{
    const TPicklistor& p = m_.picklistor;
    QSet<QString> koder;
    for (const TPicklista* lista : {&p.senasteLivsmedel, &p.favoriter,
                                    &p.maltidslistor[size_t(MaltidslistaFor(std::max(0, m_.berakning.AktuellMaltid)))]}) {
        for (const QString& dold : lista->dold)
            koder.insert(KodUrDoldText(dold));
    }
    koder.remove(QString());
    return koder;
}

void Sokning::SokIgen(const QString& sokruta)
{
    const int traffar = SokLivsmedel(sokruta, 0);
    emit foretagslistaForsta();
    if (traffar == 0 && ForstaLiknande(m_.picklistor.livslista) < 0) {
        emit sokrutaText(QString());
        emit fokusBegard(Fokus::Sokruta);
    } else {
        emit fokusBegard(Fokus::Livslista);
    }
    emit grupplistaAndrad();
}

QStringList Sokning::FyllGrupplista() const
{
    return ::FyllGrupplista(m_.listor, sokfilter, m_.sprak.Livsmedelsgrupper);
}

void Sokning::SokGrupp(const QString& grupp)
{
    emit sokrutaText(QString());
    if (grupp.isEmpty())
        return;
    m_.picklistor.VisarFavoriter = false;
    ::SokGrupp(m_.listor, grupp, m_.picklistor.livslista);
    m_.picklistor.bastaRader = 0;
    m_.picklistor.livslistaVal = 0;
    emit livslistaAndrad();
    emit fokusBegard(Fokus::Livslista);
}

void Sokning::VisaLista(const TPicklista& lista)
{
    m_.picklistor.livslista = lista;
    m_.picklistor.bastaRader = 0;
    m_.picklistor.livslistaVal = 0;
    m_.picklistor.VisarFavoriter = false;
    emit livslistaAndrad();
    emit fokusBegard(Fokus::Livslista);
}

void Sokning::VisaFavoriter()
{
    VisaLista(m_.picklistor.favoriter);
    m_.picklistor.VisarFavoriter = true;
}

void Sokning::VisaSenaste()
{
    VisaLista(m_.picklistor.senasteLivsmedel);
}

void Sokning::ValjMaltid(int maltid)
{
    const int aktuell = m_.berakning.AktuellMaltid;
    // Pressing the current meal's button shows the foods used in that meal; "Mm1" stands for all snacks.
    const bool sammaKnapp = maltid == aktuell || (maltid == 3 && aktuell >= 3);
    if (sammaKnapp && maltid <= 3)
        VisaLista(m_.picklistor.maltidslistor[MaltidslistaFor(maltid)]);
    m_.berakning.AktuellMaltid = maltid;
    m_.texter.MaltidsRubrik = m_.texter.MaltidsRubriker[maltid];
    m_omrakna();
}

void Sokning::ValjDag(int dag)
{
    m_.berakning.AktuellDag = dag;
    m_omrakna();
}

void Sokning::SattKontextrad(int rad)
{
    TPicklistor& p = m_.picklistor;
    p.Kontextrad = rad >= 0 && rad < p.livslista.synlig.size() ? rad : -1;
    p.Kontextkod = p.Kontextrad >= 0 ? KodUrDoldText(p.livslista.dold.value(p.Kontextrad)) : QString();
}

void Sokning::LaggTillFavorit()
{
    TPicklistor& p = m_.picklistor;
    if (p.Kontextrad < 0)
        return;
    LaggTillOmNy(p.favoriter, p.livslista.synlig.at(p.Kontextrad), p.livslista.dold.value(p.Kontextrad));
}

void Sokning::TaBortFavorit()
{
    TPicklistor& p = m_.picklistor;
    if (p.Kontextrad < 0 || !p.VisarFavoriter || p.Kontextrad >= p.favoriter.antal())
        return;
    p.favoriter.synlig.removeAt(p.Kontextrad);
    p.favoriter.dold.removeAt(p.Kontextrad);
    VisaFavoriter();
}

void Sokning::VaxlaUtgatt(const QString& sokruta)
{
    switch (m_.dialoger.fragaJaNejAvbryt(m_.sprak.VisaUtgatt)) {
    case Dialoger::Svar::Ja: sokfilter.VisaUtgatt = true; break;
    case Dialoger::Svar::Nej: sokfilter.VisaUtgatt = false; break;
    case Dialoger::Svar::Avbryt: break;
    }
    SokIgen(sokruta);
}

void Sokning::SokPaNamn()
{
    const auto svar = m_.dialoger.lasText(QStringLiteral("Skriv ett ord att söka på (t.ex. soppa)"),
                                          m_.sprak.Sokord);
    if (!svar)
        return;
    if (svar->size() < 2) {
        m_.dialoger.visaMeddelande(QStringLiteral("Minst två tecken behövs för att söka"));
        return;
    }
    SokLivsmedel(*svar, 0);
    emit foretagslistaForsta();
    emit fokusBegard(Fokus::Livslista);
}

QUrl Sokning::ProduktinfoAdress(const QString& kod)
{
    // The values are encoded into the query, never spliced into the address.
    auto adress = [](const QString& vard, const QString& sokvag, const QList<std::pair<QString, QString>>& falt) {
        QUrl url(vard.endsWith(u'/') ? vard : vard + u'/');
        url = url.resolved(QUrl(sokvag));
        QUrlQuery fraga;
        fraga.setQueryItems(falt);
        url.setQuery(fraga);
        return url;
    };
    const Installningar& installningar = m_.installningar;
    if (kod.startsWith(QStringLiteral("dab")))
        return adress(installningar.DabasWebb, QStringLiteral("PublicDb/PublicArticle.aspx"),
                      {{QStringLiteral("typ"), QStringLiteral("PB")},
                       {QStringLiteral("GTIN"), kod.mid(3).rightJustified(14, u'0')}});
    if (m_.uppslag.HittaI(Livsmedelstabell::Livdb100, kod))
        return adress(installningar.LivsmedelsverketWebb, QStringLiteral("Naringssok/Naringsamnen.aspx"),
                      {{QStringLiteral("livsmedelsId"), kod}});
    if (const auto fabrikant = m_.uppslag.HittaI(Livsmedelstabell::Fabrikant, kod)) {
        const QUrl www = QUrl::fromUserInput(fabrikant->www);
        if (!fabrikant->www.trimmed().isEmpty() && www.isValid() &&
            (www.scheme() == u"http" || www.scheme() == u"https"))
            return www;
    }
    return {};
}

void Sokning::Produktinfo(const QString& kod)
{
    const QUrl url = ProduktinfoAdress(kod);
    if (url.isValid() && !url.isEmpty())
        m_.dialoger.oppnaWebbadress(url);
}

void Sokning::SattDabas(bool dabas)
{
    Livsmedelslistor& listor = m_.listor;
    sokfilter.Dabas = dabas;
    if (dabas || listor.dabasStatus != DabasStatus::EjLaddad) {
        m_.dialoger.visaMeddelande(DABAS_OBS);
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

void Sokning::ValjForetag(const QString& foretag)
{
    SokLivsmedel(QStringLiteral("/") + foretag, 0);
    emit grupplistaForsta();
    emit fokusBegard(Fokus::Livslista);
}

void Sokning::lasDabasLista()
{
    Livsmedelslistor& listor = m_.listor;
    QString fel;
    const bool ok = ByggDabasLista(m_.tabeller, listor, [this](int antal) {
        if (antal % 250 == 0)
            emit statusText(QString::number(antal) + QStringLiteral(" products. Wait!!!"));
    }, &fel);
    if (!ok) {
        listor.dabasStatus = DabasStatus::EjLaddad;
        m_.dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return;
    }
    emit statusText(QString::number(listor.AntalDabas()) + QStringLiteral(" products. Wait!!!"));
    emit dabasLaddad();
    if (sokfilter.Dabas)
        SokLivsmedel(SenasteSokord); // the list just found, now with its DABAS section filled
}

void Sokning::SprakValt(int sprak)
{
    if (m_valdaSprak.contains(sprak))
        return;
    m_valdaSprak.insert(sprak);
    if (sprak == NORSKA)
        sokfilter.Norsk = true;
    else if (sprak == DANSKA)
        sokfilter.Dansk = true;
}
