#pragma once

#include "Rapportfiltyper.h"
#include "Utskrift.h"
#include "Utskrivare.h"

#include <QString>

// The report written as a file. Each writer builds the whole file in memory and then replaces the file
// atomically, so a failure (folder gone, disk full, read-only) leaves an earlier file of that name whole;
// false then, with the reason in fel.
namespace rapport {

bool SkrivPdf(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel = nullptr);
bool SkrivRtf(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel = nullptr);
bool SkrivHtml(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel = nullptr);
bool SkrivXlsx(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel = nullptr);

QByteArray PdfData(const TUtskrift& u, const QString& datum);
QByteArray RtfData(const TUtskrift& u, const QString& datum);
QByteArray HtmlData(const TUtskrift& u, const QString& datum);

// By the file type of the print window (TUtskriftsval::Filtyp).
bool SkrivRapportfil(int filtyp, const QString& fil, const TUtskrift& u, const QString& datum, QString* fel = nullptr);
// The writers the printing subsystem writes its files with (Utskrivare::filskrivare).
TRapportfilskrivare Filskrivare();

} // namespace rapport
