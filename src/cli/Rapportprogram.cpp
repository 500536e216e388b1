// matlund-cli-report: matlund-cli with the report, which draws with Qt's GUI part. matlund-cli starts it
// for `report`; every other command works here as there.
#include "Kommandorad.h"
#include "Rapportkommando.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    static const Rapportdel rapport{
        [](int& antal, char** argument) -> std::unique_ptr<QCoreApplication> {
            // The report never shows a window.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            return std::make_unique<QGuiApplication>(antal, argument);
        },
        &Rapport};
    return Kommandorad(argc, argv, &rapport);
}
