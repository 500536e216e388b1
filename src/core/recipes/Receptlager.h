#pragma once

#include "fooddata/TLivsmedelLista.h"
#include "fooddata/Tabellager.h"
#include "output/Receptutskrift.h"

#include <QList>
#include <QString>
#include <optional>

// The two recipe registers of the table store: the own recipes (recept) and the general ones (recept2).
enum class Register { Egna, Allmanna };

QString Tabellnamn(Register r);
// "receptegna" or "receptallm": the start of the keys of the register's list entries.
QString Nyckelprefix(Register r);

enum class Receptsortering { Rubrik, Grupp1, Grupp2 };

// One record of a register. GrundPort is an integer column; an empty one reads as "".
struct TReceptpost {
    QString Rubrik;
    QString Grupp1;
    QString Grupp2;
    QString kodgram;
    QString Beskrivning;
    QString GrundPort;
    QString Reserv1;
    QString Reserv2;
};

// Titles are looked up by their first 80 characters, as the search lists keep them.
inline constexpr int RUBRIK_MAX = 80;

// The record whose title is rubrik, or nothing (fel tells a store error from a missing record).
std::optional<TReceptpost> HittaRecept(Tabellager& tabeller, Register r, const QString& rubrik,
                                       QString* fel = nullptr);

// Stores a record under its title: replaces the record of that title when there is one. The general
// register never stores the two extra lines.
bool SparaReceptpost(Tabellager& tabeller, Register r, const TReceptpost& post, QString* fel = nullptr);

// Deletes the record of that title; false when there was none (or on a store error, with fel).
bool TaBortReceptpost(Tabellager& tabeller, Register r, const QString& rubrik, QString* fel = nullptr);

// Every record, sorted by title or by a group word and then the title (Swedish alphabet).
QList<TReceptpost> LasReceptposter(Tabellager& tabeller, Register r, Receptsortering sortering,
                                   QString* fel = nullptr);

// The register's search list: key prefix + position, the first 80 characters of the title, the base
// portion count; in title order.
bool LasReceptlista(Tabellager& tabeller, Register r, TLivsmedelLista& lista, QString* fel = nullptr);

// The print table receptutskrift emptied and filled with the lines, in one transaction.
bool SkrivReceptutskrift(Tabellager& tabeller, const QVector<TReceptrad>& rader, QString* fel = nullptr);
