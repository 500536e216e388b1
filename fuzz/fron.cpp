// Writes the seed corpora of the fuzz targets into a folder, one subfolder per target:
//   fuzz_fron OUT
// The calculation files are the test fixtures (tests/fixtures/dietfiler); the companion files and
// registrations are written by the program's own writers; the downloads are small files with the
// real headers, as the import tests make them.
#include "Fuzzmiljo.h"
#include "Xlsxpaket.h"

#include "calc/Dietfil.h"
#include "diabetes/Ketogenkost.h"
#include "fooddata/import/Kolumnkarta.h"
#include "norms/Personnormer.h"
#include "surveys/Registrering.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// The output root, set by main before any writer runs; every seed path is relative to it.
QDir g_ut;

// Writes one seed into the subfolder mal, one folder per target, creating it first; a failed open
// or a short write stops the run rather than leaving a missing seed unnoticed.
void skriv(const QString& mal, const QString& namn, const QByteArray& bytes)
{
    g_ut.mkpath(mal);
    QFile f(g_ut.filePath(mal + u'/' + namn));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        Fynd(QStringLiteral("kan inte skriva ") + f.fileName());
}

// Gives an empty array when the file cannot be opened; the callers read files the program's own
// writers have just made.
QByteArray lasFil(const QString& sokvag)
{
    QFile f(sokvag);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The selector byte the targets read from data[0], holding the low 8 bits of b.
QByteArray byte(int b)
{
    return QByteArray(1, char(b));
}

void berakningar()
{
    const QDir fixturer(QStringLiteral(MATLUND_FIXTURER "/dietfiler"));
    for (const QString& namn : fixturer.entryList({QStringLiteral("*.diet")}, QDir::Files)) {
        const QByteArray bytes = lasFil(fixturer.filePath(namn));
        skriv(QStringLiteral("dietfil"), namn, bytes);
        // In fuzz_statistik, typ % 4 picks the kind, bit 8 the weight column and bit 16 separate
        // lists. So 3|8 = 11 is kind 3 with the weight column and one list, and 3|16 = 19 is kind
        // 3 with protein and separate lists.
        for (int typ : {0, 1, 2, 3 | 8, 3 | 16})
            skriv(QStringLiteral("statistik"), QStringLiteral("%1-%2").arg(typ).arg(namn), byte(typ) + bytes);
    }
    // Text rows beginning with "*", as the program writes them now.
    QByteArray text = "199\r\n2026-12-13\r\nflera maltider\r\n";
    // Three header rows and nine reserve rows, the same layout as the fixed calculation in
    // fuzz_kompanjon.
    for (int i = 0; i < 9; ++i)
        text += "reserv\r\n";
    // Besides the star rows, there is a row with a leading blank and an amount with a unit and a
    // time after &, giving the fuzzer each of these forms in one seed.
    text += " *obs: insulin\r\n 10.0/0@g\r\n553\r\n3.75/12.5@dl&08:15\r\n*0/0\r\n*glukos/0/08:00/5.5/\r\n"
            "*insulin/0/08:00/4/\r\n*kolhydratkvotmaltid/1/10/\r\n*kolhkvot/1/12/\r\n";
    skriv(QStringLiteral("dietfil"), QStringLiteral("textrader.diet"), text);
    skriv(QStringLiteral("statistik"), QStringLiteral("0-textrader.diet"), byte(0) + text);
}

// fuzz_kompanjon indexes its SLAG table with data[0] % 8. So 0 to 5 are .pers, .harris, .enorm,
// .akt, .kropp and .ketogen, 6 is the .norm file and 7 is the .txt notes.
void kompanjoner(Fuzzmiljo& m)
{
    const QString mapp = m.fil(QString());
    Personnormer& p = m.p().personnormer();
    // Each writer saves the program's current state into the input folder, and the file is read
    // back as the seed; the lambdas capture p and m by reference.
    const QList<std::pair<int, std::function<bool(const QString&)>>> skrivare{
        {0, [&](const QString& f) { return p.person.SparaPerson(f); }},
        {1, [&](const QString& f) { return p.harris.SparaHarris(f); }},
        {2, [&](const QString& f) { return p.egen.SparaEgenNorm(f); }},
        {3, [&](const QString& f) { return p.aktiv.SparaAktiviteter(f); }},
        {4, [&](const QString& f) { return p.kg.SparaKgNorm(f); }},
        {5, [&](const QString& f) { return m.p().ketogen().SparaKetogen(f); }},
    };
    for (const auto& [slag, spara] : skrivare) {
        const QString fil = m.fil(QStringLiteral("seed%1").arg(slag));
        // A writer that fails only leaves its seed out, with a note on stderr.
        if (spara(fil))
            skriv(QStringLiteral("kompanjon"), QStringLiteral("%1").arg(slag), byte(slag) + lasFil(fil));
        else
            std::fprintf(stderr, "kompanjon %d kunde inte skrivas\n", slag);
    }
    // Serialised as fuzz_kompanjon's normfil does it: lines joined with CRLF, as Latin-1, with a
    // final CRLF.
    skriv(QStringLiteral("kompanjon"), QStringLiteral("6"),
          byte(6) + SkrivNormfil(m.p().AktivNorm).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    skriv(QStringLiteral("kompanjon"), QStringLiteral("7"), byte(7) + "Anteckning\r\nrad 2: 1,5 dl\r\n");
}

// Builds a registration through the calls the registration window uses and saves it, then stores
// it under both of fuzz_registrering's selectors: 0 reads it as saved and 1 rebuilds the nutrient
// columns.
void registrering(Fuzzmiljo& m)
{
    Registrering& r = m.p().registrering();
    r.SattRubriker();
    int rad = 1;
    // A code that is not found or is refused is skipped without using up a row, so rad counts only
    // registered foods; with all three registered, the third is Lunch.
    for (const char* kod : {"553", "101", "E1"}) {
        const auto fynd = m.p().uppslag().HittaLivsmedel(QLatin1String(kod));
        if (!fynd || !r.RegistreraLivsmedel(fynd->livsmedel, QLatin1String(kod)))
            continue;
        r.SkrivCell(rad, reg::ID, QStringLiteral("P1"));
        r.SkrivCell(rad, reg::DAGNR, QStringLiteral("1"));
        r.SkrivCell(rad, reg::MALTID, rad == 3 ? QStringLiteral("Lunch") : QStringLiteral("Frukost"));
        r.SkrivCell(rad, reg::GRAM, QStringLiteral("37,5"));
        r.BeraknaRegistreringsrad(rad, reg::GRAM);
        ++rad;
    }
    // SparaRegistrering asks the dialogs for its file name, and Fuzzdialoger answers with the name
    // queued first.
    m.dialoger.filer.enqueue(m.fil(QStringLiteral("seed.skv")));
    r.SparaRegistrering();
    const QByteArray bytes = lasFil(m.fil(QStringLiteral("seed.skv")));
    skriv(QStringLiteral("registrering"), QStringLiteral("0"), byte(0) + bytes);
    skriv(QStringLiteral("registrering"), QStringLiteral("1"), byte(1) + bytes);
    // Quoted fields holding a semicolon and doubled quotes, for the reader's quoting rules.
    skriv(QStringLiteral("registrering"), QStringLiteral("citat"),
          byte(0) + "1;P1;1;;\"Frukost; tidig\";150;\"Mjölk \"\"lätt\"\"\";101;1,5;\r\n");
}

// One file per text, named by its index. The texts include a decimal comma, leading blanks, 1e39
// beyond float, 1e309 beyond double, 1e-400 below the smallest double, signs, letters, inf, nan,
// and more digits than a double keeps.
void tal()
{
    int i = 0;
    for (const char* t : {"12", "1,5", " 3.75", "1e39", "1e309", "1.2.3", "-0", "+5", "Łódź", "Mjölk", "€ 5",
                          "inf", "nan", ".5", "5.", "1e-400", "  7\t", "0,0001", "123456789012345678"})
        skriv(QStringLiteral("tal"), QString::number(i++), QByteArray(t));
}

// Quotes a field only when it holds a comma or a quote, doubling inner quotes: Minarine, 40%
// becomes "Minarine, 40%".
QString csvFalt(const QString& s)
{
    return s.contains(u',') || s.contains(u'"') ? u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"' : s;
}

void frida()
{
    // The leading columns, then the import's nutrient columns, the C4 to C10 columns and the waste
    // column.
    QStringList rubriker{"FoodID", "FødevareNavn", "FoodName", "FoodGroupID", "FødevareGruppe", "FoodGroup",
                         "EurofirFoodGroup"};
    for (const Kolumnkoppling& k : FridaKolumner())
        rubriker.append(k.rubrik);
    rubriker += FridaC4TillC10();
    rubriker.append(FRIDA_SVIND);
    // A header the map lacks gives an empty field, so each row is as wide as the header row.
    auto rad = [&](const QMap<QString, QString>& celler) {
        QStringList falt;
        for (const QString& r : rubriker)
            falt.append(csvFalt(celler.value(r)));
        return falt.join(u',').toUtf8() + '\n';
    };
    QByteArray csv = rubriker.join(u',').toUtf8() + '\n';
    csv += rad({{"FoodID", "2"}, {"FødevareNavn", "Æble, rå"}, {"FødevareGruppe", "Kernefrugt"}, {"137", "220.5"},
                {"141", "0.1"}, {"252", "8"}, {"103", "0"}, {"48", "0.01"}});
    // The -5 gives the check on negative values something to test.
    csv += rad({{"FoodID", "1737"}, {"FødevareNavn", "Minarine, 40%"}, {"141", "162.2"}, {"268", "-5"}});
    skriv(QStringLiteral("frida"), QStringLiteral("tre"), csv);
}

QByteArray cell(const QString& ref, const QString& text, bool tal = false)
{
    if (tal)
        return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, text).toUtf8();
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, text.toHtmlEscaped()).toUtf8();
}

