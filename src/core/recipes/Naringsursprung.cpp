#include "Naringsursprung.h"

#include "base/Talformat.h"
#include "base/TextTillTal.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

struct Post {
    const FastText<80>* namn;
    double gram = 0;
    double mangd = 0;
};

std::string_view nyckel(const FastText<80>& t)
{
    return {t.tecken, t.langd};
}

} // namespace

QStringList Naringsursprung::Valrader() const
{
    QStringList rader{texter().Vikt};
    for (int rad = 1; rad <= ANTAL_NV - 2; ++rad)
        rader.append(m_.katalog.Namn(NvForRad(rad)));
    return rader;
}

int Naringsursprung::NvForRad(int rad)
{
    if (rad <= 0)
        return -1;
    return rad <= 2 ? rad - 1 : rad + 1;
}

const TUrsprung& Naringsursprung::VisaNaringensUrsprung()
{
    const TBerakning& b = m_.berakning;
    const int k = NvForRad(val);
    const bool vikt = k < 0;
    // The catalogue entry of the choice: entry 0 stands for the weight.
    const TNvKatalogPost& post = vikt ? m_.katalog.post(0) : m_.katalog.nv(k);
    // The delivered catalogue leaves entry 0 empty; the weight is still in grams.
    const QString enhet = vikt && post.Enhet.isEmpty() ? QStringLiteral("g") : post.Enhet;
    const int decimaler = std::clamp(post.Decimaler, 0, 6);
    m_resultat = TUrsprung{};
    m_resultat.rubrik = vikt ? texter().Livsmedelsvikt : m_.katalog.Namn(k);

    // Sums by name, in the order the names first appear; the index finds a name without a scan.
    std::vector<Post> poster;
    poster.reserve(ANTAL_POSTER);
    std::unordered_map<std::string_view, int> index;
    index.reserve(ANTAL_POSTER * 2);
    const int forsta = allaDagar ? 0 : b.AktuellDag;
    const int sista = allaDagar ? ANTAL_DAGAR - 1 : b.AktuellDag;
    for (int d = forsta; d <= sista; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            // A meal of no energy (water only) contributes nothing.
            if (!(m_.summor.MaltidSumma[d][m][NV_ENERGI_KJ] > 0.1))
                continue;
            for (int r = 0; r < b.RaderIBruk(d, m); ++r) {
                const TMaltidRad& rad = b.Rad(d, m, r);
                if (rad.ArTom())
                    continue;
                const double g = rad.Gram;
                double a = g;
                if (!vikt)
                    a = rad.Naring[k] < 0 ? 0.0 : rad.Mangd(k);
                const auto [plats, ny] = index.try_emplace(nyckel(rad.Namn), int(poster.size()));
                if (ny) {
                    if (int(poster.size()) >= ANTAL_POSTER) {
                        index.erase(plats);
                        continue;
                    }
                    poster.push_back({&rad.Namn});
                }
                Post& p = poster[size_t(plats->second)];
                p.gram += g;
                p.mangd += a;
            }
        }
    }

    struct Rad {
        double varde;
        QString namn, A, G;
    };
    std::vector<Rad> rader;
    for (const Post& p : poster) {
        if (!(p.mangd > 0.1))
            continue;
        const QString A = talformat::fast(p.mangd, decimaler).rightJustified(6);
        const QString G = talformat::fast(p.gram, decimaler);
        rader.push_back({TextTillTal(A), p.namn->text(), A, G});
    }
    // Smallest first, equal amounts by name. By the value rather than by the text: an amount wider
    // than the text's six places (a whole period's energy) would otherwise sort out of place.
    std::stable_sort(rader.begin(), rader.end(), [](const Rad& x, const Rad& y) {
        if (x.varde != y.varde)
            return x.varde < y.varde;
        return x.namn.compare(y.namn, Qt::CaseInsensitive) < 0;
    });
    for (const Rad& r : rader)
        m_resultat.lista.append(r.A + u';' + r.namn +
                                (vikt ? QStringLiteral("@#") : QStringLiteral("@ (") + r.G + QStringLiteral("g) #")));
    for (auto r = rader.rbegin(); r != rader.rend(); ++r) {
        QString etikett = r->namn.left(NAMNBREDD);
        if (!vikt)
            etikett += QStringLiteral(" (") + r->G + QStringLiteral("g) ");
        m_resultat.staplar.append({r->varde, etikett + r->A + enhet});
    }
    return m_resultat;
}
