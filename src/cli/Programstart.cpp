#include "Programstart.h"

#include "app/Program.h"
#include "base/Frittminne.h"
#include "fooddata/Tabellager.h"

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
    program.SkapaStartlage();
    // The lists are built: what SQLite and the heap kept for building them goes back before the
    // command's own work (a statistics run over a large folder stays small).
    program.tabeller().lamnaTillbakaCache();
    LamnaTillbakaFrittMinne();
    return true;
}

bool StartaForStatistik(Program& program)
{
    QString meddelande;
    if (!program.SkapaUtanListor(&meddelande)) {
        fel() << meddelande << Qt::endl;
        return false;
    }
    program.SkapaStartlage();
    program.tabeller().lamnaTillbakaCache();
    LamnaTillbakaFrittMinne();
    return true;
}
