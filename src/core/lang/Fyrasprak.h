#pragma once

#include "Sprakuppsattningar.h"

#include <QString>

// A text written as UTF-8 in the source (u8"…").
inline QString Utf8Text(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// The Danish, English or Norwegian text of a row of a built-in language table (anything with the
// members dansk, engelsk and norsk); any language but Danish and English gives the Norwegian text.
template <class Rad>
QString UtlandskText(const Rad& rad, int sprak)
{
    return Utf8Text(sprak == DANSKA ? rad.dansk : sprak == ENGELSKA ? rad.engelsk : rad.norsk);
}

// One text of the program in its four languages.
struct TFyraSprak {
    const char8_t* svensk;
    const char8_t* dansk;
    const char8_t* engelsk;
    const char8_t* norsk;

    // The text in the language by its number; a number that is no language gives Swedish.
    QString pa(int sprak) const
    {
        return sprak == DANSKA || sprak == ENGELSKA || sprak == NORSKA ? UtlandskText(*this, sprak) : Utf8Text(svensk);
    }
};
