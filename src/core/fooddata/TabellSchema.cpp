#include "TabellSchema.h"

#include "NvIndex.h"

QString Tabellnamn(Livsmedelstabell t)
{
    switch (t) {
    case Livsmedelstabell::Livdb100: return QStringLiteral("livdb100");
    case Livsmedelstabell::Livdb2005: return QStringLiteral("livdb2005");
    case Livsmedelstabell::Fabrikant: return QStringLiteral("fabrikant");
    case Livsmedelstabell::Egna: return QStringLiteral("egna");
    case Livsmedelstabell::Dabas: return QStringLiteral("dabas");
    }
    return {};
}

const QVector<Livsmedelstabell>& AllaLivsmedelstabeller()
{
    static const QVector<Livsmedelstabell> alla{Livsmedelstabell::Livdb100, Livsmedelstabell::Livdb2005,
                                               Livsmedelstabell::Fabrikant, Livsmedelstabell::Egna,
                                               Livsmedelstabell::Dabas};
    return alla;
}

static const QStringList AMINOSYROR{
    QStringLiteral("ILE_mg"), QStringLiteral("LEU_mg"), QStringLiteral("LYS_mg"), QStringLiteral("MET_mg"),
    QStringLiteral("CYS_mg"), QStringLiteral("PHE_mg"), QStringLiteral("TYR_mg"), QStringLiteral("THR_mg"),
    QStringLiteral("TRP_mg"), QStringLiteral("VAL_mg"), QStringLiteral("ARG_mg"), QStringLiteral("HIS_mg"),
    QStringLiteral("ALA_mg"), QStringLiteral("ASP_mg"), QStringLiteral("GLU_mg"), QStringLiteral("GLY_mg"),
    QStringLiteral("PRO_mg"), QStringLiteral("SER_mg")};

static const QStringList FETTSYROR{QStringLiteral("C4-C10"), QStringLiteral("C12:0"), QStringLiteral("C14:0"),
                                   QStringLiteral("C16:0"),  QStringLiteral("C18:0"), QStringLiteral("C20:0"),
                                   QStringLiteral("C16:1"),  QStringLiteral("C18:1"), QStringLiteral("C18:2"),
                                   QStringLiteral("C18:3"),  QStringLiteral("C20:4"), QStringLiteral("C20:5"),
                                   QStringLiteral("C22:5"),  QStringLiteral("C22:6")};

const QStringList& NvKolumnnamn()
{
    static const QStringList namn = [] {
        QStringList n{QStringLiteral("Energi _kJ_ _kJ_"),
                      QStringLiteral("Energi _kcal_ _kcal_"),
                      QStringLiteral("Vatten _g_"),
                      QStringLiteral("Aska _g_"),
                      QStringLiteral("Protein _g_"),
                      QStringLiteral("Fett _g_"),
                      QStringLiteral("Kolhydrater _g_"),
                      QStringLiteral("Retinol _mcg_"),
                      QStringLiteral("Karoten _mcg_"),
                      QStringLiteral("Retinolekv _mcg_"),
                      QStringLiteral("D vitamin _mcg_"),
                      QStringLiteral("a-Tokoferol _mg_"),
                      QStringLiteral("Tiamin _mg_"),
                      QStringLiteral("Askorbinsyra _mg_"),
                      QStringLiteral("Riboflavin _mg_"),
                      QStringLiteral("Niacin _mg_"),
                      QStringLiteral("Niacinekv _mg_"),
                      QStringLiteral("Vitamin B6 _mg_"),
                      QStringLiteral("Vitamin B12 _mcg_"),
                      QStringLiteral("Kalcium _mg_"),
                      QStringLiteral("Fosfor _mg_"),
                      QStringLiteral("Järn _mg_"),
                      QStringLiteral("Magnesium _mg_"),
                      QStringLiteral("Natrium _mg_"),
                      QStringLiteral("Kalium _mg_"),
                      QStringLiteral("Zink _mg_"),
                      QStringLiteral("Mättade fettsyror _g_"),
                      QStringLiteral("Enkelomättade fettsyror _"),
                      QStringLiteral("Fleromättade fettsyror _g"),
                      QStringLiteral("Kolesterol _mg_"),
                      QStringLiteral("Monosackarider _g_"),
                      QStringLiteral("Disackarider _g_"),
                      QStringLiteral("Sackaros _g_"),
                      QStringLiteral("Fibrer _g_"),
                      QStringLiteral("Alkohol _g_")};
        for (const QString& f : FETTSYROR)
            n.append(QStringLiteral("Fettsyra %1 _g_").arg(f));
        n.append(QStringLiteral("Folat _mcg_"));
        n.append(QStringLiteral("Selen _mcg_"));
        n.append(AMINOSYROR);
        n.append({QStringLiteral("extra1"), QStringLiteral("extra2"), QStringLiteral("extra3")});
        Q_ASSERT(n.size() == ANTAL_NV);
        return n;
    }();
    return namn;
}

