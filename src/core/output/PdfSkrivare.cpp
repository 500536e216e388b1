// The report as a PDF file: the same drawing as the print preview, as vector text and shapes.
#include "Rapport.h"
#include "Rapportfil.h"
#include "base/TextFil.h"

#include <QBuffer>
#include <QPdfWriter>

namespace rapport {

QByteArray PdfData(const TUtskrift& u, const QString& datum)
{
    QByteArray data;
    QBuffer buffert(&data);
    buffert.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffert);
        pdf.setResolution(1200);
        pdf.setTitle(u.rubrik.isEmpty() ? QStringLiteral("Matlund") : u.rubrik);
        pdf.setCreator(QStringLiteral("Matlund"));
        SattSidlayout(pdf);
        if (!RitaRapport(pdf, u, datum))
            return {};
    }
    return data;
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
