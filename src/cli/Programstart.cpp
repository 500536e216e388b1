#include "Programstart.h"

#include "app/Program.h"
#include "base/Frittminne.h"
#include "base/Installningsfiler.h"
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

namespace {

// The start without windows: with the food lists (every command that looks foods up by name) or without
// them (the statistics, which find foods by code).
bool starta(Program& program, bool medListor)
{
    QString meddelande;
    if (!(medListor ? program.SkapaHuvudfonster(&meddelande) : program.SkapaUtanListor(&meddelande))) {
        fel() << meddelande << Qt::endl;
        return false;
    }
    program.SkapaStartlage();
    // What SQLite and the heap kept for the start goes back before the command's own work (a statistics
    // run over a large folder stays small).
    program.tabeller().lamnaTillbakaCache();
    LamnaTillbakaFrittMinne();
    return true;
}

} // namespace

bool StartaUtanFonster(Program& program)
{
    if (!starta(program, true))
        return false;
    // What a command writes names meals and nutrients in the language the program starts in on this
    // working folder, as its headings are.
    program.sprakbyte().SattSprak(SprakForLandskod(program.installningar.Landskod));
    return true;
}

bool StartaForStatistik(Program& program) { return starta(program, false); }
