/*
 * Tests LasSprakfil, which reads one column of the semicolon-separated language file into numbered
 * texts, and Sprakbyte, which switches the program's language. lasning writes each data row's raw
 * bytes to sprak.skv in the object's temporary folder, reads one column, and compares three
 * things: the (number, text) pairs, the error kind, and whether a message was set. The switch
 * tests build a Bytesmiljo, whose Sprakbyte is given that struct's own texts, language number,
 * language word, settings, document texts, dialogs and catalogue. They then read those members
 * back after each ByteSprak call. Those tests write sprak.skv into the folder they pass as the
 * start folder.
 */
#include "FakeDialoger.h"
#include "base/TextFil.h"
#include "lang/Sprakbyte.h"
#include "lang/Sprakfil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A language switch over its own texts, settings and document texts, starting in Swedish in startmapp.
struct Bytesmiljo {
    Spraktexter texter;
    // Language number 1 is the Swedish starting state; the switch tests expect 3 after Danish, 2
    // after English and 4 after Norwegian, and 1 again after a failed switch.
    int sprak = 1;
    QString ord = QStringLiteral("svenska");
    Installningar inst;
    TDokumenttexter dok;
    FakeDialoger dialoger;
    TNvKatalog katalog;
    // Declared after every member it is given, so those are constructed first; the tests'
    // structured bindings also follow this declaration order, eight names for eight members.
    Sprakbyte byte{{texter, sprak, ord, inst, dok, dialoger, katalog}, {}};

    // Only the start folder is set; the switch tests write sprak.skv there and expect the current
    // directory to end up in it.
    explicit Bytesmiljo(const QString& startmapp) { inst.Startmapp = startmapp; }
};

using Texter = QList<QPair<int, QString>>;

// Flattens the result to (number, text) pairs so a data row can state its expected texts as a
// plain list that QTEST compares in order.
Texter texter(const TSprakfilResultat& r)
{
    Texter t;
    for (const TSprakfilText& s : r.texter)
        t.append({s.nummer, s.text});
    return t;
}

} // namespace

class TstSprakfil : public QObject {
    Q_OBJECT
private slots:
    void lasning_data();
    void lasning();
    void saknadFil();
    void bytetBorjarFranSvenska();
    void misslyckatByteAndrarInget();

private:
    // Shared by all rows of lasning; each row reopens sprak.skv with Truncate, so no row sees an
    // earlier row's bytes.
    QTemporaryDir m_mapp;
};

