#include "Rader.h"
#include "calc/Mangdanpassning.h"

#include <QTest>

namespace {

// A calculation, a norm and the fit over them; every meal has a quarter of the day.
struct Anpassningsmiljo {
    TBerakning b;
    TNorm norm;
    TNvKatalog katalog;
    std::array<float, MALTIDER_PER_DAG> andel{0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0, 0};
    int omrakningar = 0;
    Mangdanpassning fit{{b, norm, katalog, andel}, [this] { ++omrakningar; }};

    // Energy band 100-105 % and protein at least the norm.
    static QVector<TAnpassningsmal> energiOchProtein()
    {
        return {{NV_ENERGI_KCAL, 1.0, 1.05}, {NV_PROTEIN, 1.0, std::numeric_limits<double>::infinity()}};
    }
    // Two foods and a day whose fit is known by hand: 140 g and 120 g (see kandOptimum).
    TAnpassning tvaLivsmedel()
    {
        norm.Varden[NV_ENERGI_KCAL] = 400;
        norm.Varden[NV_PROTEIN] = 31;
        FyllRad(b.Rad(0, 0, 1), "A", 100, {{NV_ENERGI_KCAL, 200}, {NV_PROTEIN, 5}});
        FyllRad(b.Rad(0, 1, 1), "B", 100, {{NV_ENERGI_KCAL, 100}, {NV_PROTEIN, 20}});
        TAnpassningsval val = fit.Standardval(Anpassningsomfang::Dag);
        val.mal = energiOchProtein();
        return fit.Berakna(val);
    }
    const TMalutfall& utfall(const TAnpassning& a, NvIndex nv)
    {
        for (const TMalutfall& m : a.mal)
            if (m.nv == nv)
                return m;
        static const TMalutfall inget;
        return inget;
    }
    float gramEfter(const TAnpassning& a, int maltid, int rad, float annars)
    {
        for (const TRadandring& r : a.andringar)
            if (r.maltid == maltid && r.rad == rad)
                return r.efterGram;
        return annars;
    }
};

} // namespace

class TstMangdanpassning : public QObject {
    Q_OBJECT
private slots:
    void kandOptimum();
    void otillatetRedovisarBrist();
    void helaEnheterForblirHela();
    void lastaOchTextraderAndrasInte();
    void anvandSomForhandsvisningOchEnAngra();
    void standardmalFoljerNormOchUrval();
};

// Two foods, energy and protein: the least relative change is found by hand at 140 g and 120 g.
// (a = 100 + x, b = 100 + y: 2x + y >= 100 for energy, x + 4y >= 120 for protein, least x + y.)
void TstMangdanpassning::kandOptimum()
{
    Anpassningsmiljo m;
    const TAnpassning a = m.tvaLivsmedel();
    QVERIFY(a.ok);
    QCOMPARE(m.gramEfter(a, 0, 1, 0), 140.0f);
    QCOMPARE(m.gramEfter(a, 1, 1, 0), 120.0f);
    QVERIFY(a.allaUppfyllda());
    QCOMPARE(m.utfall(a, NV_ENERGI_KCAL).fore, 300.0);
    QCOMPARE(m.utfall(a, NV_ENERGI_KCAL).efter, 400.0);
    QCOMPARE(m.utfall(a, NV_PROTEIN).efter, 31.0);
    QCOMPARE(m.b.Rad(0, 0, 1).Gram, 100.0f); // a fit changes nothing until it is used
}

// Protein cannot reach its norm within 200 % of the one food: the shortfall is said, the energy kept.
void TstMangdanpassning::otillatetRedovisarBrist()
{
    Anpassningsmiljo m;
    m.norm.Varden[NV_ENERGI_KCAL] = 2000;
    m.norm.Varden[NV_PROTEIN] = 100;
    FyllRad(m.b.Rad(0, 0, 1), "A", 100, {{NV_ENERGI_KCAL, 100}, {NV_PROTEIN, 10}});
    TAnpassningsval val = m.fit.Standardval(Anpassningsomfang::Dag);
    val.mal = Anpassningsmiljo::energiOchProtein();
    const TAnpassning a = m.fit.Berakna(val);
    QVERIFY(a.ok);
    QVERIFY(!a.allaUppfyllda());
    QCOMPARE(m.gramEfter(a, 0, 1, 0), 200.0f);
    const TMalutfall& protein = m.utfall(a, NV_PROTEIN);
    QVERIFY(!protein.uppfyllt);
    QCOMPARE(protein.efter, 20.0);
    QCOMPARE(protein.brist, 80.0);
    QCOMPARE(m.utfall(a, NV_ENERGI_KCAL).brist, 1800.0);
}

