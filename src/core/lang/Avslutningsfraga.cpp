/*
 * Gives the save question shown on closing in each language, one function for a calculation and
 * one for a registration.
 */
#include "Avslutningsfraga.h"

#include "Sprakuppsattningar.h"

QString AvslutningsFraga(int sprak)
{
    // The default covers Swedish and any number that is no language, so every call gets a
    // question.
    switch (sprak) {
    case ENGELSKA: return QStringLiteral("Save this calculation before the program closes?");
    case DANSKA: return QStringLiteral("Vil du gemme denne beregning, før programmet lukkes?");
    case NORSKA: return QStringLiteral("Vil du lagre denne beregningen før programmet avsluttes?");
    default: return QStringLiteral("Vill du spara denna beräkning innan programmet avslutas?");
    }
}

QString RegistreringAvslutningsFraga(int sprak)
{
    switch (sprak) {
    case ENGELSKA: return QStringLiteral("Save the registration in progress before the program closes?");
    case DANSKA: return QStringLiteral("Vil du gemme den igangværende registrering, før programmet lukkes?");
    case NORSKA: return QStringLiteral("Vil du lagre den pågående registreringen før programmet avsluttes?");
    default: return QStringLiteral("Vill du spara pågående registrering innan programmet avslutas?");
    }
}
