#pragma once

#include "base/Bokstavsavtryck.h"
#include "fooddata/Ordformer.h"
#include "fooddata/Synonymer.h"
#include "fooddata/TLivsmedelLista.h"

#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <array>

// How well one word of a search stands in a name, worst first; a step of 2 is a whole level.
enum class Ordtraff {
    Ingen = -1,
    Inuti = 0,     // inside a word ("OST" in "BACONPOSTEI"): never a best match
    Borjan = 2,    // the start of a word
    Hel = 4,       // a whole word, or a form of it ("TOMATER" for "TOMAT"), a compound the name writes in
                   // parts, or a compound's last part ("OST" in "HVITOST")
    ForstaDel = 5, // the last part of the name's first word ("MÄLK" in "SÖDMÄLK, ..."): a kind of it
    Forsta = 6,    // a whole word or its form as the name's first word
};

// Judges names against the words of a search for the block of best matches: each word of the text,
// or a phrase of the synonym list in its place, must stand in the name at least at the start of a
// word. A word is also found in its other forms (the Snowball stems of the name's language), and a
// compound of the text in the name's parts ("TORSKEFILET" in "TORSK, FILET", with the linking
// letters -s- and -e-; "RÖKELAKS" in "LAKS, RÖKT").
class Traffbedomning {
public:
    // tabellord: the words of the tables' names (Livsmedelslistor::Tabellord); empty allows every word.
    Traffbedomning(const QString& text, const Synonymer& synonymer, const QSet<QString>& tabellord = {});

    // False for a text of less than two letters and a company search ("/name").
    bool behovs() const { return !m_platser.isEmpty(); }

    // How well the name answers the text, higher better; -1 when some word of the text does not
    // stand at least at the start of a word of the name.
    int poang(const TLivsmedelPost& p) const;

private:
    struct Fragaord {
        QString ord; // upper case, folded spelling
        std::array<QString, ANTAL_NAMNSPRAK> stam;
    };
    // A compound of the text split in two: the first part with and without its linking letters,
    // the last part as a word of its own.
    struct Delning {
        QStringList huvud;
        Fragaord svans;
    };
    struct Textord {
        Fragaord ord;
        bool tabellord = true; // a word of the tables: it may stand as a compound's last part
        QVector<Delning> delningar;
        bool synonym = false; // a synonym's target word: the table's own word, without forms
    };
    // One word or synonym phrase of the text and what may stand in its place (each alternative a list
    // of words that must all be in the name).
    struct Plats {
        QVector<QVector<Textord>> alternativ;
    };

    static Fragaord fragaord(const QString& versal);
    static Textord textord(const QString& versal, const QSet<QString>& tabellord);
    using Namnord = QVarLengthArray<QStringView, 16>;
    static Ordtraff ordINamn(const Textord& t, Namnsprak sprak, const Namnord& ord, const Namnord& stammar);

    QVector<Plats> m_platser;
    // The first three letters of every word looked for: a name without any of a place's is passed by,
    // most of them by the letters' print alone.
    struct Borjan {
        QString text;
        Bokstavsavtryck avtryck;
    };
    QVector<QVector<Borjan>> m_borjan;
};

// How plain and basic a food is by the table's own signals, higher more basic: raw ("rå"), unspecified
// ("uspesifisert", "uspec."), plain ("naturell"), a raw-material group; dishes, baby foods, brands,
// long names and many words count against it.
int Grundpoang(const TLivsmedelPost& p, bool fabrikat);
// The most Grundpoang gives any food (the sum of its bonuses): a search ranks by it and leaves the
// food uncounted whose word match even with it cannot reach the best matches.
inline constexpr int GRUNDPOANG_MAX = 14;
