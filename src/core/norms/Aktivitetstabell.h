#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One activity of the activity table: its group, its name and its BMR factor as written.
struct TAktivitet {
    QString grupp;
    QString namn;
    QString faktor;
};

// An entry of the activities window's list: name + " (" + factor + ")" and the factor.
struct TAktivitetsval {
    QString text;
    double faktor = 0;
};

inline constexpr int AKTIVITETSTABELL_PLATSER = 799; // the table grid's rows below its header
inline const QString ALLA_GRUPPER = QStringLiteral(" Alla grupper");

// aktiv.txt: "0;" + group + ";" + name + ";" + factor + ";" per line. Lines beyond the table's
// capacity are ignored. Nothing when the file cannot be read. A named activity whose factor is no
// positive number up to the BMR factor's bound is kept for the table window (where it can be mended)
// but never offered (Aktivitetslista); varningar names its file and line.
std::optional<QList<TAktivitet>> LasAktivitetstabell(const QString& sokvag, QStringList* varningar = nullptr);
// A factor an activity may carry: a positive number within grans::BMR_FAKTOR.
bool GiltigAktivitetsfaktor(const QString& faktor);
// Writes every activity whose name is longer than 2 characters.
bool SparaAktivitetstabell(const QString& sokvag, const QList<TAktivitet>& tabell);

// " Alla grupper" and every distinct group (compared without regard to case), in table order.
QStringList Aktivitetsgrupper(const QList<TAktivitet>& tabell);
// The activities of a group (or all of them), names of at least 3 characters and a valid factor, sorted.
QList<TAktivitetsval> Aktivitetslista(const QList<TAktivitet>& tabell, const QString& grupp);
