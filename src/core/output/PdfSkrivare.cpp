// The report as a PDF file: the same drawing as the print preview, as vector text and shapes.
#include "Rapport.h"
#include "Rapportfil.h"
#include "Sidritning.h"
#include "base/TextFil.h"


namespace rapport {

QByteArray PdfData(const TUtskrift& u, const QString& datum)
{
    return PdfAv(u.rubrik.isEmpty() ? QStringLiteral("Matlund") : u.rubrik, SattSidlayout,
                 [&](QPagedPaintDevice& pdf) { return RitaRapport(pdf, u, datum); });
}

bool SkrivPdf(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel)
{
    const QByteArray data = PdfData(u, datum);
    if (data.isEmpty()) {
        if (fel)
            *fel = QStringLiteral("PDF-filen kunde inte skapas");
        return false;
    }
    return textfil::skrivAtomiskt(fil, data, fel);
}

} // namespace rapport
