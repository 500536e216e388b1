// The view choices and the nutrient selection of the program state.
#include "app/Program.h"
#include "norms/NvVal.h"

#include <QFile>

QString Program::nvValFil() const
{
    return NvValSokvag(installningar.BerakningsMapp, m_arbetsmapp);
}

void Program::LasStartval()
{
    // Read the file under its earlier, run-together name once, until it is written under the right one.
    const QString fil = nvValFil();
    const QString gammal = GammalNvValSokvag(installningar.BerakningsMapp, m_arbetsmapp);
    LasNvVal(QFile::exists(fil) || !QFile::exists(gammal) ? fil : gammal, NvKatalog);
}

void Program::SparaNvValOchOmrakna()
{
    SparaNvVal(nvValFil(), NvKatalog); // a failed write is skipped; the selection still applies
    Omrakna();
}

void Program::ValjVisning(Visning visning)
{
    berakning.visning = visning;
    Omrakna();
}
