/*
 * Starts the program: a --version or -v argument prints the version and the working folder's
 * imported tables without any display; otherwise it checks that a display exists and hands a
 * QApplication to Starta.
 */
#include "ui/app/Starta.h"
#include "app/Arbetsmapp.h"
#include "app/Versionstext.h"
#include "base/Frittminne.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

bool fragarEfterVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    }
    return false;
}

// "--version" needs no display: the version and the imported tables of the working folder.
int skrivVersion(int argc, char* argv[])
{
    // A QCoreApplication needs no platform plugin, so this path runs on a machine without a
    // screen.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Matlund"));
    TArbetsmappVal val;
    QString fel;
    if (!OrdnaArbetsmapp(QCoreApplication::applicationFilePath(), val, &fel)) {
        std::fprintf(stderr, "%s\n", qPrintable(fel));
        // Exit code 2 when the working folder cannot be set up, apart from 1 for a missing
        // display.
        return 2;
    }
    std::fputs(Versionstext(QStringLiteral("matlund"), val.mapp).toUtf8().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    StoraBlockForSig();
    if (fragarEfterVersion(argc, argv))
        return skrivVersion(argc, argv);
    // Without a display the platform plugin would abort with a cryptic message: say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Reached only when none of the three variables is set, so an explicit QT_QPA_PLATFORM
        // such as offscreen skips this check.
        std::fprintf(stderr, "Matlund needs a display, and none is available (DISPLAY is not set).\n"
                             "On a machine without a screen, run it under a virtual one:\n"
                             "  xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    return Starta(app);
}
