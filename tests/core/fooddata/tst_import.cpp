/*
 * Tests the import of three national food tables into the working folder's livdb100.db. Helpers
 * write small workbooks and a CSV file into a temporary folder, ImporteraNationellaTabeller reads
 * them, and the tests then check values, names with their /No and /Dk markers, sources, warnings,
 * household units and search results, mostly through Tabellager. Failure and cancel cases check
 * that an import which stops leaves the earlier table unchanged, byte for byte, and leaves no
 * livdb100.db.ny behind. One test uses the real downloads and is skipped when they are absent.
 */
#include "Sokrader.h"
#include "Fixtur.h"
#include "Importfixtur.h"
#include "calc/Livsmedelssok.h"
#include "fooddata/Anvandarandringar.h"
#include "fooddata/Kallor.h"
#include "fooddata/Livsmedelslistor.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/import/NationellImport.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <variant>

namespace {

// Replaces a text in one part of a workbook, as a damaged or hand-edited file would have it.
void andraDel(const QString& sokvag, const QString& del, const QByteArray& fran, const QByteArray& till)
{
    // Every entry is read into memory before anything is written, because the same path is
    // reopened in create mode below, which starts a new archive in place of the old one.
    QList<std::pair<QString, QByteArray>> delar;
    {
        // The reading QuaZip lives inside this block, so it is closed before the file is reopened
        // for writing.
        QuaZip zip(sokvag);
        // A failing QVERIFY inside this helper records the failure and returns from the helper
        // only; the calling test keeps running and then fails on its own checks.
        QVERIFY(zip.open(QuaZip::mdUnzip));
        for (bool mer = zip.goToFirstFile(); mer; mer = zip.goToNextFile()) {
            QuaZipFile f(&zip);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray innehall = f.readAll();
            if (zip.getCurrentFileName() == del) {
                // Requiring the old text to be present stops a test from passing on an unchanged
                // file; replace changes every occurrence, and the texts the tests pass occur once
                // in the sheet.
                QVERIFY(innehall.contains(fran));
                innehall.replace(fran, till);
            }
            // Entries keep their order and names; only the chosen part differs from before.
            delar.append({zip.getCurrentFileName(), innehall});
        }
    }
    QuaZip zip(sokvag);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& [namn, innehall] : delar) {
        QuaZipFile f(&zip);
        QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(namn)));
        f.write(innehall);
        f.close();
    }
    zip.close();
}

// Options for skrivSlv. The tests' brace initialisers depend on the field order {utanKolumn, kod2,
// extra2, utanLivsmedel}; for example {{}, 553.0} gives the second food the banana's code.
struct SlvVal {
    // Passed to slvRubriker; the "kolumn" case sets it to "Vitamin C (mg)" and expects the error
    // message to name that header.
    QString utanKolumn;
    Cell kod2 = 1.0;                 // the second food's code
    QMap<QString, Cell> extra2;      // further cells of the second food
    bool utanLivsmedel = false;      // the header rows alone
};

