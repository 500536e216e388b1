// The ketogenic calculation, its norm and meal shares, and the ".ketogen" file.
#include "FakeDialoger.h"
#include "Fixtur.h"
#include "Programfixtur.h"
#include "base/TextFil.h"
#include "calc/Dietfil.h"
#include "diabetes/Ketogenkost.h"

#include <QTest>

class TstKetogen : public QObject {
    Q_OBJECT
private slots:
    void berakning_data();
    void berakning();
    void aldernInteHeltal_data();
    void aldernInteHeltal();
    void grupper_data();
    void grupper();
    void forslagOchInstallation();
    void smaBarnFarBarnensVitaminer();
    void maltidsandelar_data();
    void maltidsandelar();
    void installationUtanForslagBeharNormen();
    void filRundtur();
    void aldreOchSkadadFil();
    void sparfel();
    void orimligaUppgifter_data();
    void orimligaUppgifter();
    void kompanjonFranAnnanBerakning_data();
    void kompanjonFranAnnanBerakning();
};

namespace {

// A ketogenic calculation over its own small state; the norm table answers row n with values n * 1000 + k.
struct Miljo {
    TNorm norm;
    std::array<float, ANTAL_NV> forslag{};
    Installningar inst;
    InstallningsCeller celler;
    TNvKatalog katalog;
    FakeDialoger dialoger;
    QList<int> fragadeGrupper;
    int omrakningar = 0;
    QString rubrik;
    Ketogenkost keto{{norm, forslag, inst, celler, katalog, dialoger,
                      [this](int grupp) -> std::optional<TNormrad> {
                          fragadeGrupper.append(grupp);
                          TNormrad rad;
                          rad.Nr = grupp;
                          for (int k = 0; k < ANTAL_NV; ++k)
                              rad.Varden[k] = float(grupp * 1000 + k);
                          return rad;
                      },
                      [this] { ++omrakningar; }, [this](const QString& r) { rubrik = r; }, [] {}}};

    Miljo()
    {
        for (int k = 0; k < ANTAL_NV; ++k)
            katalog.post(k + NV_KATALOG_FORSKJUTNING).Decimaler = k == NV_ENERGI_KCAL ? 0 : 1;
    }
    void indata(const QStringList& celler, bool man = false)
    {
        for (int i = 0; i < KETO_INDATARADER; ++i)
            keto.Indata.Celler[i] = celler.value(i);
        keto.Indata.Man = man;
    }
};

} // namespace

void TstKetogen::berakning_data()
{
    QTest::addColumn<QStringList>("in"); // age, weight, kcal/kg, protein/kg, ratio, meals
    QTest::addColumn<QStringList>("perDag");
    QTest::addColumn<QStringList>("perMaltid");
    QTest::addColumn<bool>("rod");
    QTest::newRow("20 kg, ratio 4") << QStringList{"10", "20", "75", "1,5", "4", "4"}
                                    << QStringList{"1500.00", "150.00", "30.00", "7.50"}
                                    << QStringList{"375.00", "37.50", "7.50", "1.88"} << false;
    QTest::newRow("20 kg, ratio 5") << QStringList{"10", "20", "75", "1.5", "5", "4"}
                                    << QStringList{"1500.00", "153.06", "30.00", "0.61"}
                                    << QStringList{"375.00", "38.27", "7.50", "0.15"} << false;
    QTest::newRow("protein beyond the units") << QStringList{"10", "20", "50", "2", "4", "2"}
                                              << QStringList{"1000.00", "100.00", "40.00", "-15.00"}
                                              << QStringList{"500.00", "50.00", "20.00", "-7.50"} << true;
    QTest::newRow("meals below 1 count as 1") << QStringList{"10", "20", "75", "1.5", "4", "0"}
                                              << QStringList{"1500.00", "150.00", "30.00", "7.50"}
                                              << QStringList{"1500.00", "150.00", "30.00", "7.50"} << false;
    QTest::newRow("missing inputs give zeros") << QStringList{"10", "", "x", "", "", ""}
                                               << QStringList{"0.00", "0.00", "0.00", "0.00"}
                                               << QStringList{"0.00", "0.00", "0.00", "0.00"} << false;
}