void TstSprakfil::lasning_data()
{
    QTest::addColumn<QByteArray>("fil");
    QTest::addColumn<int>("kolumn");
    QTest::addColumn<Texter>("forvantat");
    QTest::addColumn<int>("fel");
    // The header names Sv to No in columns 3 to 6, so columns count from 1; entry 22 has only Sv
    // and En, so columns 5 and 6 yield no entry at all rather than an empty text.
    const QByteArray post22 = "Nr;Beskr;Sv;En;Da;No\r\n22;Spara;Spara nu;Save now\r\n";
    QTest::newRow("22 svenska") << post22 << 3 << Texter{{22, "Spara nu"}} << 0;
    QTest::newRow("22 engelska") << post22 << 4 << Texter{{22, "Save now"}} << 0;
    QTest::newRow("22 danska saknas") << post22 << 5 << Texter{} << 0;
    QTest::newRow("22 norska saknas") << post22 << 6 << Texter{} << 0;
    // An empty file and a header-only file are not errors: no texts and error 0.
    QTest::newRow("tom fil") << QByteArray() << 3 << Texter{} << 0;
    QTest::newRow("bara rubrik") << QByteArray("Nr;Beskr\r\n") << 3 << Texter{} << 0;
    // Entries 27, 72 and 0 give no text and raise no error, and reading still goes on to entry 3
    // after them.
    QTest::newRow("utan mål ignoreras") << QByteArray("h\r\n27;x;Tjugosju\r\n72;x;Sjuttiotvå\r\n0;x;Noll\r\n3;x;Middag\r\n")
                                       << 3 << Texter{{3, "Middag"}} << 0;
    // Bare LF line ends are accepted, and a last line without any line end is still read.
    QTest::newRow("LF och sista rad utan radslut") << QByteArray("h\n2;x;Lunch\n3;x;Middag") << 3
                                                   << Texter{{2, "Lunch"}, {3, "Middag"}} << 0;
    // The first line whose number is not an integer ends the reading with error 2: entry 2 before
    // it is kept, entry 3 after it is lost.
    QTest::newRow("inget heltal stoppar") << QByteArray("h\r\n2;x;Lunch\r\nx2;x;Fel\r\n3;x;Middag\r\n") << 3
                                          << Texter{{2, "Lunch"}} << 2;
    // An empty line stops the reading the same way as a bad number.
    QTest::newRow("tom rad stoppar") << QByteArray("h\r\n2;x;Lunch\r\n\r\n3;x;Middag\r\n") << 3 << Texter{{2, "Lunch"}} << 2;
    // "2.5" is not an integer, so even the first entry stops the reading.
    QTest::newRow("decimaltal stoppar") << QByteArray("h\r\n2.5;x;Lunch\r\n") << 3 << Texter{} << 2;
    // Byte 0xC5 alone is not valid UTF-8, so the line is taken as Windows-1252; column 5 picks the
    // fifth field.
    QTest::newRow("windows-1252") << QByteArray("h\r\n50;x;\xc5ngra;Undo;Fortryd;Angre\r\n") << 5 << Texter{{50, "Fortryd"}} << 0;
    QTest::newRow("windows-1252 å") << QByteArray("h\r\n50;x;\xc5ngra\r\n") << 3 << Texter{{50, QString::fromUtf8("Ångra")}} << 0;
    // The same letter as a valid two-byte UTF-8 sequence is read as UTF-8, giving the same text as
    // the Windows-1252 row above.
    QTest::newRow("utf-8 läses som utf-8") << QByteArray("h\r\n50;x;\xc3\x85ngra;Undo;Fortryd;Angre\r\n") << 3
                                           << Texter{{50, QString::fromUtf8("Ångra")}} << 0;
    // The BOM is dropped before the header, and the empty fourth field still counts, so column 5
    // is "Opskrifter".
    QTest::newRow("utf-8 med BOM") << QByteArray("\xef\xbb\xbfh\r\n30;x;Recept;;Opskrifter\r\n") << 5
                                   << Texter{{30, "Opskrifter"}} << 0;
    // A 10000-character field is cut to SPRAKTEXT_MAX characters instead of being refused.
    QTest::newRow("för lång text kortas") << QByteArray("h\r\n71;x;") + QByteArray(10000, 'a') + "\r\n" << 3
                                          << Texter{{71, QString(SPRAKTEXT_MAX, u'a')}} << 0;
}

void TstSprakfil::lasning()
{
    QFETCH(QByteArray, fil);
    QFETCH(int, kolumn);
    const QString sokvag = m_mapp.filePath(QStringLiteral("sprak.skv"));
    QFile f(sokvag);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(fil);
    f.close();
    const TSprakfilResultat r = LasSprakfil(sokvag, kolumn);
    QTEST(texter(r), "forvantat");
    QTEST(int(r.fel), "fel");
    // A message is set exactly when the error kind is Inget's opposite: no message on success,
    // some message on every failure.
    QCOMPARE(r.meddelande.isEmpty(), r.fel == TSprakfilResultat::Fel::Inget);
}

// A path that does not exist gives error kind Fil and no texts.
void TstSprakfil::saknadFil()
{
    const TSprakfilResultat r = LasSprakfil(m_mapp.filePath(QStringLiteral("finns-inte.skv")), 3);
    QCOMPARE(r.fel, TSprakfilResultat::Fel::Fil);
    QVERIFY(r.texter.isEmpty());
    // The message names sprak.skv even though the path read was finns-inte.skv.
    QVERIFY(r.meddelande.contains(QStringLiteral("sprak.skv")));
}