// Writes one sheet to SLV_FIL: a title row, a subtitle row, the header row, the banana, an empty
// row and the milk. The banana therefore sits on sheet row 4, the row andraDel edits, and the milk
// on row 6, the row that warnings name.
void skrivSlv(const QString& datamapp, const SlvVal& val = {})
{
    const QStringList rubriker = slvRubriker(val.utanKolumn);
    // The text of the first row becomes the source heading that treKallor checks for the first
    // source.
    QList<Rad> rader{{QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29")},
                     {QStringLiteral("Näringsinnehåll per 100 gram livsmedel")},
                     rubrikrad(rubriker)};
    if (!val.utanLivsmedel) {
        // Milk covers three edge cases: an energy of zero that must stay 0, the text "<0.1" that
        // must not be read as a number, and an iodine value where the banana has none.
        QMap<QString, Cell> mjolk{{"Livsmedelsnamn", QString::fromUtf8("Mjölk")},
                                  {"Livsmedelsnummer", val.kod2},
                                  {"Energi (kcal)", 0.0},
                                  {"Vitamin C (mg)", QStringLiteral("<0.1")},
                                  {"Jod, I (µg)", 15.0}};
        // QMap::insert with a whole map overwrites keys already present, so extra2 can replace the
        // milk's own cells as well as add new ones.
        mjolk.insert(val.extra2);
        // The trailing space in "Banan " is expected to be trimmed, since treKallor compares the
        // name with "Banan".
        rader += {radEfter(rubriker, {{"Livsmedelsnamn", QStringLiteral("Banan ")},
                                      {"Livsmedelsnummer", 553.0},
                                      {"Gruppering", QString::fromUtf8("Frukt, bär")},
                                      {"Energi (kJ)", 396.0},
                                      {"Energi (kcal)", 95.0},
                                      {"Fibrer (g)", 1.4},
                                      {"Avfall (skal etc.) (%)", 37.0}}),
                  {},
                  radEfter(rubriker, mjolk)};
    }
    skrivXlsx(datamapp + SLV_FIL, {{"Blad1", rader}});
}

// The rows are the header, then a one-cell group row before each food, so the banana falls under
// grupp and the milk under "Meieriprodukter". All values are text cells. The banana's edible share
// of 66 gives a waste of 100 − 66 = 34, and the milk has no share, so its waste is 0.
QList<Rad> mvtRader(const QString& namn = QString::fromUtf8("Banan, rå"), const QString& grupp = "Frukt og bær")
{
    const QStringList rubriker = mvtRubriker();
    return {rubrikrad(rubriker),
            {grupp},
            radEfter(rubriker, {{"Matvare ID", QStringLiteral("06.525")},
                                {"Matvare", namn},
                                {"Spiselig del (%)", QStringLiteral("66")},
                                {"Kilojoule (kJ)", QStringLiteral("374")},
                                {"Fett (g)", QStringLiteral("0.2")},
                                {"Jod (I) (µg)", QStringLiteral("")}}),
            {QStringLiteral("Meieriprodukter")},
            radEfter(rubriker, {{"Matvare ID", QStringLiteral("01.001")},
                                {"Matvare", QStringLiteral("Melk")},
                                {"Kilojoule (kJ)", QStringLiteral("270")}})};
}

// The default is one sheet named "Matvarer". Tests pass other sheet lists to check that the values
// sheet is found by its name.
void skrivMvt(const QString& datamapp, const QList<Blad>& blad = {{"Matvarer", mvtRader()}})
{
    skrivXlsx(datamapp + MVT_FIL, blad);
}

// Three foods: an apple without amino acids or iodine, a rye bread with them and all of C4:0-C10:0,
// and a spread with the published fat of 162 g per 100 g.
void skrivFrida(const QString& datamapp, const QByteArray& extraRad = {})
{
    // The header line holds the column names from fridaRubriker, and every food row is built
    // against the same list.
    const QStringList r = fridaRubriker();
    QByteArray csv = r.join(u',').toUtf8() + '\n';
    csv += fridaRad(r, {{"FoodID", "2"},     {"FødevareNavn", "Æble, rå"}, {"FoodName", "Apple, raw"},
                        {"FødevareGruppe", "Kernefrugt"}, {"137", "220.5"}, {"356", "52.7"},
                        {"141", "0.1"},      {"172", "11.3"},  {"252", "8"}, {"103", "0"}, {"48", "0.01"}});
    csv += fridaRad(r, {{"FoodID", "140"},  {"FødevareNavn", "Rugbrød, fuldkorn"}, {"FødevareGruppe", "Brød"},
                        {"137", "900.25"},  {"218", "6.1"}, {"161", "250.5"}, {"231", "300"}, {"163", "2.5"},
                        {"103", "0.01"},    {"104", "0.02"}, {"105", "0.03"},   {"48", "0.04"}});
    // The fat of 162.2 is expected to be imported unchanged and to cause the single warning that
    // treKallor counts.
    csv += fridaRad(r, {{"FoodID", "1737"}, {"FødevareNavn", "Minarine, 40%"}, {"FødevareGruppe", "Margarine"},
                        {"141", "162.2"},   {"268", "55"}});
    // extraRad is appended raw after the three foods, so a malformed line becomes the fifth line
    // of the file.
    csv += extraRad;
    // The folder is created first because QFile::open does not create missing directories.
    QDir().mkpath(datamapp + "/frida-dk/clean");
    QFile fil(datamapp + FRIDA_FIL);
    QVERIFY(fil.open(QIODevice::WriteOnly));
    fil.write(csv);
}

} // namespace

// QTest runs each private slot as a separate test; felaktigaFiler_data supplies the rows for
// felaktigaFiler.
class TstImport : public QObject {
    Q_OBJECT
private slots:
    void treKallor();
    void danskaMarkeringar();
    void felaktigaFiler_data();
    void felaktigaFiler();
    void vardebladetEfterNamn();
    void kallaSomSaknas();
    void framstegOchAvbrott();
    void orimligaVardenLamnasTomma();
    void langaNorskaNamn();
    void omimportGerNyaMarkeringar();
    void hushallsmattOchEgnaEnheter();
    void verkligaTabeller();
};