void TstKetogen::berakning()
{
    QFETCH(QStringList, in);
    QFETCH(QStringList, perDag);
    QFETCH(QStringList, perMaltid);
    Miljo m;
    m.indata(in);
    QVERIFY(m.keto.BeraknaKetogen());
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(m.keto.Resultat()[r][0], perDag.at(r));
        QCOMPARE(m.keto.Resultat()[r][1], perMaltid.at(r));
    }
    QTEST(m.keto.KolhydratNegativ(), "rod");
    // The check of the worked example: fat, protein and carbohydrate give back the energy.
    const double e = 9 * perDag.at(1).toDouble() + 4 * perDag.at(2).toDouble() + 4 * perDag.at(3).toDouble();
    if (in.at(4) == u"4")
        QCOMPARE(e, perDag.at(0).toDouble());
}

void TstKetogen::aldernInteHeltal_data()
{
    QTest::addColumn<QString>("alder");
    QTest::newRow("empty") << "";
    QTest::newRow("decimal") << "10.5";
    QTest::newRow("text") << "tio";
}

void TstKetogen::aldernInteHeltal()
{
    QFETCH(QString, alder);
    Miljo m;
    m.indata({alder, "20", "75", "1.5", "4", "4"});
    m.dialoger.forvanta(KETO_ALDER_FEL);
    QVERIFY(!m.keto.BeraknaKetogen());
    QCOMPARE(m.keto.Resultat()[0][0], QString()); // nothing computed
    QVERIFY(m.fragadeGrupper.isEmpty());
}

void TstKetogen::grupper_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<int>("alder");
    QTest::addColumn<int>("grupp");
    // The rows by the source's bands: children 1-6 and 7-10, then 11-14, 15-17, 18-24, 25-50, 51-70, 71+.
    QTest::newRow("girl 10: the 7-10 row") << false << 10 << 25;
    QTest::newRow("girl 2") << false << 2 << 24;
    QTest::newRow("boy 5") << true << 5 << 24;
    QTest::newRow("girl 6: the 1-6 row") << false << 6 << 24;
    QTest::newRow("boy 7") << true << 7 << 25;
    QTest::newRow("infant 1: the youngest children's row") << false << 1 << 24;
    QTest::newRow("boy 11") << true << 11 << 1;
    QTest::newRow("boy 14") << true << 14 << 1;
    QTest::newRow("man 15") << true << 15 << 2;
    QTest::newRow("man 70: 51-70") << true << 70 << 5;
    QTest::newRow("man 71: 70+") << true << 71 << 6;
    QTest::newRow("woman 14") << false << 14 << 11;
    QTest::newRow("woman 72: 70+") << false << 72 << 16;
    QTest::newRow("woman 110") << false << 110 << 16;
    QTest::newRow("woman 111: none") << false << 111 << 0;
}

void TstKetogen::grupper()
{
    QFETCH(bool, man);
    QFETCH(int, alder);
    QTEST(KetogenGrupp(man, alder), "grupp");
}

