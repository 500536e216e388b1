#include "Kommandorad.h"
#include "Indatafiler.h"
#include "Programstart.h"
#include "Rapportval.h"
#include "Exportkommando.h"
#include "Anpassningskommando.h"
#include "app/Arbetsmapp.h"
#include "app/Program.h"
#include "app/Versionstext.h"
#include "base/Frittminne.h"
#include "base/TextFil.h"
#include "base/TystaDialoger.h"
#include "surveys/Statistik.h"
#include "surveys/Kalltabell.h"
#include "Sammanfattningskommando.h"
#include "Sokkommando.h"
#include "fooddata/Kallor.h"
#include "fooddata/import/NationellImport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

QString standardDatamapp()
{
    return StandardDatamapp(QCoreApplication::applicationDirPath());
}

int importera(const QString& datamapp, const QString& arbetsmapp, const Importval& val, bool omNodvandigt)
{
    if (omNodvandigt) {
        const QStringList nya = NyaKallor(datamapp, arbetsmapp);
        const bool aldre = AldreDefinitioner(arbetsmapp);
        if (nya.isEmpty() && !aldre) {
            ut() << "Livsmedelstabellen har redan alla källor som finns i " << datamapp << Qt::endl;
            return 0;
        }
        if (!nya.isEmpty())
            ut() << "Nya källor: " << nya.join(QStringLiteral(", ")) << Qt::endl;
        if (aldre)
            ut() << "Livsmedelstabellen följer äldre definitioner av näringsämnena; den läses in på nytt" << Qt::endl;
    }
    const NationellaFiler kallfiler = HittaNationellaFiler(datamapp);
    // The table is the working folder's own file to write here; it must only not be one of the sources.
    Utfilkontroll kontroll(QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")));
    kontroll.lases(kallfiler.slv).lases(kallfiler.matvaretabellen).lases(kallfiler.frida);
    if (!UtfilTillaten(kontroll, false))
        return 64;
    QElapsedTimer tid;
    tid.start();
    const ImportResultat r = ImporteraNationellaTabeller(datamapp, arbetsmapp, val);
    if (!r.ok) {
        fel() << "Importen misslyckades: " << r.fel << Qt::endl;
        return 1;
    }
    for (const ImportKalla& k : r.kallor)
        ut() << k.antal << " livsmedel från " << k.fil << " (" << k.attribution << ")" << Qt::endl;
    if (r.egnaAndringar > 0)
        ut() << r.egnaAndringar << " egna ändringar i livsmedelstabellen behölls (egna.db)" << Qt::endl;
    // Under new definitions: which nutrients changed, per country, with the largest change.
    for (const Vardeandring& a : r.andradeVarden)
        ut() << "Ändrat: " << NvKolumnnamn().at(a.nv) << ' ' << a.land << ' ' << a.antal << " livsmedel"
             << (a.kod.isEmpty() ? QString()
                                 : QStringLiteral(", störst %1: %2 -> %3").arg(a.kod).arg(a.fran).arg(a.till))
             << Qt::endl;
    ut() << r.antal << " livsmedel i " << QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")) << " ("
         << tid.elapsed() << " ms)" << Qt::endl;
    // The remarks last, where they are read: one line per kind, and where the whole list is.
    for (const QString& rad : Anmarkningssammanfattning(r.varningar))
        fel() << "Obs: " << rad << Qt::endl;
    if (!r.anmarkningsfil.isEmpty())
        fel() << "Obs: hela listan finns i " << QDir::toNativeSeparators(r.anmarkningsfil) << Qt::endl;
    else if (!r.varningar.isEmpty())
        for (const QString& v : r.varningar)
            fel() << "Obs: " << v << Qt::endl;
    return 0;
}

int slaUpp(const QString& kod, const QString& arbetsmapp)
{
    TystaDialoger dialoger(true);
    Program program(arbetsmapp, dialoger);
    QString meddelande;
    if (!program.tabeller().oppna(&meddelande)) {
        fel() << meddelande << Qt::endl;
        return 2;
    }
    const NvKatalogResultat katalog = LasNvKatalog(program.iArbetsmapp(QStringLiteral("nvnamn.txt")), program.NvKatalog);
    if (!katalog.ok) {
        fel() << katalog.fel << Qt::endl;
        return 2;
    }
    Livsmedelsuppslag uppslag(program.tabeller());
    const auto fynd = uppslag.HittaLivsmedel(kod);
    if (!fynd) {
        fel() << LivsmedelFinnsEj(kod) << Qt::endl;
        return 1;
    }
    const TLivsmedel& l = fynd->livsmedel;
    const TNvKatalog& kat = program.NvKatalog;
    auto rad = [](const QString& namn, const QString& varde) {
        ut() << namn.leftJustified(16) << varde << Qt::endl;
    };
    rad(QStringLiteral("Kod"), l.Kod);
    rad(QStringLiteral("Tabell"), Tabellnamn(fynd->kalla));
    rad(QStringLiteral("Livsmedel"), l.Livsmedel);
    rad(QStringLiteral("Enhet"), l.Enhet);
    rad(QStringLiteral("Portion"), QString::number(l.Portionsstorlek) + QStringLiteral(" g"));
    rad(QStringLiteral("Avfall"), QString::number(l.Avfall) + QStringLiteral(" %"));
    for (const TEnhet& e : l.Enheter) {
        if (!e.Enhet.isEmpty())
            rad(e.Enhet, QString::number(e.Gram) + QStringLiteral(" g"));
    }
    for (int k = 0; k < ANTAL_NV; ++k) {
        const QString namn = kat.Namn(k).isEmpty() ? NvKolumnnamn().at(k) : kat.Namn(k);
        rad(namn, l.Varden[k] == SAKNAS ? QStringLiteral("-") : kat.FormatNv(k, l.Varden[k], 0));
    }
    return 0;
}

// The sources of the national table; exit code 3 when nothing has been imported yet.
int kallor(const QString& arbetsmapp)
{
    Tabellager tabeller(arbetsmapp);
    QString meddelande;
    if (!tabeller.oppna(&meddelande)) {
        fel() << meddelande << Qt::endl;
        return 2;
    }
    const QVector<TKalla> lista = LasKallor(tabeller);
    for (const TKalla& k : lista)
        ut() << k.rubrik() << ": " << k.antal << " livsmedel. " << k.attribution << " (" << k.licens << ")" << Qt::endl;
    return lista.isEmpty() ? 3 : 0;
}

// statistik.skv over every calculation of a folder.
int statistik(const QString& mapp, const QString& arbetsmapp, const TStatistikval& val, bool allaNaringsamnen)
{
    const QDir dir(mapp);
    const QString utfil = dir.filePath(QStringLiteral("statistik.skv"));
    // The folder's calculations are checked as they are listed: a sorted list of 10,000 names with their
    // file information would cost megabytes for a check that needs no order.
    Utfilkontroll kontroll(utfil);
    kontroll.arbetsmapp(arbetsmapp);
    QDirIterator listning(mapp, {QStringLiteral("*.diet")}, QDir::Files | QDir::System | QDir::Hidden);
    while (kontroll.ok() && listning.hasNext())
        kontroll.lases(listning.next());
    if (!UtfilTillaten(kontroll, false))
        return 64;
    TystaDialoger dialoger(true);
    Program program(arbetsmapp, dialoger);
    if (!StartaForStatistik(program))
        return 2;
    for (int k = 0; allaNaringsamnen && k < ANTAL_NV; ++k)
        program.NvKatalog.SattVald(k, true);
    QString skrivfel;
    const TStatistik s = program.statistik().SkrivStatistikfil(mapp, val, &skrivfel);
    for (qsizetype i = 0; i < s.fel.size(); ++i) {
        const QString orsak = s.felorsaker.value(i);
        fel() << "Kan inte läsa filen: " << s.fel.at(i) << (orsak.isEmpty() ? QString() : QStringLiteral(": ") + orsak)
              << Qt::endl;
    }
    for (const QString& f : s.delvis)
        fel() << "Kan inte läsa hela filen, raderna före felet är med: " << f << Qt::endl;
    for (const QString& rad : s.utelamnade)
        fel() << "Orimlig mängd, raden är utelämnad: " << rad << Qt::endl;
    if (!skrivfel.isEmpty()) {
        fel() << "Kan inte skriva statistik.skv: " << skrivfel << Qt::endl;
        return 2;
    }
    ut() << s.lastaFiler << " filer lästa, statistiken finns i " << dir.filePath(QStringLiteral("statistik.skv"))
         << Qt::endl;
    if (!s.delvis.isEmpty() || !s.fel.isEmpty())
        ut() << s.lastaFiler - s.delvis.size() << " hela, " << s.delvis.size() << " delvis, " << s.fel.size()
             << " inte alls" << Qt::endl;
    return s.fel.isEmpty() && s.delvis.isEmpty() && s.utelamnade.isEmpty() ? 0 : 1;
}

// The report program beside this one in this one's place, with the same arguments; returns only when it
// cannot be started.
int startaRapportprogram(char** argv)
{
    std::error_code fel;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", fel).parent_path() / "matlund-cli-report";
    execv(program.c_str(), argv);
    std::fprintf(stderr, "Kan inte starta %s: %s\n", program.c_str(), std::strerror(errno));
    return 2;
}

} // namespace

int Kommandorad(int& argc, char** argv, const Rapportdel* rapport)
{
    StoraBlockForSig();
    const std::vector<char*> argumentSomGivna(argv, argv + argc + 1); // Qt may take its own options out
    std::unique_ptr<QCoreApplication> app =
        rapport ? rapport->app(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("matlund-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MATLUND_VERSION));

    QCommandLineParser tolk;
    tolk.setApplicationDescription(QStringLiteral("Matlund: import of the national food tables, lookups by code, statistics and reports."));
    tolk.addHelpOption();
    QCommandLineOption version(QStringLiteral("version"), QStringLiteral("The version and the imported tables."));
    tolk.addOption(version);
    tolk.addPositionalArgument(QStringLiteral("kommando"), QStringLiteral("import | lookup CODE | search WORDS | sources | stats DIR | report CALC.diet | "
                                                            "export CALC.diet | summarize REG.skv | fit CALC.diet"));
    QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of the official downloads."), QStringLiteral("DIR"));
    QCommandLineOption into(QStringLiteral("into"), QStringLiteral("Working folder (default: the program's folder)."),
                            QStringLiteral("WORKDIR"));
    QCommandLineOption typ(QStringLiteral("kind"), QStringLiteral("Kind of statistics: 0, 1, 2 or 3 (default 1)."),
                           QStringLiteral("KIND"), QStringLiteral("1"));
    QCommandLineOption alla(QStringLiteral("all-nutrients"), QStringLiteral("All 72 nutrients instead of nvval.txt."));
    tolk.addOption(data);
    tolk.addOption(into);
    tolk.addOption(typ);
    QCommandLineOption farre(QStringLiteral("allow-fewer-sources"),
                             QStringLiteral("import: build the table from the downloads found even when the current "
                                            "table holds a source that is missing now."));
    QCommandLineOption behov(QStringLiteral("if-needed"),
                             QStringLiteral("import: only when the data folder holds a source the table lacks, or the table "
                                            "follows older definitions of the nutrients."));
    tolk.addOption(alla);
    QCommandLineOption naring(QStringLiteral("nutrient"),
                              QStringLiteral("stats --kind 3: the nutrient's index 0-71, or \"vikt\" for the grams."),
                              QStringLiteral("INDEX|vikt"), QStringLiteral("4"));
    QCommandLineOption lander(QStringLiteral("country"),
                              QStringLiteral("search: the national foods offered, e.g. se,no,dk (default: the "
                                             "working folder's country)."),
                              QStringLiteral("se,no,dk"));
    QCommandLineOption perFil(QStringLiteral("per-file"), QStringLiteral("stats --kind 3: one list per file."));
    tolk.addOption(naring);
    tolk.addOption(perFil);
    tolk.addOption(lander);
    tolk.addOption(farre);
    tolk.addOption(behov);
    QCommandLineOption decimal(QStringLiteral("decimal"),
                               QStringLiteral("export --format csv: \"comma\" (cells split by ;) or \"point\" (cells "
                                              "split by ,), for scripts (default: as a spreadsheet in the working "
                                              "folder's language opens it)."),
                               QStringLiteral("point|comma"));
    tolk.addOption(decimal);
    QCommandLineOption mal(QStringLiteral("targets"),
                           QStringLiteral("fit: the targets, e.g. energy,protein,sodium (default: energy, the shown "
                                          "nutrients and the upper limits)."),
                           QStringLiteral("LIST"));
    tolk.addOption(mal);
    LaggTillRapportval(tolk);
    tolk.process(*app);

    const QStringList argument = tolk.positionalArguments();
    if (!rapport && argument.value(0) == u"report" && argument.size() == 2 && !tolk.isSet(version))
        return startaRapportprogram(const_cast<char**>(argumentSomGivna.data()));
    QString arbetsmapp = tolk.value(into);
    if (!tolk.isSet(into)) {
        TArbetsmappVal val;
        QString meddelande;
        if (!OrdnaArbetsmapp(QCoreApplication::applicationFilePath(), val, &meddelande)) {
            fel() << meddelande << Qt::endl;
            return 2;
        }
        arbetsmapp = val.mapp;
    }
    if (tolk.isSet(version)) {
        ut() << Versionstext(QStringLiteral("matlund-cli"), arbetsmapp);
        return 0;
    }
    if (argument.value(0) == u"import" && argument.size() == 1)
        return importera(tolk.isSet(data) ? tolk.value(data) : standardDatamapp(), arbetsmapp,
                         Importval{tolk.isSet(farre), {}}, tolk.isSet(behov));
    if (argument.value(0) == u"stats" && argument.size() == 2) {
        bool ok = false;
        const int slag = tolk.value(typ).toInt(&ok);
        if (!ok || slag < 0 || slag > 3) {
            fel() << "--kind must be 0, 1, 2 or 3" << Qt::endl;
            return 64;
        }
        TStatistikval val;
        val.typ = slag;
        val.enLista = !tolk.isSet(perFil);
        const QString nv = tolk.value(naring).trimmed();
        val.kallNv = nv.compare(u"vikt", Qt::CaseInsensitive) == 0 ? Kalltabell::VIKT : nv.toInt(&ok);
        if (val.kallNv != Kalltabell::VIKT && (!ok || val.kallNv < 0 || val.kallNv >= ANTAL_NV)) {
            fel() << "--nutrient must be a nutrient index 0-71 or vikt" << Qt::endl;
            return 64;
        }
        return statistik(argument.at(1), arbetsmapp, val, tolk.isSet(alla));
    }
    if (argument.value(0) == u"summarize" && argument.size() == 2)
        return Sammanfatta(argument.at(1), tolk.value(QStringLiteral("out")), arbetsmapp); // --out as the report's
    if (argument.value(0) == u"export" && argument.size() == 2)
        return Exportera(argument.at(1), tolk.value(QStringLiteral("format")), tolk.value(QStringLiteral("out")),
                         arbetsmapp, tolk.isSet(alla), tolk.isSet(decimal) ? tolk.value(decimal) : QString());
    if (argument.value(0) == u"fit" && argument.size() == 2)
        return Anpassa(argument.at(1), tolk.value(QStringLiteral("day")), tolk.value(QStringLiteral("meal")),
                       tolk.value(mal), tolk.value(QStringLiteral("out")), arbetsmapp); // --day, --meal, --out of the report
    if (rapport && argument.value(0) == u"report" && argument.size() == 2)
        return rapport->kor(tolk, argument.at(1), arbetsmapp);
    if (argument.value(0) == u"sources" && argument.size() == 1)
        return kallor(arbetsmapp);
    if (argument.value(0) == u"search" && argument.size() >= 2)
        return Sok(argument.mid(1).join(u' '), tolk.value(lander), tolk.isSet(lander), arbetsmapp);
    if (argument.value(0) == u"lookup" && argument.size() == 2)
        return slaUpp(argument.at(1), arbetsmapp);
    fel() << tolk.helpText();
    return 64;
}