void TstImport::treKallor()
{
    // QTemporaryDir deletes the folder and every file written into it when the test ends.
    QTemporaryDir data;
    skrivSlv(data.path());
    skrivMvt(data.path());
    skrivFrida(data.path());
    Fixtur f;
    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    // Seven foods: two from the Swedish workbook, two from the Norwegian one and three from the
    // Danish CSV.
    QCOMPARE(r.antal, 7);

    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    const auto b = hitta(tabeller, "553");
    QVERIFY(b);
    QCOMPARE(b->Livsmedel, QStringLiteral("Banan"));
    QCOMPARE(b->Varden[NV_ENERGI_KJ], 396.0);
    QCOMPARE(b->Varden[NV_FIBRER], 1.4);
    QCOMPARE(b->Varden[NV_JOD], SAKNAS);     // empty cell
    QCOMPARE(b->Varden[NV_SACKAROS], SAKNAS); // not a column of the source
    QCOMPARE(b->Avfall, 37.0);
    // Swedish values are per 100 g, so the food gets a 100 g portion with the unit "100g".
    QCOMPARE(b->Portionsstorlek, 100.0);
    QCOMPARE(b->Enhet, QStringLiteral("100g"));
    const auto mjolk = hitta(tabeller, "1");
    QCOMPARE(mjolk->Varden[NV_ENERGI_KCAL], 0.0);
    QCOMPARE(mjolk->Varden[13], SAKNAS); // a text cell is no value
    QCOMPARE(mjolk->Varden[NV_JOD], 15.0);

    const auto norsk = hitta(tabeller, "06.525");
    QVERIFY(norsk);
    // Norwegian names are stored with " /No" appended.
    QCOMPARE(norsk->Livsmedel, QString::fromUtf8("Banan, rå /No"));
    QCOMPARE(norsk->Varden[NV_ENERGI_KJ], 374.0);
    QCOMPARE(norsk->Varden[NV_FETT], 0.2);
    QCOMPARE(norsk->Varden[NV_JOD], SAKNAS);
    QCOMPARE(norsk->Varden[NV_ASKA], SAKNAS);
    // Waste is derived from the edible share: 100 − 66 = 34.
    QCOMPARE(norsk->Avfall, 34.0);
    QCOMPARE(hitta(tabeller, "01.001")->Avfall, 0.0); // no edible share given

    // Danish values as published, unrounded; what Frida lacks or leaves empty stays missing.
    const auto aeble = hitta(tabeller, "DK2");
    QVERIFY(aeble);
    QCOMPARE(aeble->Livsmedel, QString::fromUtf8("Æble, rå /Dk"));
    QCOMPARE(aeble->Varden[NV_ENERGI_KJ], 220.5);
    QCOMPARE(aeble->Varden[NV_KOLHYDRAT], 11.3);
    QCOMPARE(aeble->Varden[NV_PROTEIN], SAKNAS);
    QCOMPARE(aeble->Varden[NV_FULLKORN], SAKNAS);
    QCOMPARE(aeble->Varden[35], SAKNAS); // C4:0 and C10:0 alone make no C4-C10
    QCOMPARE(aeble->Avfall, 8.0);
    const auto rug = hitta(tabeller, "DK140");
    QCOMPARE(rug->Livsmedel, QString::fromUtf8("Rugbrød, fuldkorn* /Dk")); // * : it has amino acids
    QCOMPARE(rug->Varden[NV_FORSTA_AMINOSYRA], 250.5);
    QCOMPARE(rug->Varden[NV_SISTA_AMINOSYRA], 300.0);
    QCOMPARE(rug->Varden[NV_JOD], 2.5);
    // The rye bread's four fatty-acid cells, 0.01 + 0.02 + 0.03 + 0.04, add up to the 0.1 expected
    // here. The apple has only two of them and so gets no value.
    QCOMPARE(rug->Varden[35], 0.1);
    QCOMPARE(rug->Avfall, 0.0); // no waste given
    QCOMPARE(hitta(tabeller, "DK1737")->Varden[NV_FETT], 162.2);
    // Only the spread's fat of 162.2 is reported, and the warning writes the number with a decimal
    // comma.
    QCOMPARE(r.varningar.size(), 1);
    QVERIFY2(r.varningar.first().contains("DK1737") && r.varningar.first().contains("fett 162,2 g"),
             qPrintable(r.varningar.first()));
    // The remark reaches the user: one summary line, the whole list in the working folder, and the
    // food itself carries it for its information window.
    QCOMPARE(Anmarkningssammanfattning(r.varningar).size(), 1);
    // The full list of remarks goes to ANMARKNINGSFIL in the working folder; with one warning, the
    // whole file is that warning.
    QCOMPARE(r.anmarkningsfil, QDir(f.mapp()).filePath(ANMARKNINGSFIL));
    QFile lista(r.anmarkningsfil);
    QVERIFY(lista.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(lista.readAll()).trimmed(), r.varningar.first());
    QVERIFY(Importanmarkning(tabeller, "DK1737").contains("fett 162,2 g"));
    // A food without remarks gives an empty string.
    QCOMPARE(Importanmarkning(tabeller, "DK140"), QString());

    Livsmedelslistor listor;
    // Groups carry the source marker as well, which keeps Norwegian and Danish groups apart from
    // the Swedish ones.
    QVERIFY(ByggLivsmedelslistor(tabeller, listor));
    for (const QString& g : {QString::fromUtf8("Frukt og bær /No"), QStringLiteral("Meieriprodukter /No"),
                             QStringLiteral("Kernefrugt /Dk"), QString::fromUtf8("Brød /Dk")})
        QVERIFY2(listor.Livsmedelsgrupper.contains(g), qPrintable(g));

    const QVector<TKalla> kallor = LasKallor(tabeller);
    // Sources come in the order Swedish, Norwegian, Danish, each with its own count of foods.
    QCOMPARE(kallor.size(), 3);
    QCOMPARE(kallor.at(0).rubrik(), QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29"));
    QCOMPARE(kallor.at(0).antal, 2);
    QCOMPARE(kallor.at(1).rubrik(), QStringLiteral("Matvaretabellen 2024"));
    // Without the download's Readme beside it the version comes from the file name.
    QCOMPARE(kallor.at(2).rubrik(), QString::fromUtf8("Fødevaredata (frida.fooddata.dk), version 5.4, DTU Fødevareinstituttet"));
    QCOMPARE(kallor.at(2).antal, 3);
}

// The markers as the search (upper-cased "/DK"), the top list (case-sensitive "/Dk") and the
// recipe printout (the name before "/Dk") read them.
void TstImport::danskaMarkeringar()
{
    QTemporaryDir data;
    skrivFrida(data.path());
    skrivMvt(data.path());
    Fixtur f;
    QVERIFY(ImporteraNationellaTabeller(data.path(), f.mapp()).ok);
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    Livsmedelslistor listor;
    QVERIFY(ByggLivsmedelslistor(tabeller, listor));

    // Searches with the given source flags and returns only the national rows, which come after
    // the best matches.
    auto sok = [&](const QString& text, bool svensk, bool norsk, bool dansk) {
        TPicklista ut;
        int basta = 0;
        SokLivsmedel(listor, text, TSokfilter{svensk, norsk, dansk, false, false}, ut, SvenskaSpraktexter(), {}, &basta);
        return NationellaRader(ut, basta); // the national foods, after the best matches
    };
    // The apple exists only as a Danish food, so it is found only while the Danish flag is set.
    QCOMPARE(sok(QString::fromUtf8("æble"), true, true, true), QStringList{QString::fromUtf8("Æble, rå /Dk")});
    QCOMPARE(sok(QString::fromUtf8("æble"), true, true, false), QStringList{});
    // Only Danish and Norwegian files are written here, and the banana is Norwegian, so the Danish
    // flag alone finds nothing.
    QCOMPARE(sok("banan", false, false, true), QStringList{});
    QCOMPARE(sok("banan", false, true, false), QStringList{QString::fromUtf8("Banan, rå /No")});

    // Only two sources are imported in this test, so each post carries exactly one of the two
    // markers, in mixed case in Namn and upper case in NamnVersal.
    for (const TLivsmedelPost& p : listor.LivsLista) {
        const bool dansk = p.Kod.startsWith("DK");
        QCOMPARE(p.NamnVersal.contains("/DK"), dansk);
        QCOMPARE(p.Namn.contains("/Dk"), dansk);
        QCOMPARE(p.Namn.contains("/No"), !dansk);
    }
    // Danish groups only while "Dansk mat" is ticked, never among the Swedish ones.
    const QStringList danska = FyllGrupplista(listor, TSokfilter{true, true, true, false, false}, " Livsmedelsgrupper");
    QVERIFY(danska.contains("Kernefrugt /Dk") && danska.contains("Meieriprodukter /No"));
    QCOMPARE(FyllGrupplista(listor, TSokfilter{true, true, false, false, false}, " Livsmedelsgrupper").filter("/Dk"),
             QStringList{});
    // With only the Danish flag, the list is the heading entry followed by the three Danish groups
    // in sorted order.
    QCOMPARE(FyllGrupplista(listor, TSokfilter{false, false, true, false, false}, " Livsmedelsgrupper"),
             (QStringList{" Livsmedelsgrupper", QString::fromUtf8("Brød /Dk"), "Kernefrugt /Dk", "Margarine /Dk"}));
    const QString namn = hitta(tabeller, "DK2")->Livsmedel;
    // The printout keeps the text before "/Dk"; trimming removes the space in front of the marker.
    QCOMPARE(namn.left(namn.indexOf("/Dk")).trimmed(), QString::fromUtf8("Æble, rå"));
}

void TstImport::felaktigaFiler_data()
{
    // Each row names a case that felaktigaFiler turns into broken input, together with the texts
    // the error message must contain.
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QStringList>("iMeddelandet");
    QTest::newRow("kolumn saknas") << "kolumn" << QStringList{"Vitamin C (mg)"};
    QTest::newRow("inte en xlsx-fil") << "skrap" << QStringList{"LivsmedelsDB_202602111823.xlsx", "kan inte läsas"};
    QTest::newRow("dubblett") << "dubblett" << QStringList{"553"};
    QTest::newRow("inga filer") << "tom" << QStringList{"Inga nationella"};
    QTest::newRow("bara rubriker") << "inga livsmedel" << QStringList{"LivsmedelsDB_202602111823.xlsx", "inga livsmedel"};
    // Codes such as "*17", "12:30" and "0" must be refused, quoted in the message and linked to
    // beräkningsfilen.
    QTest::newRow("kod *17") << "kod:*17" << QStringList{"\"*17\"", "beräkningsfilen"};
    QTest::newRow("kod 12:30") << "kod:12:30" << QStringList{"\"12:30\"", "beräkningsfilen"};
    QTest::newRow("kod 0") << "kod:0" << QStringList{"\"0\"", "beräkningsfilen"};
    QTest::newRow("kod med {") << "kod:a{b" << QStringList{"\"a{b\""};
    QTest::newRow("inget blad Matvarer") << "utan Matvarer" << QStringList{"matvaretabellen2024.xlsx", "\"Matvarer\"", "Kilder"};
    // Cell references past column XFD or row 1048576, up to the largest int, must be refused with
    // both the bad reference and the limit named.
    QTest::newRow("kolumn ZZZZZZ") << "ref:ZZZZZZ" << QStringList{"ZZZZZZ4", "XFD"};
    QTest::newRow("kolumn ZZZZZZZZ") << "ref:ZZZZZZZZ" << QStringList{"ZZZZZZZZ4", "XFD"};
    QTest::newRow("kolumn XFE") << "ref:XFE" << QStringList{"XFE4", "XFD"};
    QTest::newRow("rad 1048577") << "rad:1048577" << QStringList{"1048577", "1048576"};
    QTest::newRow("rad 2147483647") << "rad:2147483647" << QStringList{"2147483647", "1048576"};
    // "rad 5" is the two-field line that skrivFrida appends after the three foods.
    QTest::newRow("dansk trasig") << "dansk trasig" << QStringList{"frida_5.4_values_wide.csv", "rad 5"};
    QTest::newRow("dansk främmande") << "dansk främmande" << QStringList{"frida_5.4_values_wide.csv", "UTF-8"};
    QTest::newRow("dansk fel kolumner") << "dansk rubriker" << QStringList{"frida_5.4_values_wide.csv", "\"141\""};
    QTest::newRow("dansk tom") << "dansk tom" << QStringList{"frida_5.4_values_wide.csv", "inga livsmedel"};
}

void TstImport::felaktigaFiler()
{
    QFETCH(QString, fall);
    QTemporaryDir data;
    const QString d = data.path();
    // Each case writes only the source it breaks. "dubblett" gives the milk the banana's code 553,
    // "inga livsmedel" writes the header rows only, and "tom" writes nothing, so no national file
    // is found.
    if (fall == "kolumn")
        skrivSlv(d, {"Vitamin C (mg)"});
    else if (fall == "dubblett")
        skrivSlv(d, {{}, 553.0});
    else if (fall == "inga livsmedel")
        skrivSlv(d, {{}, 1.0, {}, true});
    else if (fall.startsWith("kod:"))
        skrivSlv(d, {{}, fall.mid(4)});
    else if (fall == "skrap") {
        // The file has the expected name but holds plain text, so it cannot be opened as a
        // workbook.
        QDir().mkpath(d + "/livsmedelsverket-se");
        QFile fil(d + SLV_FIL);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write("detta är ingen arbetsbok");
    } else if (fall == "utan Matvarer") {
        skrivMvt(d, {{"Kilder", mvtRader()}});
    } else if (fall.startsWith("ref:")) {
        skrivSlv(d);
        // Moves the banana's cell B4 to the given column on the same row.
        andraDel(d + SLV_FIL, "xl/worksheets/sheet1.xml", "r=\"B4\"", "r=\"" + fall.mid(4).toLatin1() + "4\"");
    } else if (fall.startsWith("rad:")) {
        skrivSlv(d);
        // Renumbers the banana's row 4 to the given row number.
        andraDel(d + SLV_FIL, "xl/worksheets/sheet1.xml", "<row r=\"4\"", "<row r=\"" + fall.mid(4).toLatin1() + "\"");
    } else if (fall == "dansk trasig") {
        skrivFrida(d, "99,Ost\n");
    } else if (fall == "dansk främmande") {
        QDir().mkpath(d + "/frida-dk/clean");
        QFile fil(d + FRIDA_FIL);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        // Writes eight raw bytes in place of CSV text; the error message must mention UTF-8.
        fil.write(QByteArray("PK\x03\x04\xff\xfe\x00\x01", 8));
    } else if (fall == "dansk rubriker") {
        skrivFrida(d);
        QFile fil(d + FRIDA_FIL);
        QVERIFY(fil.open(QIODevice::ReadOnly));
        QByteArray csv = fil.readAll();
        fil.close();
        // Renaming the header "141" to "1410" removes an expected column, and the message must
        // quote "141".
        csv.replace(",141,", ",1410,");
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(csv);
    } else if (fall == "dansk tom") {
        QDir().mkpath(d + "/frida-dk/clean");
        QFile fil(d + FRIDA_FIL);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        // The header line only, with no foods.
        fil.write(fridaRubriker().join(u',').toUtf8() + '\n');
    }
    Fixtur f;
    // Writes an earlier livdb100.db whose exact bytes are compared after the failed import; a
    // failure must also leave no livdb100.db.ny behind.
    f.skrivFil("livdb100.db", "tidigare tabell");
    const ImportResultat r = ImporteraNationellaTabeller(d, f.mapp());
    QVERIFY(!r.ok);
    QFETCH(QStringList, iMeddelandet);
    for (const QString& text : iMeddelandet)
        QVERIFY2(r.fel.contains(text), qPrintable(r.fel));
    QCOMPARE(f.lasFil("livdb100.db"), QByteArray("tidigare tabell"));
    QVERIFY(!QFile::exists(f.fil("livdb100.db.ny")));
}

// "Kilder" has the same headers as "Matvarer", with source references in the cells; it comes first here.
void TstImport::vardebladetEfterNamn()
{
    QTemporaryDir data;
    QList<Rad> kilder = mvtRader();
    // kilder[2] is the banana row, after the header and the group row. Its 114 kJ and the source
    // code in the fat cell would show up in the results if values were read from the first sheet.
    kilder[2] = radEfter(mvtRubriker(), {{"Matvare ID", QStringLiteral("06.525")},
                                         {"Matvare", QString::fromUtf8("Banan, rå")},
                                         {"Kilojoule (kJ)", QStringLiteral("114")},
                                         {"Fett (g)", QStringLiteral("MI0142")}});
    // "Kilder" comes before "Matvarer", so picking the first sheet would give the wrong values.
    skrivMvt(data.path(), {{"Kilder", kilder}, {"Matvarer", mvtRader()}});
    Fixtur f;
    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    QCOMPARE(hitta(tabeller, "06.525")->Varden[NV_ENERGI_KJ], 374.0);
    QCOMPARE(hitta(tabeller, "06.525")->Varden[NV_FETT], 0.2);
}

// A source the table holds and whose download is gone stops the import, unless asked for.
void TstImport::kallaSomSaknas()
{
    QTemporaryDir data;
    skrivSlv(data.path());
    skrivMvt(data.path());
    Fixtur f;
    QVERIFY(ImporteraNationellaTabeller(data.path(), f.mapp()).ok);
    // The table's bytes after the full import, to compare with after the refused import.
    const QByteArray fore = f.lasFil("livdb100.db");

    QVERIFY(QFile::remove(data.path() + MVT_FIL));
    ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY(!r.ok);
    // The message names the missing source and the command-line option that allows fewer sources.
    QVERIFY2(r.fel.contains("Matvaretabellen") && r.fel.contains("--allow-fewer-sources"), qPrintable(r.fel));
    QCOMPARE(f.lasFil("livdb100.db"), fore);

    // Importval{true} allows fewer sources. The table then holds only the two Swedish foods and
    // lists a single source.
    r = ImporteraNationellaTabeller(data.path(), f.mapp(), Importval{true});
    QVERIFY2(r.ok, qPrintable(r.fel));
    QCOMPARE(r.antal, 2);
    QCOMPARE(KallorITabell(f.fil("livdb100.db")), QStringList{KALLA_SLV});
}

// The first-start dialog follows the steps and may cancel: a cancelled import leaves the table whole.
void TstImport::framstegOchAvbrott()
{
    QTemporaryDir data;
    skrivSlv(data.path());
    skrivMvt(data.path());
    Fixtur f;
    QStringList steg;
    Importval val;
    // Every step is recorded as "text done/total", and returning true lets the import continue.
    val.framsteg = [&](const QString& text, int klara, int antal) {
        steg.append(QStringLiteral("%1 %2/%3").arg(text).arg(klara).arg(antal));
        return true;
    };
    QVERIFY(ImporteraNationellaTabeller(data.path(), f.mapp(), val).ok);
    // Four calls, counting 0 to 3: one per source read, one before writing the table, and one when
    // done.
    QCOMPARE(steg, (QStringList{"Läser " + KALLA_SLV + " 0/3", "Läser Matvaretabellen 1/3",
                                "Skriver livsmedelstabellen 2/3", "Klart 3/3"}));
    const QByteArray fore = f.lasFil("livdb100.db");

    for (const int avbrytVid : {1, 2}) { // while reading the second source; before writing the table
        // Returning false cancels the import. With avbrytVid 1, the call for "Läser
        // Matvaretabellen 1/3" returns false; with 2, the call made before writing the table
        // returns false.
        val.framsteg = [&](const QString&, int klara, int) { return klara < avbrytVid; };
        const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp(), val);
        QVERIFY(!r.ok && r.avbruten);
        QCOMPARE(f.lasFil("livdb100.db"), fore);
        QVERIFY(!QFile::exists(f.fil("livdb100.db.ny")));
    }
}

