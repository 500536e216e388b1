#include "Rapportfil.h"

#include "Receptrapport.h"

namespace rapport {

bool SkrivRapportfil(int filtyp, const QString& fil, const TUtskrift& u, const QString& datum, QString* fel)
{
    switch (filtyp) {
    case TUtskriftsval::Rtf:
        return SkrivRtf(fil, u, datum, fel);
    case TUtskriftsval::Excel:
        return SkrivXlsx(fil, u, datum, fel);
    case TUtskriftsval::Html:
        return SkrivHtml(fil, u, datum, fel);
    default:
        return SkrivPdf(fil, u, datum, fel);
    }
}

TRapportfilskrivare Filskrivare()
{
    return {&SkrivRapportfil, &SkrivReceptfil};
}

} // namespace rapport
