#include "Rapportfiltyper.h"

#include "Utskrift.h"

namespace rapport {

QString Filandelse(int filtyp)
{
    switch (filtyp) {
    case TUtskriftsval::Rtf:
        return QStringLiteral("rtf");
    case TUtskriftsval::Excel:
        return QStringLiteral("xlsx");
    case TUtskriftsval::Html:
        return QStringLiteral("html");
    default:
        return QStringLiteral("pdf");
    }
}

QString Filfilter(int filtyp)
{
    switch (filtyp) {
    case TUtskriftsval::Rtf:
        return QStringLiteral("Word (*.rtf)");
    case TUtskriftsval::Excel:
        return QStringLiteral("Excel (*.xlsx)");
    case TUtskriftsval::Html:
        return QStringLiteral("Internet (*.html *.htm)");
    default:
        return QStringLiteral("Acrobat Reader (*.pdf)");
    }
}

QString KanInteSkriva(const QString& fil, const QString& orsak)
{
    return QStringLiteral("Kan inte skriva filen ") + fil + (orsak.isEmpty() ? QString() : QStringLiteral(": ") + orsak);
}

} // namespace rapport