// A switch never depends on the languages chosen before: English after Danish is English.
void TstSprakfil::bytetBorjarFranSvenska()
{
    QTemporaryDir mapp;
    // Entry 1 has all four languages; entry 22 has Swedish and English only, so Danish and
    // Norwegian get no caption from it.
    textfil::skrivAtomiskt(mapp.filePath(QStringLiteral("sprak.skv")),
                           "h\r\n1;x;Frukost;Breakfast;Morgen;Frokost\r\n22;x;Spara;Save;;\r\n");
    Bytesmiljo m(mapp.path());
    auto& [texter, sprak, ord, inst, dok, dialoger, katalog, byte] = m;

    // Danish succeeds: number 3, word "danska", and the built-in Danish question, meal name and
    // whole-day text.
    QCOMPARE(byte.ByteSprak(QStringLiteral("danska")), TSprakfilResultat::Fel::Inget);
    QCOMPARE(sprak, 3);
    QCOMPARE(ord, QStringLiteral("danska"));
    QCOMPARE(texter.SparaFraga, QStringLiteral("Vil du gemme denne beregning inden en ny startes?"));
    QCOMPARE(dok.Maltidsnamn[0], QStringLiteral("Morgenmad"));
    QCOMPARE(dok.HelaDagen, QStringLiteral("Hele dagen"));
    QCOMPARE(inst.FrukostKort, QStringLiteral("M-mad")); // the built-in text wins over the file's "Morgen"

    // English right after Danish: every checked text is English, with no Danish left over.
    QCOMPARE(byte.ByteSprak(QStringLiteral("engelska")), TSprakfilResultat::Fel::Inget);
    QCOMPARE(sprak, 2);
    QCOMPARE(texter.SparaFraga, QStringLiteral("Save this calculation before starting a new one?"));
    QCOMPARE(texter.Livsmedelsgrupper, QStringLiteral(" Foodgroups"));
    // The built-in English set leaves this text empty.
    QCOMPARE(texter.ReceptLivsmedel, QString());
    QCOMPARE(texter.Fett, QStringLiteral("Fat"));
    QCOMPARE(inst.FrukostKort, QStringLiteral("Br-fast"));
    // sprak.skv's captions come first, then the built-in set.
    QCOMPARE(byte.poster().first().mal, QStringLiteral("SpeedButton1"));
    // The second entry is entry 22's English caption.
    QCOMPARE(byte.poster().at(1).text, QStringLiteral("Save"));

    // Entry 22 is empty in Norwegian, so the question comes from the built-in Norwegian set and
    // the meal name comes from the file's "Frokost".
    QCOMPARE(byte.ByteSprak(QStringLiteral("norska")), TSprakfilResultat::Fel::Inget);
    QCOMPARE(sprak, 4);
    QCOMPARE(texter.SparaFraga, InbyggdaTexter(NORSKA).SparaFraga);
    QCOMPARE(dok.Maltidsnamn[0], QStringLiteral("Frokost"));
    // After three switches the current directory is the start folder.
    QCOMPARE(QDir::currentPath(), QDir(mapp.path()).absolutePath());
    // Successful switches show no dialog.
    QVERIFY(dialoger.visade.isEmpty());
}

void TstSprakfil::misslyckatByteAndrarInget()
{
    QTemporaryDir mapp;
    Bytesmiljo m(mapp.path());
    auto& [texter, sprak, ord, inst, dok, dialoger, katalog, byte] = m;
    // Lets FakeDialoger accept messages, which the two failures below show.
    dialoger.tillatMeddelanden = true;
    int bytt = 0;
    // Counts bytt emissions, to tell a switch that changed nothing from one that applied part of
    // the file.
    connect(&byte, &Sprakbyte::bytt, this, [&bytt] { ++bytt; });

    // No file: the message, and nothing changes.
    QCOMPARE(byte.ByteSprak(QStringLiteral("danska")), TSprakfilResultat::Fel::Fil);
    QCOMPARE(dialoger.visade.size(), 1);
    QCOMPARE(sprak, 1);
    QCOMPARE(texter.SparaFraga, Spraktexter{}.SparaFraga);
    // The missing-file failure emits nothing.
    QCOMPARE(bytt, 0);

    // A line without an entry number: the captions before it, Swedish otherwise, and the message.
    textfil::skrivAtomiskt(mapp.filePath(QStringLiteral("sprak.skv")), "h\r\n22;x;Spara;Save;Gem\r\nabc;x\r\n");
    // A line without an integer entry number gives error kind Tal, and the message quotes that
    // line.
    QCOMPARE(byte.ByteSprak(QStringLiteral("danska")), TSprakfilResultat::Fel::Tal);
    QCOMPARE(dialoger.visade.size(), 2);
    QVERIFY(dialoger.visade.last().contains(QStringLiteral("abc")));
    QCOMPARE(sprak, 1);
    QCOMPARE(texter.SparaFraga, Spraktexter{}.SparaFraga);
    // Unlike the missing-file case, this failure emits bytt once, while the language number and
    // the texts stay Swedish.
    QCOMPARE(bytt, 1);
    QCOMPARE(byte.poster().size(), 1);
    // The one caption kept is entry 22's Danish "Gem", read before the bad line.
    QCOMPARE(byte.poster().first().text, QStringLiteral("Gem"));
}

QTEST_MAIN(TstSprakfil)
#include "tst_sprakfil.moc"
