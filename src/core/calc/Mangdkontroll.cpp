#include "Mangdkontroll.h"

#include <QLocale>
#include <cmath>

bool GodkannMangd(float gram, Dialoger& dialoger)
{
    if (std::isnan(gram) || gram < 0.0f) {
        dialoger.visaMeddelande(NEGATIV_MANGD, Dialoger::Ikon::Varning);
        return false;
    }
    const QLocale lokal;
    if (gram > MANGD_MAX_GRAM) {
        dialoger.visaMeddelande(QStringLiteral("%1 gram är för mycket för en rad (högst %2 kg). Raden behåller sin "
                                               "tidigare mängd.")
                                    .arg(lokal.toString(double(gram), 'f', 0), lokal.toString(MANGD_MAX_GRAM / 1000, 'f', 0)),
                                Dialoger::Ikon::Varning);
        return false;
    }
    if (gram > MANGD_FRAGA_GRAM)
        return dialoger.fragaJaNej(QStringLiteral("%1 gram (%2 kg) är ovanligt mycket för en rad. Stämmer det?")
                                       .arg(lokal.toString(double(gram), 'f', 0), lokal.toString(gram / 1000, 'f', 1))) ==
               Dialoger::Svar::Ja;
    return true;
}
