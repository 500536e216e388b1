// The view choices and the nutrient selection.
#include "Visningsval.h"

#include "norms/NvVal.h"

#include <QFile>

Visningsval::Visningsval(const Delar& delar, std::function<void()> omrakna)
    : m_(delar), m_omrakna(std::move(omrakna))
{
}

QString Visningsval::nvValFil() const
{
    return NvValSokvag(m_.installningar.BerakningsMapp, m_.arbetsmapp);
}

void Visningsval::LasStartval()
{
    // Read the file under its earlier, run-together name once, until it is written under the right one.
    const QString fil = nvValFil();
    const QString gammal = GammalNvValSokvag(m_.installningar.BerakningsMapp, m_.arbetsmapp);
    LasNvVal(QFile::exists(fil) || !QFile::exists(gammal) ? fil : gammal, m_.katalog);
}

void Visningsval::SparaNvValOchOmrakna()
{
    SparaNvVal(nvValFil(), m_.katalog); // a failed write is skipped; the selection still applies
    m_omrakna();
}

void Visningsval::ValjVisning(Visning visning)
{
    m_.berakning.visning = visning;
    m_omrakna();
}
