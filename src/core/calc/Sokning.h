#pragma once

#include "lang/Spraktexter.h"

#include "Dokumenttexter.h"
#include "Fokus.h"
#include "Livsmedelssok.h"
#include "Picklistor.h"
#include "TBerakning.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/TLivsmedelLista.h"
#include "fooddata/Tabellager.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <functional>

// The food search and the pick lists: what the main window's search box, food list, country boxes,
// group and company lists, pick-list buttons and meal and day choices run.
class Sokning : public QObject {
    Q_OBJECT
public:
    struct Delar {
        Livsmedelslistor& listor;
        TPicklistor& picklistor;
        TBerakning& berakning;
        TDokumenttexter& texter;
        const Installningar& installningar;
        Tabellager& tabeller;
        Livsmedelsuppslag& uppslag;
        Dialoger& dialoger;
        const Spraktexter& sprak;
    };
    Sokning(const Delar& delar, std::function<void()> omrakna);

    // The food list by a text search; val is the line then selected (-1: none).
    int SokLivsmedel(const QString& text, int val = -1);
    void SokIgen(const QString& sokruta);
    QStringList FyllGrupplista() const;
    void SokGrupp(const QString& grupp);
    void VisaLista(const TPicklista& lista);
    void VisaFavoriter();
    void VisaSenaste();
    // A meal button pressed; the pick list first when it is the current meal's button.
    void ValjMaltid(int maltid);
    void ValjDag(int dag);
    void SattKontextrad(int rad);
    void LaggTillFavorit();
    void TaBortFavorit();
    void VaxlaUtgatt(const QString& sokruta);
    void SokPaNamn();
    // The web page with product information of a food, when there is one.
    QUrl ProduktinfoAdress(const QString& kod);
    void Produktinfo(const QString& kod);
    // A click on the DABAS box: the notice, the deferred first read of the DABAS list (1000 ms) or the
    // company list shown or hidden, then the last text search again.
    void SattDabas(bool dabas);
    void ValjForetag(const QString& foretag);
    // The program now speaks this language: the first time in a run, the food table of its country
    // ("Norsk mat", "Dansk mat") is ticked too; later switches leave the boxes as the user set them.
    void SprakValt(int sprak);

    TSokfilter sokfilter;
    QString SenasteSokord;

signals:
    // The food list was filled anew; picklistor.livslistaVal is its selection.
    void livslistaAndrad();
    void fokusBegard(Fokus fokus);
    void sokrutaText(const QString& text);
    // The group list and the DABAS company list go back to their first line.
    void grupplistaForsta();
    void foretagslistaForsta();
    void foretagslistaVisas(bool visas);
    // The country boxes changed: the group list is filled again.
    void grupplistaAndrad();
    void statusText(const QString& text);
    void dabasLaddad();

private:
    void lasDabasLista();
    // The codes of the foods the user chose before: recent, favourites, the current meal's pick list.
    QSet<QString> valdaKoder() const;

    Delar m_;
    std::function<void()> m_omrakna;
    QTimer m_dabasTimer;
    QSet<int> m_valdaSprak;
};

inline const QString DABAS_OBS = QStringLiteral(
    "OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter kan utgå i kommande uppdateringar");
