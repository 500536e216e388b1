#include "Gridkolumner.h"

namespace {

// The nutrients of the grids in their order (ash is not shown), with the own-foods titles.
struct Nvkolumn {
    int k;
    const char* rubrik; // null: the column name
};
const Nvkolumn NV_ORDNING[] = {
    {0, "kJ"},  {1, "kcal"}, {4, "Prot g"}, {5, "Fett g"}, {6, "Kolh g"}, {2, "Vatten"}, {33, "Fibrer g"},
    {13, "C vit mg"}, {21, "Järn mg"}, {19, "Kalcium  mg"}, {7, "Retinol  µg"}, {8, "Karoten µg"},
    {9, "Retinolekv  µg"}, {10, "D vit µg"}, {11, "a-Tokoferol  mg"}, {12, "Tiamin  mg"}, {14, "Riboflavin  mg"},
    {15, "Niacin  mg"}, {16, "Niacinekv  mg"}, {17, "B6 mg"}, {18, "B12 µg"}, {20, "Fosfor  mg"},
    {22, "Magnesium mg"}, {23, "Natrium mg"}, {24, "Kalium mg"}, {25, "Zink mg"}, {26, "Mättat fett g"},
    {27, "Enkelomättat fett g"}, {28, "Fleromättat fett g"}, {29, "Kolesterol mg"}, {30, "Monosackarider g"},
    {31, "Disackarider g"}, {32, "Sackaros g"}, {34, "Alkohol g"},
};

bool arAminosyra(int k) { return k >= 51 && k <= 68; }
bool utanFormat(int k) { return k == NV_VATTEN || arAminosyra(k) || k >= 69; }

int egnaDecimaler(int k)
{
    if (utanFormat(k))
        return -1;
    if (k <= 1)
        return 0;
    if (k == 4 || k == 5 || k == 6 || k == 33)
        return 1;
    if (k == 13 || k == 21 || k == 19 || k == 7 || k == 34)
        return 2;
    return 3;
}

int fabrikantDecimaler(int k)
{
    if (utanFormat(k))
        return -1;
    if (k == 0)
        return 0;
    if (k == 1 || k == 4 || k == 5 || k == 6 || k == 30 || k == 31 || k == 32 || k == 33 || k == 34)
        return 1;
    return 2;
}

} // namespace

QVector<TGridkolumn> Gridkolumner(Livsmedelstabell t, const TNvKatalog& katalog)
{
    const QVector<Kolumn> schema = Livsmedelskolumner(t);
    auto nvNamn = [&](int k) { return schema.at(FORSTA_NV_KOLUMN + k).namn; };
    const bool korta = t == Livsmedelstabell::Fabrikant || t == Livsmedelstabell::Dabas;
    const bool nationell = t == Livsmedelstabell::Livdb100 || t == Livsmedelstabell::Livdb2005;

    QVector<TGridkolumn> k{{QStringLiteral("Kod"), QStringLiteral("Kod")},
                           {QStringLiteral("Livsmedel"), QStringLiteral("Livsmedel")}};
    const QString portion = t == Livsmedelstabell::Dabas ? QStringLiteral("Vikt gram")
                            : korta                      ? QStringLiteral("Portionsstorlek")
                                                         : QStringLiteral("Portstorlek");
    k.append({QStringLiteral("Portionsstorlek"), portion});
    k.append({QStringLiteral("Enhet"), QStringLiteral("Enhet")});
    if (t == Livsmedelstabell::Fabrikant)
        k.append({QStringLiteral("Datum"), QStringLiteral("Datum")});
    if (nationell)
        k.append({QStringLiteral("Avfall _%_"), QStringLiteral("Avfall  %"), 2});
    if (!korta)
        k.append({QStringLiteral("kgpris"), QStringLiteral("kgpris")});

    QVector<int> ordning;
    for (const Nvkolumn& n : NV_ORDNING)
        ordning.append(n.k);
    for (int nv = 35; nv < ANTAL_NV; ++nv)
        ordning.append(nv);
    for (int nv : ordning) {
        QString rubrik = nvNamn(nv);
        if (!korta) {
            for (const Nvkolumn& n : NV_ORDNING)
                if (n.k == nv)
                    rubrik = QString::fromUtf8(n.rubrik);
            if (nv == 49)
                rubrik = QStringLiteral("Folat µg");
            if (nv == 50)
                rubrik = QStringLiteral("Selen µg");
        }
        if (arAminosyra(nv) && !katalog.Namn(NvIndex(nv)).isEmpty())
            rubrik = katalog.Namn(NvIndex(nv));
        // The national tables show every nutrient as "0.##"; the own tables keep their columns' forms.
        const int decimaler = nationell ? 2 : korta ? fabrikantDecimaler(nv) : egnaDecimaler(nv);
        k.append({nvNamn(nv), rubrik, decimaler});
    }
    for (int i = 1; i <= 4; ++i) {
        k.append({QStringLiteral("port%1").arg(i), QStringLiteral("port%1").arg(i)});
        k.append({QStringLiteral("enhet%1").arg(i), QStringLiteral("enhet%1").arg(i)});
    }
    k.append({QStringLiteral("extrastring"), QStringLiteral("extrastring")});
    if (t != Livsmedelstabell::Fabrikant)
        k.append({QStringLiteral("Datum"), QStringLiteral("Datum")});
    k.append({QStringLiteral("Grupp2"), QStringLiteral("Grupp2")});
    k.append({QStringLiteral("www"), QStringLiteral("www")});
    return k;
}
