/*
 * Reimports the national tables under new definitions at start-up. ImporteraUnderNyaDefinitioner
 * picks the first folder that holds a national file and shows a splash window with a progress bar
 * while the import runs. Definitionstext turns the outcome, which is one of three cases (imported,
 * no files found, or import failed), into the message to show later.
 */
#include "Definitionsimport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Before the settings are read the user's language is unknown: the line is in all four.
const char* const VANTA = "Livsmedelstabellen läses in på nytt med nya definitioner …\n"
                          "Fødevaretabellen indlæses igen med nye definitioner …\n"
                          "The food table is being imported again under new definitions …\n"
                          "Matvaretabellen leses inn på nytt med nye definisjoner …";

} // namespace

Definitionsimport ImporteraUnderNyaDefinitioner(const QString& arbetsmapp)
{
    Definitionsimport d;
    const Tabelldefinitioner t = DefinitionerITabell(QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")));
    QStringList kandidater;
    if (!t.datamapp.isEmpty())
        kandidater.append(t.datamapp);
    kandidater.append(StandardDatamapp(QCoreApplication::applicationDirPath()));
    // The folder recorded in the table is tried first, then the standard folder; the first one
    // with any national file is used.
    for (const QString& k : kandidater) {
        if (HarNagonNationellFil(HittaNationellaFiler(k))) {
            d.datamapp = k;
            break;
        }
    }
    if (d.datamapp.isEmpty()) {
        // With no files found, the recorded folder is named, or the standard one when none was
        // recorded.
        d.datamapp = kandidater.first();
        d.utanFiler = true;
        return d;
    }

    // The window lives on the stack and disappears when the function returns.
    QWidget fonster(nullptr, Qt::SplashScreen);
    fonster.setObjectName(QStringLiteral("Definitionsimport"));
    auto* layout = new QVBoxLayout(&fonster);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(new QLabel(QString::fromUtf8(VANTA), &fonster));
    auto* framsteg = new QProgressBar(&fonster);
    layout->addWidget(framsteg);
    fonster.show();
    QApplication::processEvents();
    Importval val;
    val.framsteg = [framsteg](const QString&, int klara, int antal) {
        // Each report resets the bar's maximum and value, and processEvents repaints the bar
        // during the import.
        framsteg->setMaximum(antal);
        framsteg->setValue(klara);
        QApplication::processEvents();
        return true;
    };
    d.resultat = ImporteraNationellaTabeller(d.datamapp, arbetsmapp, val);
    d.importerad = d.resultat.ok;
    return d;
}

QString Definitionstext(const Definitionsimport& d, int sprak, const QStringList& nvNamn)
{
    if (d.importerad)
        return Definitionsmeddelande(d.resultat.andradeVarden, d.resultat.egnaAndringar, sprak, nvNamn);
    // The no-files message is also the opening of the failure text that follows, with the import's
    // own reason appended.
    if (d.utanFiler)
        return DefinitionerUtanFilerMeddelande(d.datamapp, sprak);
    // The import failed: the old table is in use, and why is said (the message of the import itself).
    return DefinitionerUtanFilerMeddelande(d.datamapp, sprak) + QStringLiteral("\n\n") + d.resultat.fel;
}
