#include "Csv.h"
#include "Definitioner.h"
#include "ImportPost.h"
#include "base/TextFil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {
const QString ID = QStringLiteral("FoodID");
const QString NAMN = QStringLiteral("FødevareNavn");
const QString GRUPP = QStringLiteral("FødevareGruppe");

bool lasText(const QString& sokvag, QString& text, QString* fel)
{
    const QString fil = QFileInfo(sokvag).fileName();
    QFile f(sokvag);
    QString orsak;
    if (!textfil::oppnaVanligFil(f, &orsak)) {
        if (fel)
            *fel = QStringLiteral("%1: filen kan inte läsas (%2)").arg(fil, orsak);
        return false;
    }
    const QByteArray data = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(data);
    if (utf8.hasError() || data.contains('\0')) {
        if (fel)
            *fel = QStringLiteral("%1: filen är ingen UTF-8-text; den är skadad eller av annat slag").arg(fil);
        return false;
    }
    return true;
}

// "version 5.4, Maj 2025" as the Readme sheet of the download asks to cite it, when the Readme
// lies beside the values (frida-dk/original/*/frida_dataset.csv) and names the same version.
QString utgava(const QString& sokvag, const QString& version)
{
    QDir mapp = QFileInfo(sokvag).absoluteDir();
    mapp.cdUp();
    QStringList kandidater{mapp.filePath(QStringLiteral("frida_dataset.csv"))};
    const QDir original(mapp.filePath(QStringLiteral("original")));
    for (const QString& under : original.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        kandidater.append(original.filePath(under + QStringLiteral("/frida_dataset.csv")));
    static const QRegularExpression citat(QStringLiteral("frida\\.fooddata\\.dk\\s*\\),\\s*version\\s+([0-9.]+),\\s*(\\w+ \\d{4})"));
    for (const QString& k : kandidater) {
        QFile f(k);
        if (!textfil::oppnaVanligFil(f))
            continue;
        const QRegularExpressionMatch m = citat.match(QString::fromUtf8(f.read(1 << 16)));
        if (m.hasMatch() && (version.isEmpty() || m.captured(1) == version))
            return m.captured(1) + QStringLiteral(", ") + m.captured(2);
    }
    return version;
}

// "Maj 2025" -> "2025-05".
QString datumAv(const QString& utgava)
{
    static const QStringList manader{QStringLiteral("januar"), QStringLiteral("februar"), QStringLiteral("marts"),
                                     QStringLiteral("april"),  QStringLiteral("maj"),     QStringLiteral("juni"),
                                     QStringLiteral("juli"),   QStringLiteral("august"),  QStringLiteral("september"),
                                     QStringLiteral("oktober"), QStringLiteral("november"), QStringLiteral("december")};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\w+) (\\d{4})$")).match(utgava);
    if (!m.hasMatch())
        return {};
    const qsizetype manad = manader.indexOf(m.captured(1).toLower());
    return manad < 0 ? m.captured(2) : QStringLiteral("%1-%2").arg(m.captured(2)).arg(manad + 1, 2, 10, QChar(u'0'));
}

} // namespace