void TstKetogen::forslagOchInstallation()
{
    Miljo m;
    m.indata({"12", "20", "75", "1,5", "4", "4"});
    QVERIFY(m.keto.BeraknaKetogen());
    QCOMPARE(m.fragadeGrupper, QList<int>{11});
    // Energy through selenium from the norm row, the computed five over them.
    QCOMPARE(m.forslag[NV_SELEN], 11050.0f);
    QCOMPARE(m.forslag[51], 0.0f);
    QCOMPARE(m.keto.Forslag[NV_ENERGI_KCAL], QStringLiteral("1500"));
    QCOMPARE(m.keto.Forslag[NV_ENERGI_KJ], QStringLiteral("6276.0"));
    QCOMPARE(m.keto.Forslag[NV_FETT], QStringLiteral("150.0"));
    QCOMPARE(m.keto.Forslag[NV_KOLHYDRAT], QStringLiteral("7.5"));
    QCOMPARE(m.keto.Forslag[7], QStringLiteral("11007.0"));

    // The user's adjustment in the proposal is what gets installed.
    m.keto.Forslag[7] = QStringLiteral("400,5");
    m.keto.InstalleraKetogen();
    QCOMPARE(m.norm.Normtyp, normtyp::KETOGEN);
    QCOMPARE(m.norm.Rubrik, QStringLiteral("Ketogen norm: 4 måltider/dag, Kvinna  12 år, 1500.00 kcal/dag"));
    QCOMPARE(m.rubrik, m.norm.Rubrik);
    QCOMPARE(m.norm.Varden[7], 400.5f);
    QCOMPARE(m.norm.Varden[NV_PROTEIN], 30.0f);
    QCOMPARE(m.omrakningar, 1);
}

void TstKetogen::smaBarnFarBarnensVitaminer()
{
    // A girl of 4 takes vitamin A, calcium and iron from the children's 1-6-year row, not from the
    // 11-14-year row (which would give her 650 µg, 1150 mg and 13 mg).
    Miljo m;
    m.indata({"4", "16", "80", "1,5", "4", "4"});
    QVERIFY(m.keto.BeraknaKetogen());
    QCOMPARE(m.fragadeGrupper, QList<int>{24});
    QCOMPARE(m.forslag[9], 24009.0f);  // retinol equivalents
    QCOMPARE(m.forslag[19], 24019.0f); // calcium
    QCOMPARE(m.forslag[21], 24021.0f); // iron
    QCOMPARE(m.forslag[NV_ENERGI_KCAL], 1280.0f); // her own energy over the row's
    m.indata({"7", "22", "70", "1,5", "4", "4"}, true);
    QVERIFY(m.keto.BeraknaKetogen());
    QCOMPARE(m.fragadeGrupper.last(), 25);
    QCOMPARE(m.forslag[21], 25021.0f);
}