void TstImport::orimligaVardenLamnasTomma()
{
    QTemporaryDir data;
    // The milk, on sheet row 6, gets out-of-range values: one too large, two negative, an "inf"
    // text, a number that overflows, and a waste of 140 %. The value -0.0 tests the edge at zero.
    skrivSlv(data.path(), {{}, 1.0,
                           {{"Protein (g)", 1e39},
                            {"Fett, totalt (g)", -5.0},
                            {"Kolesterol (mg)", -1.0},
                            {"Natrium, Na (mg)", QStringLiteral("inf")},
                            {"Kalium, K (mg)", QStringLiteral("1e400")},
                            {"Fibrer (g)", -0.0},
                            {"Avfall (skal etc.) (%)", 140.0}}});
    Fixtur f;
    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    const auto mjolk = hitta(tabeller, "1");
    // The five rejected nutrient values stay missing; none is clamped or kept.
    for (NvIndex nv : {NV_PROTEIN, NV_FETT, 29, NV_NATRIUM, 24})
        QCOMPARE(mjolk->Varden[nv], SAKNAS);
    // Negative zero is accepted as 0, without a warning.
    QCOMPARE(mjolk->Varden[NV_FIBRER], 0.0);
    QCOMPARE(mjolk->Varden[NV_JOD], 15.0);
    // A waste over 100 % is not kept, and the food ends up with 0.
    QCOMPARE(mjolk->Avfall, 0.0);
    // Six warnings, one for each of the five nutrient cells and one for the waste, each naming its
    // header and "rad 6".
    QCOMPARE(r.varningar.size(), 6);
    for (const char* rubrik :
         {"Protein (g)", "Fett, totalt (g)", "Kolesterol (mg)", "Natrium, Na (mg)", "Kalium, K (mg)", "Avfall"}) {
        const QStringList rader = r.varningar.filter(rubrik);
        QVERIFY2(rader.size() == 1 && rader.first().contains("rad 6"), qPrintable(r.varningar.join('\n')));
    }
    // One line per kind: negative, too large, not a finite number.
    const QStringList slag = Anmarkningssammanfattning(r.varningar);
    // The counts fit two negatives (-5 and -1), two values that are too large (1e39 and the waste
    // of 140) and two that are not finite ("inf", and "1e400", which overflows a double).
    QCOMPARE(slag.size(), 3);
    QVERIFY2(slag.at(0).startsWith("2 ") && slag.at(1).startsWith("2 ") && slag.at(2).startsWith("2 "),
             qPrintable(slag.join('\n')));
    // A later import without remarks leaves no list of the earlier one behind.
    QVERIFY(QFile::exists(r.anmarkningsfil));
    QTemporaryDir ren;
    skrivSlv(ren.path());
    // A clean import into the same working folder must delete the earlier remark file.
    const ImportResultat igen = ImporteraNationellaTabeller(ren.path(), f.mapp());
    QVERIFY2(igen.ok, qPrintable(igen.fel));
    QVERIFY(igen.varningar.isEmpty());
    QVERIFY(!QFile::exists(r.anmarkningsfil));
}

