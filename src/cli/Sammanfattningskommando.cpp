#include "Sammanfattningskommando.h"
#include "Indatafiler.h"
#include "Programstart.h"

#include "base/TextFil.h"
#include "surveys/Registreringstabell.h"
#include "surveys/Sammanstallning.h"

#include <QDir>
#include <QFileInfo>

int Sammanfatta(const QString& registrering, const QString& utfil, const QString& arbetsmapp)
{
    const QFileInfo info(registrering);
    const QString mal =
        utfil.isEmpty() ? info.dir().filePath(info.completeBaseName() + QStringLiteral("-sammanstallning.skv")) : utfil;
    if (!UtfilTillaten(Utfilkontroll(mal).lases(registrering).arbetsmapp(arbetsmapp)))
        return 64;
    Registreringstabell tabell;
    const TRegistreringslasning las = LasRegistreringsfil(registrering, tabell);
    if (!las.ok) {
        fel() << "Kan ej läsa filen: " << registrering << Qt::endl;
        return 2;
    }
    if (las.overskott > 0)
        fel() << "Obs: " << las.overskott << " rader utöver de " << reg::SISTA_RAD << " som en registrering rymmer är inte lästa"
            << Qt::endl;
    const TSammanstallning sammanstallning = Sammanstall(tabell);
    // As the statistics report them: each row left out, and an exit code that says the result is partial.
    for (const QString& rad : sammanstallning.utelamnade)
        fel() << "Orimlig mängd, raden är utelämnad: " << registrering << ": " << rad << Qt::endl;
    const QStringList rader = SammanstallningsfilRader(sammanstallning);
    QString skrivfel;
    if (!textfil::skrivRader(mal, rader, &skrivfel)) {
        fel() << "Kan ej skriva till filen " << mal << ": " << skrivfel << Qt::endl;
        return 2;
    }
    ut() << rader.size() - 1 << " rader sparade i " << mal << Qt::endl; // the header row not counted
    return sammanstallning.utelamnade.isEmpty() && las.overskott == 0 ? 0 : 1;
}
