// matlund-cli: builds the national food table from the official downloads and looks foods up.
#include "app/Program.h"
#include "app/TystaDialoger.h"
#include "fooddata/Kallor.h"
#include "fooddata/import/NationellImport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

QTextStream& ut()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& fel()
{
    static QTextStream s(stderr);
    return s;
}

// MATLUND_DATA, or a shared/data folder beside one of the folders above the program or the current folder.
QString standardDatamapp()
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    if (!miljo.isEmpty())
        return miljo;
    for (const QString& start : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        QDir d(start);
        for (int i = 0; i < 6; ++i) {
            for (const QString& kandidat : {d.filePath(QStringLiteral("../shared/data")), d.filePath(QStringLiteral("shared/data"))}) {
                if (QFileInfo(kandidat).isDir())
                    return QDir(kandidat).absolutePath();
            }
            if (!d.cdUp())
                break;
        }
    }
    return QDir::current().filePath(QStringLiteral("../shared/data"));
}


int importera(const QString& datamapp, const QString& arbetsmapp)
{
    QElapsedTimer tid;
    tid.start();
    const ImportResultat r = ImporteraNationellaTabeller(datamapp, arbetsmapp);
    if (!r.ok) {
        fel() << "Importen misslyckades: " << r.fel << Qt::endl;
        return 1;
    }
    for (const ImportKalla& k : r.kallor)
        ut() << k.antal << " livsmedel från " << k.fil << " (" << k.attribution << ")" << Qt::endl;
    ut() << r.antal << " livsmedel i " << QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")) << " ("
         << tid.elapsed() << " ms)" << Qt::endl;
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("matlund-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MATLUND_VERSION));

    QCommandLineParser tolk;
    tolk.setApplicationDescription(QStringLiteral("Matlund: import of the national food tables and lookups by code."));
    tolk.addHelpOption();
    tolk.addVersionOption();
    tolk.addPositionalArgument(QStringLiteral("kommando"), QStringLiteral("import | lookup CODE | sources"));
    QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of the official downloads."), QStringLiteral("DIR"));
    QCommandLineOption into(QStringLiteral("into"), QStringLiteral("Working folder (default: the program's folder)."),
                            QStringLiteral("WORKDIR"));
    tolk.addOption(data);
    tolk.addOption(into);
    tolk.process(app);

    const QStringList argument = tolk.positionalArguments();
    const QString arbetsmapp = tolk.isSet(into) ? tolk.value(into) : QCoreApplication::applicationDirPath();
    if (argument.value(0) == u"import" && argument.size() == 1)
        return importera(tolk.isSet(data) ? tolk.value(data) : standardDatamapp(), arbetsmapp);
    if (argument.value(0) == u"sources" && argument.size() == 1)
        return kallor(arbetsmapp);
    if (argument.value(0) == u"lookup" && argument.size() == 2)
        return slaUpp(argument.at(1), arbetsmapp);
    fel() << tolk.helpText();
    return 64;
}
