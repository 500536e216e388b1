#pragma once

#include <QString>
#include <QStringView>

// The Scandinavian spellings of one word meet in one form: "Ø" and "OE" become "Ö", "Æ" and "AE"
// become "Ä", "AA" becomes "Å", and other accented letters lose their accents ("É" → "E"). The text
// must already be upper case. A text that needs no change is returned as it is, without a copy.
QString VikStavning(const QString& versal);

// True when the two texts differ by at most one letter: one wrong, missing or extra, or two
// neighbours swapped.
bool InomEnBokstav(QStringView a, QStringView b);

// True when some word of the name begins with a text within one letter of the search text.
bool LiknarOrdI(QStringView namn, QStringView sok);
