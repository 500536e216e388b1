#include "Installningar.h"

bool BehoverLosenord(const QString& lagratLosenord)
{
    return lagratLosenord != QLatin1String(FRITT_LOSENORD);
}

bool LosenordStammer(const QString& skrivet, const QString& lagratLosenord)
{
    if (!BehoverLosenord(lagratLosenord))
        return true;
    // Both sides upper-cased: a stored password with lower-case letters must still be usable.
    return skrivet.toUpper() == lagratLosenord.toUpper();
}
