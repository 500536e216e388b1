#include "Mangdtext.h"

#include "Granser.h"
#include "TextTillTal.h"
#include "FastText.h"

#include <QString>
#include <iterator>

bool LasMangdtext(QStringView text, double& gram)
{
    gram = TextTillTal(text);
    if (gram != 0.0)
        return InomGrans(gram, MAX_GRAM);
    // A zero, or a number the decimal rule gave up on: only the latter is refused.
    QString tal = text.trimmed().toString();
    const qsizetype komma = tal.indexOf(u',');
    if (komma >= 0)
        tal[komma] = u'.';
    bool ok = false;
    const double varde = tal.toDouble(&ok);
    return !ok || InomGrans(varde, MAX_GRAM);
}

bool LasMangdtext(const char* text, qsizetype langd, double& gram)
{
    // What the decimal rule makes of plain digits, without the detour through UTF-16; a zero and
    // everything else take the general way.
    double v = 0;
    if (EnkeltDecimaltal(text, text + langd, v) && v != 0.0) {
        gram = v;
        return InomGrans(gram, MAX_GRAM);
    }
    char16_t tecken[64];
    if (langd <= qsizetype(std::size(tecken))) {
        win1252::avkodaTill(text, int(langd), tecken);
        return LasMangdtext(QStringView(tecken, langd), gram);
    }
    return LasMangdtext(win1252::avkoda(text, int(langd)), gram);
}