// Cut first, then mark: a Norwegian name longer than a food list keeps is still Norwegian.
void TstImport::langaNorskaNamn()
{
    QTemporaryDir data;
    const QString langt = QString::fromUtf8("Laks, oppdrett, filet, med skinn, røkt, kaldrøkt, i skiver, "
                                            "uten tilsatt salt, fra butikk");
    const QString langGrupp = QString::fromUtf8("Fisk og skalldyr, fra oppdrett og fangst");
    // Both texts must exceed their limits so that cutting actually happens.
    QVERIFY(langt.size() > NAMNLANGD && langGrupp.size() > GRUPPLANGD);
    skrivMvt(data.path(), {{"Matvarer", mvtRader(langt, langGrupp)}});
    Fixtur f;
    QVERIFY(ImporteraNationellaTabeller(data.path(), f.mapp()).ok);
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    Livsmedelslistor listor;
    QVERIFY(ByggLivsmedelslistor(tabeller, listor));
    const auto post = std::find_if(listor.LivsLista.cbegin(), listor.LivsLista.cend(),
                                   [](const TLivsmedelPost& p) { return p.Kod == "06.525"; });
    QVERIFY(post != listor.LivsLista.cend());
    // The name is cut to NAMNLANGD − 4 characters and trimmed before " /No" (four characters) is
    // appended, so the marker survives the cut and the whole name fits NAMNLANGD.
    QCOMPARE(post->Namn, langt.left(NAMNLANGD - 4).trimmed() + " /No");
    QCOMPARE(post->Grupp, langGrupp.left(GRUPPLANGD - 4).trimmed() + " /No");
    // The name stored in the table is the same cut and marked name as in the list.
    QCOMPARE(hitta(tabeller, "06.525")->Livsmedel, post->Namn);
    TPicklista ut;
    // Searching with only the Swedish flag finds nothing and with only the Norwegian flag finds
    // the salmon, which shows the marker was kept.
    QCOMPARE(SokLivsmedel(listor, "laks", TSokfilter{true, false, false, false, false}, ut), 0);
    QCOMPARE(SokLivsmedel(listor, "laks", TSokfilter{false, true, false, false, false}, ut), 1);
}

