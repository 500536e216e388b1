#include "Programstart.h"

#include "app/Program.h"

QTextStream& ut()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& fel()
{
    static QTextStream s(stderr);
    return s;
}

bool StartaUtanFonster(Program& program)
{
    QString meddelande;
    if (!program.SkapaHuvudfonster(&meddelande)) {
        fel() << meddelande << Qt::endl;
        return false;
    }
    program.SkapaNormfonster();
    program.SkapaInstallningar();
    program.visningsval().LasStartval();
    return true;
}
