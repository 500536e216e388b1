#pragma once

#include <QString>

// The report's file types as the print window offers them (TUtskriftsval::Filtyp), and the message when
// a report file cannot be written: what every program that names or reports such files shares, without
// the writers themselves (Rapportfil.h).
namespace rapport {

QString Filandelse(int filtyp); // "pdf", "rtf", "xlsx", "html"
QString Filfilter(int filtyp);  // for the save dialog
QString KanInteSkriva(const QString& fil, const QString& orsak);

} // namespace rapport