// Bread in slices of 40 g and a drink in grams: the slices stay whole, and the program still meets energy.
void TstMangdanpassning::helaEnheterForblirHela()
{
    Anpassningsmiljo m;
    m.norm.Varden[NV_ENERGI_KCAL] = 1000;
    FyllRad(m.b.Rad(0, 0, 1), "brod", 80, {{NV_ENERGI_KCAL, 250}}, 40);
    m.b.Rad(0, 0, 1).Enhet.tilldela(QStringLiteral("skiva"));
    FyllRad(m.b.Rad(0, 0, 2), "mjolk", 200, {{NV_ENERGI_KCAL, 60}});
    // 0.2 dl of jam: no whole dl lies within 50-200 % of 23 g, so it is fitted in grams even when asked.
    FyllRad(m.b.Rad(0, 0, 3), "sylt", 23, {{NV_ENERGI_KCAL, 200}}, 115);
    m.b.Rad(0, 0, 3).Enhet.tilldela(QStringLiteral("dl"));
    TAnpassningsval val = m.fit.Standardval(Anpassningsomfang::Maltid);
    QVERIFY(val.rader.at(0).helaEnheter);
    QVERIFY(!val.rader.at(1).helaEnheter);
    QVERIFY(!val.rader.at(2).helaEnheter);
    val.rader[2].helaEnheter = true;
    val.mal = {{NV_ENERGI_KCAL, 1.0, 1.05}}; // the meal's share: 250 kcal; now 366
    const TAnpassning a = m.fit.Berakna(val);
    QVERIFY(a.ok);
    QVERIFY(a.allaUppfyllda());
    const float brod = m.gramEfter(a, 0, 1, 80);
    QCOMPARE(std::fmod(brod, 40.0f), 0.0f);
    const float sylt = m.gramEfter(a, 0, 3, 23);
    QVERIFY(sylt >= 11.5f && sylt <= 46.0f);
    const TMalutfall& energi = m.utfall(a, NV_ENERGI_KCAL);
    QCOMPARE(energi.krav, 250.0);
    QVERIFY(energi.efter >= 250.0 - 0.25 && energi.efter <= 262.5 + 0.25);
}

void TstMangdanpassning::lastaOchTextraderAndrasInte()
{
    Anpassningsmiljo m;
    m.norm.Varden[NV_ENERGI_KCAL] = 1000;
    FyllRad(m.b.Rad(0, 0, 1), "last", 100, {{NV_ENERGI_KCAL, 500}});
    m.b.Rad(0, 0, 2).tilldelaTextkod(QStringLiteral("Kvällsfika:"));
    m.b.Rad(0, 0, 2).Gram = 50;
    FyllRad(m.b.Rad(0, 0, 3), "fri", 100, {{NV_ENERGI_KCAL, 100}});
    TAnpassningsval val = m.fit.Standardval(Anpassningsomfang::Dag);
    QCOMPARE(val.rader.size(), 2); // the text row is not offered
    val.rader[0].last = true;
    val.mal = {{NV_ENERGI_KCAL, 1.0, 1.05}};
    const TAnpassning a = m.fit.Berakna(val);
    QVERIFY(a.ok);
    QCOMPARE(a.andringar.size(), 1);
    QCOMPARE(a.andringar.at(0).rad, 3);
    QCOMPARE(a.andringar.at(0).efterGram, 200.0f); // 500 + 200 % of the free row: 700, the nearest to 1000
    QVERIFY(!a.allaUppfyllda());
}

void TstMangdanpassning::anvandSomForhandsvisningOchEnAngra()
{
    Anpassningsmiljo m;
    const TAnpassning a = m.tvaLivsmedel();
    m.fit.Anvand(a);
    QCOMPARE(m.omrakningar, 1);
    QVERIFY(m.b.Andrad);
    for (const TRadandring& r : a.andringar)
        QCOMPARE(m.b.Rad(r.dag, r.maltid, r.rad).Gram, r.efterGram);
    m.b.Angra();
    QCOMPARE(m.b.Rad(0, 0, 1).Gram, 100.0f);
    QCOMPARE(m.b.Rad(0, 1, 1).Gram, 100.0f);
}

// Energy as a band; a shown nutrient with a requirement at least its norm, but not an energy share;
// sodium at most its norm, shown or not; a nutrient without a requirement never.
void TstMangdanpassning::standardmalFoljerNormOchUrval()
{
    Anpassningsmiljo m;
    m.norm.Varden[NV_ENERGI_KCAL] = 2000;
    m.norm.Varden[NV_PROTEIN] = 60;
    m.norm.Varden[NV_NATRIUM] = 2300;
    m.norm.Varden[NV_FIBRER] = 0;
    m.katalog.SattVald(NV_PROTEIN, true);
    m.katalog.SattVald(NV_FIBRER, true);
    m.norm.Varden[NV_FETT] = 80; // the middle of fat's energy share: held by the energy target
    m.katalog.SattVald(NV_FETT, true);
    const QVector<TAnpassningsmal> mal = m.fit.Standardmal();
    QCOMPARE(mal.size(), 3);
    QCOMPARE(mal.at(0).nv, NV_ENERGI_KCAL);
    QCOMPARE(mal.at(0).minAndel, 0.95);
    QCOMPARE(mal.at(0).maxAndel, 1.05);
    QCOMPARE(mal.at(1).nv, NV_PROTEIN);
    QCOMPARE(mal.at(1).minAndel, 1.0);
    QCOMPARE(mal.at(2).nv, NV_NATRIUM);
    QCOMPARE(mal.at(2).maxAndel, 1.0);
}

QTEST_GUILESS_MAIN(TstMangdanpassning)
#include "tst_mangdanpassning.moc"