QStringList KortaNvKolumnnamn(Livsmedelstabell t)
{
    QStringList n{QStringLiteral("kj"),
                  QStringLiteral("kcal"),
                  QStringLiteral("vatten g"),
                  QStringLiteral("aska g"),
                  QStringLiteral("prot g"),
                  QStringLiteral("fett g"),
                  QStringLiteral("kolhydrat g"),
                  QStringLiteral("Retinol ug"),
                  QStringLiteral("Karoten ug"),
                  QStringLiteral("Retinolekv ug"),
                  QStringLiteral("D vitamin ug"),
                  QStringLiteral("a-Tokoferol mg"),
                  QStringLiteral("Tiamin mg"),
                  QStringLiteral("Askorbinsyra mg"),
                  QStringLiteral("Riboflavin mg"),
                  QStringLiteral("Niacin mg"),
                  QStringLiteral("Niacinekv mg"),
                  QStringLiteral("Vitamin B6 mg"),
                  QStringLiteral("Vitamin B12 ug"),
                  QStringLiteral("Kalcium mg"),
                  QStringLiteral("Fosfor mg"),
                  QStringLiteral("Järn mg"),
                  QStringLiteral("Magnesium mg"),
                  QStringLiteral("Natrium mg"),
                  QStringLiteral("Kalium mg"),
                  QStringLiteral("Zink mg"),
                  QStringLiteral("Mättade fettsyror g"),
                  QStringLiteral("Enkelomättade fettsyror g"),
                  QStringLiteral("Fleromättade fettsyror g"),
                  QStringLiteral("Kolesterol mg"),
                  QStringLiteral("Monosackarider g"),
                  QStringLiteral("Disackarider g"),
                  QStringLiteral("Sackaros g"),
                  QStringLiteral("Fibrer g"),
                  QStringLiteral("Alkohol g")};
    for (const QString& f : FETTSYROR)
        n.append(QStringLiteral("Fettsyra %1 g").arg(f));
    n.append(QStringLiteral("Folat ug"));
    n.append(QStringLiteral("Selen ug"));
    QStringList amino = AMINOSYROR;
    if (t == Livsmedelstabell::Fabrikant)
        amino[3] = QStringLiteral("Met_mg");
    n.append(amino);
    n.append({QStringLiteral("extra1"), QStringLiteral("extra2"), QStringLiteral("extra3")});
    return n;
}

QVector<Kolumn> Livsmedelskolumner(Livsmedelstabell t)
{
    const bool lang = t == Livsmedelstabell::Fabrikant || t == Livsmedelstabell::Egna || t == Livsmedelstabell::Dabas;
    const QString kodtyp = t == Livsmedelstabell::Dabas ? QStringLiteral("VARCHAR(24)") : QStringLiteral("VARCHAR(12)");
    const QString enhettyp = lang ? QStringLiteral("VARCHAR(16)") : QStringLiteral("VARCHAR(10)");
    const QString flyt = QStringLiteral("FLOAT");
    auto text = [](int n) { return QStringLiteral("VARCHAR(%1)").arg(n); };

    QVector<Kolumn> k{{QStringLiteral("Kod"), kodtyp, true},
                      {QStringLiteral("Livsmedel"), text(100)},
                      {QStringLiteral("Portionsstorlek"), flyt},
                      {QStringLiteral("Enhet"), text(10)},
                      {QStringLiteral("Grupp1"), text(30)},
                      {QStringLiteral("Grupp2"), text(30)},
                      {QStringLiteral("kgpris"), text(10)},
                      {QStringLiteral("Datum"), text(10)},
                      {QStringLiteral("Grossist"), text(12)},
                      {QStringLiteral("Grossartnr"), text(20)},
                      {QStringLiteral("ean"), text(20)},
                      {QStringLiteral("Res1"), text(20)},
                      {QStringLiteral("Res2"), text(20)},
                      {QStringLiteral("Avfall _%_"), flyt}};
    const bool korta = t == Livsmedelstabell::Fabrikant || t == Livsmedelstabell::Dabas;
    for (const QString& namn : korta ? KortaNvKolumnnamn(t) : NvKolumnnamn())
        k.append({namn, flyt});
    for (int i = 1; i <= 4; ++i) {
        k.append({QStringLiteral("port%1").arg(i), flyt});
        k.append({QStringLiteral("enhet%1").arg(i), enhettyp});
    }
    k.append({QStringLiteral("extrastring"), text(20)});
    k.append({QStringLiteral("www"), text(60)});
    Q_ASSERT(k.size() == ANTAL_LIVSMEDELSKOLUMNER);
    return k;
}

QVector<Kolumn> Receptkolumner()
{
    auto text = [](int n) { return QStringLiteral("VARCHAR(%1)").arg(n); };
    return {{QStringLiteral("Rubrik"), text(100), true},
            {QStringLiteral("Grupp1"), text(30)},
            {QStringLiteral("Grupp2"), text(30)},
            {QStringLiteral("kodgram"), QStringLiteral("TEXT")},
            {QStringLiteral("Beskrivning"), QStringLiteral("TEXT")},
            {QStringLiteral("GrundPort"), QStringLiteral("INTEGER")},
            {QStringLiteral("Reserv1"), text(250)},
            {QStringLiteral("Reserv2"), text(50)},
            {QStringLiteral("Reserv3"), text(20)},
            {QStringLiteral("Pris"), text(10)}};
}

QVector<Kolumn> Receptutskriftkolumner()
{
    return {{QStringLiteral("Livsmedel"), QStringLiteral("VARCHAR(100)")},
            {QStringLiteral("gram1"), QStringLiteral("VARCHAR(30)")},
            {QStringLiteral("gram2"), QStringLiteral("VARCHAR(30)")}};
}

static QString citerad(const QString& namn)
{
    QString n = namn;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QString SkapaTabellSql(const QString& schema, const QString& tabell, const QVector<Kolumn>& kolumner)
{
    QStringList delar;
    for (const Kolumn& k : kolumner) {
        QString d = citerad(k.namn) + u' ' + k.typ;
        if (k.kravs)
            d += QStringLiteral(" NOT NULL PRIMARY KEY");
        delar.append(d);
    }
    return QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(citerad(schema), citerad(tabell), delar.join(u", "));
}