void TstKetogen::maltidsandelar_data()
{
    QTest::addColumn<QString>("maltider");
    QTest::addColumn<QList<float>>("andelar");
    QTest::addColumn<QStringList>("celler");
    QTest::newRow("1") << "1" << QList<float>{1, 0, 0, 0, 0, 0, 0, 0, 0}
                       << QStringList{"100", "0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("3") << "3" << QList<float>{0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0}
                       << QStringList{"33", "33", "33", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("5") << "5" << QList<float>{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0, 0, 0, 0}
                       << QStringList{"20", "20", "20", "20", "20", "0", "0", "0", "0"};
    QTest::newRow("6") << "6" << QList<float>(9, 0.0f) << QStringList(9, "0");
    QTest::newRow("2.5") << "2,5" << QList<float>(9, 0.0f) << QStringList(9, "0");
}

void TstKetogen::maltidsandelar()
{
    QFETCH(QList<float>, andelar);
    QFETCH(QStringList, celler);
    QFETCH(QString, maltider);
    Miljo m;
    m.indata({"10", "20", "75", "1,5", "4", maltider});
    QVERIFY(m.keto.BeraknaKetogen());
    m.keto.InstalleraKetogen();
    for (int i = 0; i < ANTAL_MALTIDER; ++i) {
        QCOMPARE(m.inst.Maltidsandel[i], andelar.at(i));
        QCOMPARE(m.celler.maltid[i], celler.at(i));
    }
}

void TstKetogen::installationUtanForslagBeharNormen()
{
    // A calculation saved with the ketogenic norm but without its ".ketogen": the norm read stays.
    Miljo m;
    m.norm.Varden.fill(7.0f);
    m.norm.Rubrik = QStringLiteral("Ketogen norm: sparad");
    m.keto.InstalleraKetogen();
    QCOMPARE(m.norm.Varden[NV_PROTEIN], 7.0f);
    QCOMPARE(m.norm.Rubrik, QStringLiteral("Ketogen norm: sparad"));
    QCOMPARE(m.norm.Normtyp, normtyp::KETOGEN);
    QCOMPARE(m.inst.Maltidsandel[3], 0.25f); // the start value of four meals
}

namespace {

// A ".ketogen" file as laid out: sex, six inputs, 87 proposal cells (the last 15 empty), ten "dummy".
QStringList handskriven(int celler)
{
    QStringList r{"Man", "10", "20", "75", "1,5", "4", "3"};
    for (int k = 0; k < celler; ++k)
        r.append(k < ANTAL_NV ? QString::number(k) + QStringLiteral(".5") : QString());
    for (int i = 0; i < 10; ++i)
        r.append(QStringLiteral("dummy"));
    return r;
}

} // namespace

void TstKetogen::filRundtur()
{
    Fixtur f;
    const QStringList rader = handskriven(KETO_FORSLAGSCELLER);
    QCOMPARE(rader.size(), 104);
    QVERIFY(textfil::skrivRader(f.fil("barn.ketogen"), rader));
    const QByteArray bytes = f.lasFil("barn.ketogen");

    Miljo m;
    m.keto.LasKetogen(f.fil("barn.ketogen"));
    QVERIFY(m.keto.Indata.Man);
    QCOMPARE(m.fragadeGrupper, QList<int>{25}); // computed from the restored inputs: a boy of 10
    QCOMPARE(m.keto.Resultat()[1][1], QStringLiteral("50.00")); // 150 g fat over 3 meals
    QCOMPARE(m.keto.Forslag[4], QStringLiteral("4.5"));        // the saved, adjusted proposal
    QVERIFY(m.keto.SparaKetogen(f.fil("igen.ketogen")));
    QCOMPARE(f.lasFil("igen.ketogen"), bytes);
    QVERIFY(bytes.endsWith("dummy\r\n"));
}

void TstKetogen::aldreOchSkadadFil()
{
    // The older layout: 66 value cells.
    Miljo m;
    QStringList aldre = handskriven(66);
    aldre[0] = QStringLiteral("Kvinna");
    m.keto.LasKetogenfil(aldre);
    QVERIFY(!m.keto.Indata.Man);
    QCOMPARE(m.keto.Forslag[65], QStringLiteral("65.5"));
    QCOMPARE(m.keto.Forslag[66], QStringLiteral("0.0")); // not in the file: as computed
    QCOMPARE(m.keto.Forslag[NV_ENERGI_KCAL], QStringLiteral("1.5"));

    // A short file restores what it holds and computes from it; anything but "Man" is a woman.
    Miljo kort;
    kort.keto.LasKetogenfil({"man", "9", "18"});
    QVERIFY(!kort.keto.Indata.Man);
    QCOMPARE(kort.keto.Indata.Celler[KETO_VIKT], QStringLiteral("18"));
    QCOMPARE(kort.keto.Indata.Celler[KETO_RATIO], QStringLiteral("4")); // start value kept
    QCOMPARE(kort.fragadeGrupper, QList<int>{25}); // a girl of 9: the row of children aged 7-10

    // An empty file is none: nothing read, nothing computed.
    Miljo tom;
    QVERIFY(!tom.keto.LasKetogenfil({}));
    QCOMPARE(tom.keto.Indata.Celler[KETO_PROTEIN_PER_KG], QStringLiteral("1,5"));
    QVERIFY(tom.fragadeGrupper.isEmpty());
}

void TstKetogen::sparfel()
{
    Fixtur f;
    Miljo m;
    QVERIFY(m.keto.LasKetogenfil(handskriven(KETO_FORSLAGSCELLER)));
    m.dialoger.forvanta(KETOGEN_SPARFEL);
    QVERIFY(!m.keto.SparaKetogen(f.fil("saknas/mapp/x.ketogen")));
}

// A figure beyond a child's, typed or read from a ".ketogen" file: said, and the norm, the meal shares
// and the window's inputs stay as they were.
void TstKetogen::orimligaUppgifter_data()
{
    QTest::addColumn<int>("rad"); // the input row, or -1 for a proposal cell
    QTest::addColumn<QString>("varde");
    QTest::addColumn<bool>("fil");
    QTest::newRow("weight 3e38 typed") << int(KETO_VIKT) << "3e38" << false;
    QTest::newRow("weight 3e38 in the file") << int(KETO_VIKT) << "3e38" << true;
    QTest::newRow("kcal/kg 5000 typed") << int(KETO_KCAL_PER_KG) << "5000" << false;
    QTest::newRow("ratio 1e30 in the file") << int(KETO_RATIO) << "1e30" << true;
    QTest::newRow("protein/kg -2 typed") << int(KETO_PROTEIN_PER_KG) << "-2" << false;
    QTest::newRow("age 500 in the file") << int(KETO_ALDER) << "500" << true;
    QTest::newRow("meals 40 typed") << int(KETO_MALTIDER) << "40" << false;
    QTest::newRow("a proposed requirement of 1e30 typed") << -1 << "1e30" << false;
    QTest::newRow("a proposed requirement of 1e30 in the file") << -1 << "1e30" << true;
}

void TstKetogen::orimligaUppgifter()
{
    QFETCH(int, rad);
    QFETCH(QString, varde);
    QFETCH(bool, fil);
    Fixtur f;
    Miljo m;
    m.norm.Rubrik = QStringLiteral("Norm: före");
    m.norm.Varden.fill(7);
    m.inst.Maltidsandel.fill(0.1f);
    m.indata({"10", "20", "75", "1,5", "4", "4"});
    QVERIFY(m.keto.BeraknaKetogen());
    const TKetogenIndata fore = m.keto.Indata;
    m.dialoger.tillatMeddelanden = true;
    if (fil) {
        QStringList rader = m.keto.SkrivKetogenfil();
        rader[rad >= 0 ? 1 + rad : 7 + NV_FETT] = varde;
        QVERIFY(textfil::skrivRader(f.fil("x.ketogen"), rader));
        QVERIFY(!m.keto.LasKetogen(f.fil("x.ketogen")));
        QCOMPARE(m.keto.Indata.Celler, fore.Celler);
        QCOMPARE(m.dialoger.visade.size(), 1);
        return;
    }
    if (rad >= 0) {
        m.keto.Indata.Celler[rad] = varde;
        QVERIFY(!m.keto.BeraknaKetogen());
    } else {
        m.keto.Forslag[NV_FETT] = varde;
    }
    QVERIFY(!m.keto.InstalleraKetogen());
    QVERIFY(!m.dialoger.visade.isEmpty());
    QCOMPARE(m.norm.Rubrik, QStringLiteral("Norm: före"));
    QCOMPARE(m.norm.Varden[NV_FETT], 7.0f);
    QCOMPARE(m.inst.Maltidsandel[0], 0.1f);
    QCOMPARE(m.omrakningar, 0);
}

QTEST_GUILESS_MAIN(TstKetogen)
#include "tst_ketogen.moc"

namespace {

// Two ketogenic calculations of one row each, their norms as their ".norm" files hold them.
struct TvaBerakningar : Programfixtur {
    TvaBerakningar()
    {
        f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}}, {}, 120, "st"}});
        starta();
        for (const char* namn : {"a", "b"})
            f.skrivFil(QLatin1String(namn) + QStringLiteral(".diet"),
                       "199\r\n2026-12-12\r\nflera maltider\r\nreserv\r\nreserv\r\nreserv\r\nreserv\r\n"
                       "reserv\r\nreserv\r\nreserv\r\nreserv\r\nreserv\r\n553\r\n150.0/0@\r\n*0/0\r\n");
        f.skrivFil(QStringLiteral("a.norm"), normfil(QStringLiteral("Ketogen norm: a"), 1));
        f.skrivFil(QStringLiteral("b.norm"), normfil(QStringLiteral("Ketogen norm: b"), 2));
        // a's inputs: a boy of 10, 20 kg, whose proposal differs from both norms.
        QStringList a{"Man", "10", "20", "75", "1,5", "4", "3"};
        for (int k = 0; k < KETO_FORSLAGSCELLER; ++k)
            a.append(k < ANTAL_NV ? QString::number(k + 0.5) : QString());
        QVERIFY(textfil::skrivRader(f.fil(QStringLiteral("a.ketogen")), a));
    }
    static QByteArray normfil(const QString& rubrik, int faktor)
    {
        TNorm norm;
        norm.Normtyp = normtyp::KETOGEN;
        norm.Rubrik = norm.Namn = rubrik;
        for (int k = 0; k < ANTAL_NV; ++k)
            norm.Varden[std::size_t(k)] = float(faktor * (10 + k));
        return SkrivNormfil(norm).join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    }
    void oppna(const QString& namn)
    {
        p().berakning.Andrad = false;
        p().berakningsfiler().AutoFilnamn = f.fil(namn);
        p().berakningsfiler().HamtaBerakning();
    }
    void spara(const QString& namn)
    {
        p().berakningsfiler().AutoFilnamn = f.fil(namn);
        QVERIFY(p().berakningsfiler().SparaBerakning());
        p().berakningsfiler().AutoFilnamn.clear();
    }
};

} // namespace

