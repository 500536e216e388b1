#include "Anpassningskommando.h"
#include "Indatafiler.h"
#include "Programstart.h"

#include "app/Program.h"
#include "base/TystaDialoger.h"
#include "calc/Anpassningstabell.h"

#include <QFileInfo>
#include <QHash>

namespace {

// A number 1..hogst given on the command line, as the index from 0; -1 when it is not given.
std::optional<int> nummer(const QString& text, int hogst)
{
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > hogst)
        return std::nullopt;
    return n - 1;
}

// "energy" is the energy band; a nutrient by its English word, its index 0-71 or its short name in the
// catalogue. A nutrient with an upper limit is kept at most its norm, any other at least.
std::optional<QVector<TAnpassningsmal>> tolkaMal(const QString& lista, const TNvKatalog& katalog)
{
    static const QHash<QString, NvIndex> ord{
        {QStringLiteral("protein"), NV_PROTEIN},       {QStringLiteral("fat"), NV_FETT},
        {QStringLiteral("carbohydrate"), NV_KOLHYDRAT}, {QStringLiteral("fibre"), NV_FIBRER},
        {QStringLiteral("fiber"), NV_FIBRER},           {QStringLiteral("sodium"), NV_NATRIUM},
        {QStringLiteral("saturated"), NV_MATTAT},       {QStringLiteral("sugar"), NV_TILLSATT_SOCKER},
        {QStringLiteral("alcohol"), NV_ALKOHOL},        {QStringLiteral("water"), NV_VATTEN}};
    QVector<TAnpassningsmal> mal;
    for (const QString& del : lista.split(u',', Qt::SkipEmptyParts)) {
        const QString namn = del.trimmed().toLower();
        if (namn == u"energy") {
            mal.append({NV_ENERGI_KCAL, 0.95, 1.05});
            continue;
        }
        bool ok = false;
        NvIndex k = namn.toInt(&ok);
        if (!ok)
            k = ord.value(namn, -1);
        for (int i = 0; k < 0 && i < ANTAL_NV; ++i)
            if (katalog.Kortnamn(i).toLower() == namn)
                k = i;
        if (k < 0 || k >= ANTAL_NV) {
            fel() << "--targets: unknown nutrient \"" << del.trimmed() << "\"" << Qt::endl;
            return std::nullopt;
        }
        if (ArOvreGrans(k))
            mal.append({k, 0.0, 1.0});
        else
            mal.append({k, 1.0, std::numeric_limits<double>::infinity()});
    }
    return mal;
}

} // namespace

int Anpassa(const QString& diet, const QString& dagText, const QString& maltidText, const QString& malText,
            const QString& utfil, const QString& arbetsmapp)
{
    const std::optional<int> dag = nummer(dagText, ANTAL_DAGAR);
    const std::optional<int> maltid = nummer(maltidText, MALTIDER_PER_DAG);
    if (!dag || !maltid) {
        fel() << "--day must be 1-21 and --meal 1-9" << Qt::endl;
        return 64;
    }
    if (utfil.isEmpty() || !utfil.endsWith(QStringLiteral(".diet"), Qt::CaseInsensitive)) {
        fel() << "--out FITTED.diet is needed" << Qt::endl;
        return 64;
    }
    const QFileInfo in(diet);
    if (!in.isFile()) {
        fel() << "Kan inte läsa filen: " << diet << Qt::endl;
        return 2;
    }
    // The fitted calculation is saved with its notes and norm beside it: none of them may replace a file
    // the command reads.
    for (const QString& ut : Berakningsfamilj(QFileInfo(utfil).absoluteFilePath()))
        if (!UtfilTillaten(Utfilkontroll(ut).lasesBerakning(diet).arbetsmapp(arbetsmapp)))
            return 64;

    TystaDialoger dialoger(true);
    Program program(arbetsmapp, dialoger);
    if (!StartaUtanFonster(program))
        return 2;
    program.berakningsfiler().AutoFilnamn = in.absoluteFilePath();
    if (program.berakningsfiler().HamtaBerakning() != Berakningsfiler::Oppning::Hel) {
        fel() << "Kan ej öppna beräkningen: " << diet << Qt::endl;
        return 2;
    }
    program.Omrakna();
    std::optional<QVector<TAnpassningsmal>> mal;
    if (!malText.isEmpty() && !(mal = tolkaMal(malText, program.NvKatalog)))
        return 64;

    TBerakning& b = program.berakning;
    b.AktuellDag = std::max(0, *dag);
    b.AktuellMaltid = std::max(0, *maltid);
    const Anpassningsomfang omfang = *maltid >= 0 ? Anpassningsomfang::Maltid
                                     : *dag >= 0  ? Anpassningsomfang::Dag
                                                  : Anpassningsomfang::AllaDagar;
    Mangdanpassning& anpassning = program.mangdanpassning();
    TAnpassningsval val = anpassning.Standardval(omfang);
    if (mal)
        val.mal = *mal;
    const TAnpassningstexter& t = Anpassningstexter(program.AktuelltSprak);
    if (val.rader.isEmpty()) {
        fel() << t.ingaRader << Qt::endl;
        return 1;
    }
    const TAnpassning resultat = anpassning.Berakna(val);
    if (!resultat.ok) {
        fel() << (resultat.fel == Anpassningsfel::IngenMaltidsandel ? t.ingenMaltidsandel : t.losarfel) << Qt::endl;
        return 2;
    }
    const TAnpassningstabell tabell = Anpassningstabell(resultat, program.NvKatalog, t, program.texter.Maltidsnamn);
    for (const QString& rad : SomText(tabell))
        ut() << rad << Qt::endl;
    if (resultat.andringar.isEmpty())
        ut() << t.ingaAndringar << Qt::endl;
    anpassning.Anvand(resultat);
    program.berakningsfiler().AutoFilnamn = QFileInfo(utfil).absoluteFilePath();
    if (!program.berakningsfiler().SparaBerakningSom())
        return 2;
    for (const QString& rad : tabell.ejUppfyllda)
        fel() << rad << Qt::endl;
    return resultat.allaUppfyllda() ? 0 : 1;
}
