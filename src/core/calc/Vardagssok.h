#pragma once

#include "base/Bokstavsavtryck.h"
#include "fooddata/Synonymer.h"

#include <QString>
#include <QStringView>
#include <QVector>

// The search by everyday words, tried after the plain search: every word of the text in any order,
// a compound word also where a name writes it in parts ("nötfärs" finds "Nöt färs"), and a word or
// phrase of the synonym list also as the tables' words it stands for ("knäckebröd" finds "Hårt bröd").
class Vardagssok {
public:
    Vardagssok(const QString& text, const Synonymer& synonymer);

    // False when it could find nothing the plain search does not: one or two plain words, a text
    // with a blank at its start or end (which asks for names that begin with it), a company search.
    bool behovs() const { return m_behovs; }
    // The name in upper case and folded spelling (TLivsmedelPost::NamnVikt), and its letters' print
    // (TLivsmedelPost::Avtryck), which lets most names be passed by unread.
    bool passar(QStringView namnVikt, const Bokstavsavtryck& avtryck = Bokstavsavtryck()) const;

private:
    // One word or phrase of the text and what may stand in its place: itself or a synonym's target
    // words, each alternative a list of words that must all be in the name. The text's own words may
    // stand anywhere, as in the plain search; a synonym's words only at the start of a word of the
    // name, so that "öl" never finds "Filmjölk" nor "ris" "Gris".
    struct Ord {
        QString text;
        Bokstavsavtryck hela;  // a name holding the word holds these
        Bokstavsavtryck andar; // a name holding it in parts holds its first and last two letters
    };
    struct Alternativ {
        QVector<Ord> ord;
        bool ordborjan = false;
    };
    static Alternativ alternativ(const QStringList& ord, bool ordborjan);
    static bool finns(QStringView namn, const Bokstavsavtryck& avtryck, const Ord& ord, bool ordborjan);
    struct Plats {
        QVector<Alternativ> alternativ;
    };
    QVector<Plats> m_platser;
    bool m_behovs = false;
};

// True when the word stands in the name, also where the name writes it in parts of at least two
// letters separated by blanks or punctuation ("NÖTFÄRS" in "NÖT FÄRS, RÅ"); with ordborjan only where
// a word of the name begins.
bool InnehallerHopskrivet(QStringView namn, QStringView ord, bool ordborjan = false);

// True when a word of the name begins with the text ("ÖL" in "ÖL LÄTTÖL", not in "FILMJÖLK").
bool BorjarOrdI(QStringView namn, QStringView ord);

// The shortest word that is also looked for written in parts: shorter words would meet across the
// gaps between unrelated words ("RISK" in "RIS KOKT").
inline constexpr qsizetype MINSTA_SAMMANSATTA = 6;