bool LasFrida(const QString& sokvag, InlastKalla& resultat, QString* fel)
{
    const QString fil = QFileInfo(sokvag).fileName();
    QString text;
    if (!lasText(sokvag, text, fel))
        return false;
    QVector<QStringList> rader;
    if (!DelaCsv(text, rader)) {
        if (fel)
            *fel = QStringLiteral("%1: ett citattecken stängs aldrig; filen är skadad").arg(fil);
        return false;
    }
    text.clear();
    if (rader.isEmpty()) {
        if (fel)
            *fel = QStringLiteral("%1: filen är tom").arg(fil);
        return false;
    }
    const QHash<QString, int> index = Rubrikindex(rader.first());
    if (!KontrolleraRubriker(fil, index, FridaKolumner(), QStringList{ID, NAMN, GRUPP, FRIDA_SVIND} + FridaC4TillC10(),
                             fel))
        return false;
    const qsizetype falt = rader.first().size();

    resultat.poster.clear();
    resultat.varningar.clear();
    QSet<QString> koder;
    const QString parametermall = QStringLiteral("parameter %1");
    for (qsizetype r = 1; r < rader.size(); ++r) {
        const QStringList& celler = rader.at(r);
        const qsizetype radnr = r + 1;
        if (celler.size() != falt) {
            if (fel)
                *fel = QStringLiteral("%1, rad %2: %3 fält, men rubrikraden har %4; filen är skadad")
                           .arg(fil).arg(radnr).arg(celler.size()).arg(falt);
            return false;
        }
        const QString id = celler.at(index.value(ID)).trimmed();
        const QString namn = celler.at(index.value(NAMN)).simplified();
        bool ok = false;
        const int nummer = id.toInt(&ok);
        const QString kod = QStringLiteral("DK") + id;
        QString varfor = !ok || nummer <= 0 ? QStringLiteral("FoodID är inget positivt heltal") : Kodfel(kod);
        if (varfor.isEmpty() && namn.isEmpty())
            varfor = QStringLiteral("livsmedlet saknar namn");
        if (varfor.isEmpty() && koder.contains(kod))
            varfor = QStringLiteral("FoodID förekommer två gånger");
        if (!varfor.isEmpty()) {
            if (fel)
                *fel = QStringLiteral("%1, rad %2: FoodID \"%3\": %4").arg(fil).arg(radnr).arg(id, varfor);
            return false;
        }
        koder.insert(kod);

        ImportPost p;
        p.kod = kod;
        const Radplats plats{fil, int(radnr), kod};
        auto tal = [&](const QString& parameter, double storsta) {
            return GranskatCelltal(celler.at(index.value(parameter)), storsta, plats, parametermall, parameter,
                                   resultat.varningar);
        };
        for (const Kolumnkoppling& k : FridaKolumner())
            p.varden[k.nv] = tal(k.rubrik, STORSTA_NARINGSVARDE);
        // C4-C10 only when all four parts are given: a sum of some would pass for the whole.
        double c4c10 = 0;
        bool alla = true;
        for (const QString& del : FridaC4TillC10()) {
            const auto v = tal(del, STORSTA_NARINGSVARDE);
            alla = alla && v;
            c4c10 += v.value_or(0.0);
        }
        if (alla)
            p.varden[35] = c4c10;
        p.avfall = tal(FRIDA_SVIND, 100.0);
        FridaKomponenter komponenter;
        auto komponent = [&](const QString& parameter) {
            return index.contains(parameter) ? tal(parameter, STORSTA_NARINGSVARDE) : std::nullopt;
        };
        komponenter.d3 = komponent(FridaKomponentkolumner().at(0));
        komponenter.d2 = komponent(FridaKomponentkolumner().at(1));
        TillampaFridaDefinitioner(p, komponenter);

        // A "*" in the name tells that the food has amino acid values.
        bool aminosyror = false;
        for (int k = NV_FORSTA_AMINOSYRA; k <= NV_SISTA_AMINOSYRA; ++k)
            aminosyror = aminosyror || p.varden[k].has_value();
        p.namn = NamnMedMarkering(namn, (aminosyror ? QStringLiteral("*") : QString()) + MARKERING_DANSK);
        const QString grupp = celler.at(index.value(GRUPP)).simplified();
        p.grupp = grupp.isEmpty() ? QString() : NamnMedMarkering(grupp, MARKERING_DANSK, GRUPPLANGD);
        resultat.poster.append(std::move(p));
    }

    // frida_5.4_values_wide.csv
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+(?:\\.\\d+)+)")).match(fil);
    ImportKalla& k = resultat.kalla;
    k.namn = KALLA_FRIDA;
    k.version = utgava(sokvag, m.hasMatch() ? m.captured(1) : QString());
    k.attribution = QStringLiteral("Fødevaredata (http://frida.fooddata.dk)%1 / Fødevareinstituttet, Danmarks Tekniske "
                                   "Universitet")
                        .arg(k.version.isEmpty() ? QString() : QStringLiteral(", version ") + k.version);
    k.licens = QStringLiteral("källa ska anges");
    k.fil = fil;
    k.antal = int(resultat.poster.size());
    const QString datum = datumAv(k.version);
    for (ImportPost& p : resultat.poster)
        p.datum = datum;
    return true;
}