// A table written with the old " /NO" markers gets the new ones from the next import.
void TstImport::omimportGerNyaMarkeringar()
{
    Fixtur f;
    InlastKalla gammal;
    // Writes an old table directly with SkrivLivdb100: one Norwegian food whose name carries the
    // upper-case " /NO" marker.
    gammal.kalla = {KALLA_MATVARETABELLEN, "2024", "", "", "matvaretabellen2024.xlsx", 1};
    ImportPost p;
    p.kod = "06.525";
    p.namn = QString::fromUtf8("Banan, rå /NO");
    p.grupp = QString::fromUtf8("Frukt og bær /No");
    gammal.poster.append(p);
    QString fel;
    QVERIFY2(SkrivLivdb100(f.fil("livdb100.db"), {gammal}, &fel), qPrintable(fel));

    QTemporaryDir data;
    skrivMvt(data.path());
    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    QSqlQuery q(tabeller.db());
    QCOMPARE(hitta(tabeller, "06.525")->Livsmedel, QString::fromUtf8("Banan, rå /No"));
    // instr is case-sensitive in SQLite, so this counts only the old upper-case marker and not
    // "/No".
    QVERIFY(q.exec("SELECT COUNT(*) FROM livdb100.livdb100 WHERE instr(Livsmedel, '/NO') > 0"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// The reviewed household units go on their foods with their source; the Norwegian measures' grams
// come from their own file; a unit the user changed is kept by the next import.
void TstImport::hushallsmattOchEgnaEnheter()
{
    QTemporaryDir data;
    skrivSlv(data.path());
    QVERIFY(QDir().mkpath(data.path() + "/household-units"));
    QFile norska(data.path() + "/household-units/no_helsedir2015_household_units.csv");
    QVERIFY(norska.open(QIODevice::WriteOnly));
    // The Norwegian file gives grams only for source_id HDIR2015:xlsx_row600:dl, 75 g per dl.
    norska.write("source_food_name,source_food_name_en,unit,unit_en,grams,source_id\n"
                 "Banan,Banana,dl,decilitre,75,HDIR2015:xlsx_row600:dl\n");
    norska.close();
    Fixtur f;
    // Four rows: one with its own grams, one that takes its grams from the Norwegian file through
    // its source id, one whose id that file lacks, and one with grams that cannot be read.
    f.skrivFil("hushallsmatt.csv", "kod,livsmedel,enhet,gram,kalla,kallrad,kallnamn\n"
                                   "553,Banan,st,125,Fineli 20,FINELI20:11049:KPL_M,\"BANAN, SKALAD\"\n"
                                   "553,Banan,dl,,Helsedir 2015,HDIR2015:xlsx_row600:dl,Banan\n"
                                   "553,Banan,skiva,,Helsedir 2015,HDIR2015:xlsx_row999:skive,Banan\n"
                                   "1,Mjölk,dl,abc,Fineli 20,FINELI20:1:DL,MJÖLK\n");
    ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    // The row without grams in the Norwegian file and the unreadable one are left out and named.
    QCOMPARE(r.varningar.filter("hushallsmatt.csv").size(), 2);
    {
        Tabellager tabeller(f.mapp());
        QVERIFY(tabeller.oppna(nullptr));
        const auto banan = hitta(tabeller, "553");
        // The banana's "st" unit of 125 g becomes its default unit and portion.
        QCOMPARE(banan->Enhet, QStringLiteral("st"));
        QCOMPARE(banan->Portionsstorlek, 125.0);
        QCOMPARE(banan->Enheter[1].Enhet, QStringLiteral("dl"));
        QCOMPARE(banan->Enheter[1].Gram, 75.0);
        // The third unit slot stays empty because the "skiva" row was left out.
        QCOMPARE(banan->Enheter[2].Enhet, QString());
        // The milk's only row was rejected, so the milk keeps the default "100g".
        QCOMPARE(hitta(tabeller, "1")->Enhet, QStringLiteral("100g"));
        // Each unit's origin is the source name followed by the source id in parentheses.
        QCOMPARE(EnheternasUrsprung(tabeller.db(), "553").mid(0, 2),
                 QStringList({"Fineli 20 (FINELI20:11049:KPL_M)", "Helsedir 2015 (HDIR2015:xlsx_row600:dl)"}));
        // The user weighs a banana as 110 g, as the standard-weights window saves it.
        QSqlQuery q(tabeller.db());
        // After this update, the origin of the first unit reads URSPRUNG_EGEN.
        QVERIFY(q.exec("UPDATE livdb100.livdb100 SET Portionsstorlek = 110, port1 = 110 WHERE Kod = '553'"));
        QCOMPARE(EnheternasUrsprung(tabeller.db(), "553").at(0), URSPRUNG_EGEN);
    }
    // The second import must keep the user's 110 g and its own origin, while the "dl" unit is
    // still taken from the source.
    r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    const auto banan = hitta(tabeller, "553");
    QCOMPARE(banan->Portionsstorlek, 110.0);
    QCOMPARE(banan->Enheter[0].Gram, 110.0);
    QCOMPARE(banan->Enheter[0].Enhet, QStringLiteral("st"));
    QCOMPARE(banan->Enheter[1].Gram, 75.0);
    const QStringList ursprung = EnheternasUrsprung(tabeller.db(), "553");
    QCOMPARE(ursprung.at(0), URSPRUNG_EGEN);
    QCOMPARE(ursprung.at(1), QStringLiteral("Helsedir 2015 (HDIR2015:xlsx_row600:dl)"));
}

void TstImport::verkligaTabeller()
{
    // The three downloads are looked for under the path in this macro; if any of them is missing,
    // the test is skipped rather than failed.
    const QString data = QStringLiteral(MATLUND_NATIONELL_DATA);
    const NationellaFiler filer = HittaNationellaFiler(data);
    if (filer.slv.isEmpty() || filer.matvaretabellen.isEmpty() || filer.frida.isEmpty())
        QSKIP("the official downloads are not beside this checkout");
    Fixtur f;
    const ImportResultat r = ImporteraNationellaTabeller(data, f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    const auto banan = hitta(tabeller, "553");
    QVERIFY(banan);
    QCOMPARE(banan->Livsmedel, QStringLiteral("Banan"));
    QCOMPARE(banan->Varden[NV_ENERGI_KJ], 396.0);
    QCOMPARE(banan->Varden[NV_ENERGI_KCAL], 95.0);
    QCOMPARE(banan->Avfall, 37.0);
    const auto norsk = hitta(tabeller, "06.525");
    QVERIFY(norsk);
    QVERIFY(norsk->Livsmedel.endsWith(" /No"));
    QCOMPARE(norsk->Avfall, 34.0);
    // Frida's banana as its documentation lists it.
    const auto dansk = hitta(tabeller, "DK3");
    QVERIFY(dansk);
    QVERIFY(dansk->Livsmedel.startsWith(QString::fromUtf8("Banan, rå")) && dansk->Livsmedel.endsWith(" /Dk"));
    // Danish values are compared unrounded, exactly as published.
    QCOMPARE(dansk->Varden[NV_ENERGI_KJ], 396.194565656566);
    QCOMPARE(dansk->Varden[12], 0.0398636363636364);
    QCOMPARE(dansk->Varden[NV_FULLKORN], SAKNAS);
    QCOMPARE(dansk->Avfall, 40.72);
    const QVector<TKalla> kallor = LasKallor(tabeller);
    QCOMPARE(kallor.size(), 3);
    QCOMPARE(kallor.at(2).rubrik(),
             QString::fromUtf8("Fødevaredata (frida.fooddata.dk), version 5.4, Maj 2025, DTU Fødevareinstituttet"));
    // The number of Danish foods expected from the real file.
    QCOMPARE(kallor.at(2).antal, 1370);
    // The outliers of the Danish table are reported, one line each.
    QVERIFY(!r.varningar.filter("DK1737").isEmpty());
}

// Creates a main that runs every slot without a GUI application.
QTEST_GUILESS_MAIN(TstImport)
#include "tst_import.moc"
