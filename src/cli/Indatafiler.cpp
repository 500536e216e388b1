#include "Indatafiler.h"
#include "Programstart.h"

bool UtfilTillaten(const Utfilkontroll& kontroll, bool valjOut)
{
    if (kontroll.ok())
        return true;
    fel() << kontroll.orsak();
    if (valjOut)
        fel() << " Välj ett annat namn med --out.";
    fel() << Qt::endl;
    return false;
}
