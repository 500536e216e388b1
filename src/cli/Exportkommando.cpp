#include "Exportkommando.h"
#include "Indatafiler.h"
#include "Programstart.h"

#include "app/Program.h"
#include "base/Installningsfiler.h"
#include "base/TystaDialoger.h"
#include "output/Dataexport.h"
#include "output/Rapportfiltyper.h"

#include <QFileInfo>
#include <QTextStream>

int Exportera(const QString& diet, const QString& format, const QString& utfil, const QString& arbetsmapp,
              bool allaNaringsamnen, const QString& decimal)
{
    if (format != u"csv" && format != u"xlsx") {
        fel() << "--format must be csv or xlsx" << Qt::endl;
        return 64;
    }
    if (!decimal.isNull() && decimal != u"point" && decimal != u"comma") {
        fel() << "--decimal must be point or comma" << Qt::endl;
        return 64;
    }
    if (utfil.isEmpty()) {
        fel() << "--out FILE is needed" << Qt::endl;
        return 64;
    }
    const QFileInfo in(diet);
    if (!in.isFile()) {
        fel() << "Kan inte läsa filen: " << diet << Qt::endl;
        return 2;
    }
    // The output must never replace the calculation, its companions or the working folder's files.
    if (!UtfilTillaten(Utfilkontroll(utfil).lasesBerakning(diet).arbetsmapp(arbetsmapp)))
        return 64;
    TystaDialoger dialoger(true);
    Program program(arbetsmapp, dialoger);
    if (!StartaUtanFonster(program))
        return 2;
    for (int k = 0; allaNaringsamnen && k < ANTAL_NV; ++k)
        program.NvKatalog.SattVald(k, true);
    program.berakningsfiler().AutoFilnamn = in.absoluteFilePath();
    const Berakningsfiler::Oppning oppning = program.berakningsfiler().HamtaBerakning();
    if (oppning == Berakningsfiler::Oppning::Misslyckad || oppning == Berakningsfiler::Oppning::Avbruten) {
        fel() << "Kan ej öppna beräkningen: " << diet << Qt::endl;
        return 2;
    }
    program.Omrakna();
    QString orsak;
    const TUtskriftsdata data{program.berakning,   program.summor(),        program.AktivNorm,
                              program.NvKatalog,   program.installningar.Maltidsandel,
                              program.installningar.IdealEnergi, program.texter.Maltidsnamn,
                              program.texter.Anteckningar};
    // The language the program starts in on this working folder.
    const int sprak = SprakForLandskod(program.installningar.Landskod);
    const TCsvform form = decimal.isNull() ? CsvformForSprak(sprak) : CsvformForDecimal(decimal == u"comma");
    if (!SkrivExport(utfil, format == u"xlsx", ByggExport(data, Exporttexter(sprak)), &orsak, form)) {
        fel() << rapport::KanInteSkriva(utfil, orsak) << Qt::endl;
        return 2;
    }
    // Rows or values were left out (said on standard error): written, but not as a success.
    return oppning == Berakningsfiler::Oppning::Hel ? 0 : 1;
}