// Column letters from a 0-based index in bijective base 26. For 26: i becomes 27, and (27 - 1) %
// 26 = 0 prepends A. Then i = 26 / 26 = 1, and (1 - 1) % 26 = 0 prepends A. Then i = 0 ends the
// loop, giving AA.
QString kolumn(int i)
{
    QString s;
    for (++i; i > 0; i = (i - 1) / 26)
        s.prepend(QChar(u'A' + (i - 1) % 26));
    return s;
}

// Empty texts produce no cell element, so a row skips columns as a sparse sheet does; indices in
// tal are written as number cells.
QByteArray bladrad(int nr, const QStringList& celler, const QSet<int>& tal = {})
{
    QByteArray ut = QStringLiteral("<row r=\"%1\">").arg(nr).toUtf8();
    for (int i = 0; i < celler.size(); ++i)
        if (!celler.at(i).isEmpty())
            ut += cell(kolumn(i) + QString::number(nr), celler.at(i), tal.contains(i));
    return ut + "</row>";
}

QByteArray blad(const QByteArray& rader)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           rader + "</sheetData></worksheet>";
}

void xlsx(Fuzzmiljo& m)
{
    // Title in row 1, headers in row 3 and foods in rows 4 and 6, with rows 2 and 5 absent.
    // Banana's code and its first nutrient value are numbers, and its waste is in the last column.
    // Milk's "<0.1" is text in a nutrient column.
    QStringList slv{"Livsmedelsnamn", "Livsmedelsnummer", "Gruppering"};
    for (const Kolumnkoppling& k : SlvKolumner())
        slv.append(k.rubrik);
    slv.append("Avfall (skal etc.) (%)");
    QStringList banan(slv.size()), mjolk(slv.size());
    banan[0] = "Banan";
    banan[1] = "553";
    banan[2] = "Frukt";
    banan[3] = "396";
    banan[slv.size() - 1] = "37";
    mjolk[0] = "Mjölk";
    mjolk[1] = "1";
    mjolk[4] = "<0.1";
    const QByteArray slvBlad = blad(bladrad(1, {"Livsmedelsverkets livsmedelsdatabas version 2025-10-29"}) +
                                    bladrad(3, slv) + bladrad(4, banan, {1, 3}) + bladrad(6, mjolk, {1}));
    // For selector 0, bit 8 is clear, which picks the SLV reader, and 0 % 3 is not 2, so the
    // target packs the sheet itself.
    skriv(QStringLiteral("xlsx"), QStringLiteral("slv"), byte(0) + slvBlad);
    // The same with a shared string.
    skriv(QStringLiteral("xlsx"), QStringLiteral("slv-delad"),
          byte(0) + QByteArray(slvBlad).replace("<c r=\"A4\" t=\"inlineStr\"><is><t>Banan</t></is></c>",
                                                "<c r=\"A4\" t=\"s\"><v>0</v></c>") +
              '\0' + "<sst><si><t>Banan</t><rPh><t>x</t></rPh></si><si><r><t>Mj</t></r><r><t>ölk</t></r></si></sst>");
    // Headers in row 1, a group name alone in row 2, then one food, all as text.
    QStringList mvt{"Matvare ID", "Matvare", "Spiselig del (%)"};
    for (const Kolumnkoppling& k : MatvaretabellenKolumner())
        mvt.append(k.rubrik);
    QStringList melk(mvt.size());
    melk[0] = "01.001";
    melk[1] = "Melk";
    melk[2] = "100";
    melk[3] = "270";
    const QByteArray mvtBlad = blad(bladrad(1, mvt) + bladrad(2, {"Meieriprodukter"}) + bladrad(3, melk));
    // Selector 9 sets bit 8 for Matvaretabellen, and 9 % 3 = 0 keeps the packing path.
    skriv(QStringLiteral("xlsx"), QStringLiteral("mvt"), byte(9) + mvtBlad);
    // Whole workbooks for the zip layer.
    const QString fil = m.fil(QStringLiteral("seed.xlsx"));
    // The same file is repacked for each workbook, so each is read before the next is packed.
    // Selector 2 (bit 8 clear, 2 % 3 = 2) hands the whole zip to the SLV reader, and 11 does the
    // same for Matvaretabellen.
    PackaXlsx(fil, "Blad1", slvBlad, std::nullopt);
    skriv(QStringLiteral("xlsx"), QStringLiteral("slv-zip"), byte(2) + lasFil(fil));
    PackaXlsx(fil, "Matvarer", mvtBlad, std::nullopt);
    skriv(QStringLiteral("xlsx"), QStringLiteral("mvt-zip"), byte(11) + lasFil(fil));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_fron OUT\n");
        // 64 is EX_USAGE in sysexits, the usual code for a bad command line.
        return 64;
    }
    // Made before the writers below, which use its program and its input folder as scratch space.
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    g_ut = QDir(QString::fromLocal8Bit(argv[1]));
    g_ut.mkpath(QStringLiteral("."));
    berakningar();
    kompanjoner(m);
    registrering(m);
    tal();
    frida();
    xlsx(m);
    return 0;
}
