#include "Starta.h"

#include "TFormLaddar.h"

#include <QDir>
#include <QFileInfo>

QString Arbetsmapp(const QString& programfil, const QString& nuvarandeMapp)
{
    const QFileInfo info(programfil);
    if (info.fileName() == u"matlund" || info.fileName() == u"matlund.exe")
        return info.absolutePath();
    return nuvarandeMapp;
}

bool SkapaFonster(Program& program, Fonster& fonster, QString* fel)
{
    fonster.form1 = std::make_unique<TForm1>(program);
    if (!fonster.form1->skapa(fel))
        return false;
    fonster.formNorm = std::make_unique<TFormNorm>(program, fonster.form1.get());
    fonster.formNorm->skapa();
    fonster.formInst = std::make_unique<TFormInst>(program, fonster.form1.get());
    fonster.formInst->skapa();
    auto visa = [](QWidget* w) {
        w->show();
        w->raise();
        w->activateWindow();
    };
    QObject::connect(fonster.form1.get(), &TForm1::visaInstallningar, fonster.formInst.get(),
                     [&fonster, visa] { visa(fonster.formInst.get()); });
    QObject::connect(fonster.form1.get(), &TForm1::visaNormer, fonster.formNorm.get(),
                     [&fonster, visa] { visa(fonster.formNorm.get()); });
    // The last window created ends start-up (language switch and first search follow there).
    program.AvslutaStart();
    return true;
}

int Starta(QApplication& app, const QString& arbetsmapp, Dialoger& dialoger)
{
    Program program(arbetsmapp, dialoger);
    QString fel;
    if (!program.tabeller().oppna(&fel)) {
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    auto laddar = std::make_unique<TFormLaddar>(LasKallor(program.tabeller()));
    laddar->show();
    app.processEvents();

    Fonster fonster;
    if (!SkapaFonster(program, fonster, &fel)) {
        laddar.reset();
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    laddar.reset();
    fonster.form1->show();
    return app.exec();
}

int Starta(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Matlund"));
    QApplication::setApplicationDisplayName(QStringLiteral("Matlund"));
    QApplication::setApplicationVersion(QStringLiteral(MATLUND_VERSION));
    const QString mapp = Arbetsmapp(QCoreApplication::applicationFilePath(), QDir::currentPath());
    QDir::setCurrent(mapp);
    DialogerQt dialoger;
    return Starta(app, mapp, dialoger);
}
