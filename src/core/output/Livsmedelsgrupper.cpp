#include "Livsmedelsgrupper.h"

int Livsmedelsgrupper::GruppForKod(const QString& kod)
{
    const TLivsmedelLista& lista = m_.listor.LivsLista;
    if (lista.constData() != m_listdata || lista.size() != m_listlangd) {
        m_grupper.clear();
        m_grupper.reserve(lista.size());
        for (const TLivsmedelPost& p : lista)
            m_grupper.insert(p.Kod, Ravarugrupp(p.Grupp, p.Namn));
        m_listdata = lista.constData();
        m_listlangd = lista.size();
    }
    return m_grupper.value(kod, GRUPP_OKANT);
}

void Livsmedelsgrupper::raknaDag(int dag)
{
    float* g = Gruppgram[dag];
    std::fill(g, g + ANTAL_GRUPPER + 1, 0.0f);
    const TBerakning& b = m_.berakning;
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        for (int r = 1; r < b.RaderIBruk(dag, m); ++r) {
            const TMaltidRad& rad = b.Rad(dag, m, r);
            if (rad.ArTom() || rad.ArTextrad())
                continue;
            g[GruppForKod(rad.Kod.text())] += rad.Gram;
        }
    }
}

void Livsmedelsgrupper::RaknaGruppgram()
{
    raknaDag(m_.berakning.AktuellDag);
}

QVector<TGruppstapel> Livsmedelsgrupper::VisaGruppgram(bool medelvarde)
{
    const TBerakning& b = m_.berakning;
    std::array<double, ANTAL_GRUPPER + 1> v{};
    if (!medelvarde) {
        raknaDag(b.AktuellDag);
        for (int g = 1; g <= ANTAL_GRUPPER; ++g)
            v[g] = Gruppgram[b.AktuellDag][g];
    } else {
        // The days of the period's average (included and holding energy); with none, the plain sum
        // of every day.
        const int antal = m_.summor.AntalDagar;
        for (int d = 0; d < ANTAL_DAGAR; ++d) {
            raknaDag(d);
            const bool raknas = b.DagMed[d] && m_.summor.DagSumma[d][NV_ENERGI_KJ] > 10;
            if (antal > 0 && !raknas)
                continue;
            for (int g = 1; g <= ANTAL_GRUPPER; ++g)
                v[g] += Gruppgram[d][g];
        }
        for (double& x : v)
            x /= std::max(antal, 1);
    }
    QVector<TGruppstapel> staplar;
    for (int g = ANTAL_GRUPPER; g >= 1; --g)
        staplar.append({texter().Ravarugrupper[g - 1] + u' ' + QString::number(v[g], 'f', 0) + QStringLiteral(" g"), v[g]});
    return staplar;
}
