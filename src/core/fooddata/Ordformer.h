#pragma once

#include <QString>
#include <QStringView>

struct TLivsmedelPost;

// The word forms of the three table languages: a Snowball stemmer per language takes a word to its
// stem ("tomater" and "tomat" to "tomat", "kokte" to "kokt"), so that a plural or a definite form
// finds the table's singular.
enum class Namnsprak { Svenska = 0, Norska = 1, Danska = 2 };
inline constexpr int ANTAL_NAMNSPRAK = 3;

// A national name's language by the table's mark at its end (" /No", " /Dk"); Swedish otherwise.
Namnsprak SprakForNamn(QStringView namnVersal);

// The stem of one word in the language, upper case in the folded spelling (base/Stavning.h). The
// word may be in any case; letters are stemmed as written, before the folding, since the stemmers
// know "ø" and "æ" and not their Swedish spellings.
QString Ordstam(const QString& ord, Namnsprak sprak);

// The words of a name as the search compares them: letters, digits and "%" belong to a word, the rest
// separates words; the table's mark at the end (" /No") is no word.
template <typename F>
void ForVarjeOrd(QStringView text, F&& f)
{
    qsizetype start = -1;
    const auto ordtecken = [](QChar c) { return c.isLetterOrNumber() || c == u'%'; };
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool iOrd = i < text.size() && ordtecken(text.at(i));
        if (iOrd && start < 0)
            start = i;
        else if (!iOrd && start >= 0) {
            f(text.mid(start, i - start));
            start = -1;
        }
    }
}

// The name without the table's language mark at its end.
QStringView UtanMarkering(QStringView namn);

// The stems of the name's words (ForVarjeOrd over the name without its mark) joined by blanks, one
// per word in the same order, in the name's language: what TLivsmedelPost::Stamord holds.
QString StamordFor(const QString& namnVersal);

// The forms of the name the search compares, taken from p.Namn once when a list is built: NamnVersal,
// NamnVikt, Stamord and Avtryck.
void SattSokformer(TLivsmedelPost& p);
