#include "Rapportkommando.h"
#include "Indatafiler.h"
#include "Programstart.h"

#include "app/Program.h"
#include "base/TystaDialoger.h"
#include "output/Rapportfil.h"

#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

const QStringList VAD{QStringLiteral("meal"), QStringLiteral("day"), QStringLiteral("all")};
const QStringList FORMAT{QStringLiteral("pdf"), QStringLiteral("rtf"), QStringLiteral("xlsx"), QStringLiteral("html")};

// A whole number first..last from an option, or nothing.
std::optional<int> heltal(const QCommandLineParser& tolk, const QString& namn, int forsta, int sista, int standard)
{
    if (!tolk.isSet(namn))
        return standard;
    bool ok = false;
    const int v = tolk.value(namn).toInt(&ok);
    if (!ok || v < forsta || v > sista) {
        fel() << "--" << namn << " must be a whole number from " << forsta << " to " << sista << Qt::endl;
        return std::nullopt;
    }
    return v;
}

} // namespace

int Rapport(const QCommandLineParser& tolk, const QString& diet, const QString& arbetsmapp)
{
    TUtskriftsval val;
    const QString vad = tolk.isSet(QStringLiteral("what")) ? tolk.value(QStringLiteral("what")) : QStringLiteral("all");
    if (!VAD.contains(vad)) {
        fel() << "--what must be meal, day or all" << Qt::endl;
        return 64;
    }
    const int filtyp = int(FORMAT.indexOf(tolk.value(QStringLiteral("format"))));
    if (filtyp < 0) {
        fel() << "--format must be pdf, rtf, xlsx or html" << Qt::endl;
        return 64;
    }
    if (tolk.value(QStringLiteral("out")).isEmpty()) {
        fel() << "--out FILE is needed" << Qt::endl;
        return 64;
    }
    const auto dag = heltal(tolk, QStringLiteral("day"), 1, ANTAL_DAGAR, 1);
    const auto maltid = heltal(tolk, QStringLiteral("meal"), 1, MALTIDER_PER_DAG, 1);
    const auto detalj = heltal(tolk, QStringLiteral("detail"), 0, 3, 0);
    if (!dag || !maltid || !detalj)
        return 64;
    if (!QFileInfo(diet).isFile()) {
        fel() << "Kan inte läsa filen: " << diet << Qt::endl;
        return 2;
    }
    const QString ut = tolk.value(QStringLiteral("out"));
    if (!UtfilTillaten(Utfilkontroll(ut).lasesBerakning(diet).arbetsmapp(arbetsmapp)))
        return 64;
    val.vad = int(VAD.indexOf(vad));
    val.detalj = *detalj;
    val.diagram = tolk.isSet(QStringLiteral("bars"));
    val.fettsammansattning = tolk.isSet(QStringLiteral("energy"));
    val.komprimerad = tolk.isSet(QStringLiteral("compressed"));
    val.personInfo = tolk.isSet(QStringLiteral("info"));
    val.cirkeldiagram = tolk.isSet(QStringLiteral("pies"));
    val.tillFil = true;
    val.filtyp = filtyp;
    val.rubrik = tolk.value(QStringLiteral("title"));

    TystaDialoger dialoger(true);
    Program program(arbetsmapp, dialoger);
    if (!StartaUtanFonster(program))
        return 2;
    program.berakningsfiler().AutoFilnamn = QFileInfo(diet).absoluteFilePath();
    // A calculation read only in part is no calculation to report on: nothing is written.
    const Berakningsfiler::Oppning oppning = program.berakningsfiler().HamtaBerakning();
    if (oppning == Berakningsfiler::Oppning::Misslyckad || oppning == Berakningsfiler::Oppning::Avbruten)
        return 2;
    program.berakning.AktuellDag = *dag - 1;
    program.berakning.AktuellMaltid = *maltid - 1;
    program.Omrakna();

    Utskrivare& utskrivare = program.utskrivare();
    utskrivare.val = val;
    const TUtskrift& u = utskrivare.Bygg();
    QString orsak;
    if (!rapport::SkrivRapportfil(filtyp, ut, u, utskrivare.datum(), &orsak)) {
        fel() << rapport::KanInteSkriva(ut, orsak) << Qt::endl;
        return 2;
    }
    // Rows or values were left out (said on standard error): the report is written, but not as a success.
    return oppning == Berakningsfiler::Oppning::Hel ? 0 : 1;
}
