#include "Starta.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Without a display the platform plugin would abort with a cryptic message: say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Matlund needs a display, and none is available (DISPLAY is not set).\n"
                             "On a machine without a screen, run it under a virtual one:\n"
                             "  xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    return Starta(app);
}