// A ketogenic calculation whose ".ketogen" is missing or cannot be read, opened after another one:
// it keeps the norm of its ".norm" file, and saved (also over a calculation with a ".ketogen" of its
// own) and reopened after the other one again, it has that norm still.
void TstKetogen::kompanjonFranAnnanBerakning_data()
{
    QTest::addColumn<QByteArray>("ketogen"); // b.ketogen; null: none
    QTest::addColumn<QString>("sparadSom");
    QTest::newRow("missing") << QByteArray() << "c.diet";
    QTest::newRow("missing, saved over a") << QByteArray() << "a.diet";
    QTest::newRow("a weight of 3e38") << QByteArray("Man\r\n10\r\n3e38\r\n75\r\n1,5\r\n4\r\n3\r\n") << "c.diet";
    QTest::newRow("a weight of 3e38, saved again") << QByteArray("Kvinna\r\n9\r\n3e38\r\n") << "b.diet";
    QTest::newRow("a weight of 3e38, saved over a") << QByteArray("Man\r\n10\r\n3e38\r\n") << "a.diet";
    QTest::newRow("empty") << QByteArray("") << "c.diet";
}

void TstKetogen::kompanjonFranAnnanBerakning()
{
    QFETCH(QByteArray, ketogen);
    QFETCH(QString, sparadSom);
    TvaBerakningar t;
    t.dialoger.tillatMeddelanden = true;
    if (!ketogen.isNull())
        t.f.skrivFil(QStringLiteral("b.ketogen"), ketogen);
    t.oppna(QStringLiteral("a.diet"));
    const TNorm normA = t.p().AktivNorm;
    QCOMPARE(normA.Varden[NV_FETT], float(NV_FETT + 0.5)); // a's proposal
    const TKetogenIndata indataA = t.p().ketogen().Indata;

    t.oppna(QStringLiteral("b.diet"));
    const TNorm normB = t.p().AktivNorm;
    QCOMPARE(normB.Rubrik, QStringLiteral("Ketogen norm: b"));
    QCOMPARE(normB.Varden[NV_FETT], float(2 * (10 + NV_FETT)));
    QVERIFY(t.p().ketogen().Indata.Celler != indataA.Celler);

    t.spara(sparadSom);
    t.oppna(QStringLiteral("a.diet"));
    t.oppna(sparadSom);
    QCOMPARE(t.p().AktivNorm.Rubrik, normB.Rubrik);
    QCOMPARE(t.p().AktivNorm.Varden, normB.Varden);
    QCOMPARE(t.p().AktivNorm.Normtyp, normtyp::KETOGEN);
}
