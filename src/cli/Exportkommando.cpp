#include "Exportkommando.h"
#include "Programstart.h"

#include "app/Program.h"
#include "base/Installningsfiler.h"
#include "base/TystaDialoger.h"
#include "output/Dataexport.h"
#include "output/Rapportfil.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// Messages go to standard error and are kept: a calculation that could not be read is no export.
class NoterandeDialoger : public TystaDialoger {
public:
    NoterandeDialoger() : TystaDialoger(true) {}
    void visaMeddelande(const QString& text, Ikon ikon) override
    {
        visade.append(text);
        TystaDialoger::visaMeddelande(text, ikon);
    }
    QStringList visade;
};

} // namespace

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
    // The output must never replace the calculation it is made from.
    const QFileInfo ut(utfil);
    if (ut.exists() && ut.canonicalFilePath() == in.canonicalFilePath()) {
        fel() << "--out names the calculation itself: " << utfil << Qt::endl;
        return 64;
    }
    NoterandeDialoger dialoger;
    Program program(arbetsmapp, dialoger);
    if (!StartaUtanFonster(program))
        return 2;
    for (int k = 0; allaNaringsamnen && k < ANTAL_NV; ++k)
        program.NvKatalog.SattVald(k, true);
    program.berakningsfiler().AutoFilnamn = in.absoluteFilePath();
    program.berakningsfiler().HamtaBerakning();
    if (dialoger.visade.contains(QStringLiteral("Kan ej öppna beräkningen"))) {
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
    return 0;
}
