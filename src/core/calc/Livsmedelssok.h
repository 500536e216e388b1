#pragma once

#include "lang/Spraktexter.h"

#include "base/Installningsfiler.h"
#include "fooddata/TLivsmedelLista.h"

#include <QSet>

// Which foods a search offers.
struct TSokfilter {
    bool Svensk = false;
    bool Norsk = false;
    bool Dansk = false;
    bool Dabas = false;
    bool VisaUtgatt = false;
    // "Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning.": national foods outside the
    // raw-material groups (dishes, sweets, drinks) are left out; the other lists are the user's own
    // choices and stay.
    bool EndastRavaror = false;
};

// Fills the food list by a text search over every in-memory list, section by section, names that
// begin with the text first, then names that contain it; after all of them, under a section line of
// their own, the names found by everyday words (calc/Vardagssok.h). Section lines with nothing under
// them fold into one line. Above it all, under their own line, at most eight best matches
// (calc/Traffbedomning.h): the names that answer the words best, the plain food before dishes, mixes,
// baby foods and brands, and the foods whose codes are in valda (the user's recent foods, favourites,
// the current meal's foods) before others. This puts what the user most likely means first rather
// than in name order: a dietitian looks foods up all day, and the plain food sits among dozens of
// dishes that begin with the same word. Returns the number of food lines found (the best matches
// count when only they found something). The section lines and the no-hit line are in the language
// of texter. bastaRader gets the number of lines of the best matches with their line (0 when none).
int SokLivsmedel(const Livsmedelslistor& listor, const QString& text, const TSokfilter& filter, TPicklista& ut,
                 const Spraktexter& texter = SvenskaSpraktexter(), const QSet<QString>& valda = QSet<QString>(),
                 int* bastaRader = nullptr);

// The first line that carries a food (its hidden twin has a code); -1 when there is none.
int ForstaMatrad(const TPicklista& lista);

// The first line found by everyday words; -1 when there is none.
int ForstaFler(const TPicklista& lista);

// The line a search first offers and Enter in the search box takes: the first close name when nothing
// was found, else the first line that carries a food (the first best match), never a section line;
// line 0 when no line carries a food (-1 for an empty list).
int ForstaValet(const TPicklista& lista);

// The line of the first close name offered under the no-hit line; -1 when none is offered.
int ForstaLiknande(const TPicklista& lista);

// Every national food whose group equals (one or two characters) or contains the line.
void SokGrupp(const Livsmedelslistor& listor, const QString& grupp, TPicklista& ut);

// The food-group list as shown: the heading, then the groups the country boxes allow (" /No" and
// " /Dk" groups by their boxes, the rest by "Svensk mat"), sorted.
QStringList FyllGrupplista(const Livsmedelslistor& listor, const TSokfilter& filter, const QString& rubrik);

// The section headings of a search: visible text and hidden twin.
namespace sokrubrik {
// The section lines as a search in Swedish shows them (their texts follow the language).
inline const QString FABRIKANTER = QString(11, u' ') + SvenskaSpraktexter().SokFabrikanter;
inline const QString EGNA = QString(25, u' ') + SvenskaSpraktexter().SokEgna;
inline const QString DABAS = QString(25, u' ') + SvenskaSpraktexter().SokDabas;
inline const QString DABAS_AV = QString(25, u' ') + SvenskaSpraktexter().SokDabasAv;
inline const QString INGEN_TRAFF = SvenskaSpraktexter().IngenTraff;
inline const QString FABRIKANTER_DOLD = QStringLiteral(" --- FABRIKANTER ---");
inline const QString EGNA_DOLD = QStringLiteral(" --- EGNA VÄRDEN ---");
inline const QString DABAS_DOLD = QStringLiteral(" --- DABAS ---");
inline const QString DABAS_AV_DOLD = QString(9, u' ') + QStringLiteral("--- DABAS EJ AKTIVERAD ---");
inline const QString RECEPT_EGNA = QString(25, u' ') + SvenskaSpraktexter().SokReceptEgna;
inline const QString RECEPT_EGNA_DOLD = QStringLiteral(" --- RECEPT EGNA---");
inline const QString RECEPT_ALLM = QString(25, u' ') + SvenskaSpraktexter().SokReceptAllm;
inline const QString RECEPT_ALLM_DOLD = QStringLiteral(" --- RECEPT ALLMÄNNA---");
inline const QString FLER_TRAFFAR = QString(25, u' ') + SvenskaSpraktexter().SokFlerTraffar;
inline const QString FLER_TRAFFAR_DOLD = QStringLiteral(" --- FLER TRÄFFAR ---");
inline const QString BASTA = QString(25, u' ') + SvenskaSpraktexter().SokBastaTraffar;
inline const QString BASTA_DOLD = QStringLiteral(" --- BÄSTA TRÄFFAR ---");
} // namespace sokrubrik
