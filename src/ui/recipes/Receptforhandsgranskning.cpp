#include "Receptforhandsgranskning.h"

#include "ui/app/DialogerQt.h"

#include "output/Receptrapport.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

void VisaReceptForhandsgranskning(QWidget* foralder, const TReceptutskrift& utskrift, const QString& datum,
                                  const QString& titel)
{
    QPrinter skrivare(QPrinter::HighResolution);
    rapport::SattReceptsidlayout(skrivare);
    skrivare.setDocName(utskrift.rubrik.isEmpty() ? QStringLiteral("Recept") : utskrift.rubrik);
    QPrintPreviewDialog dialog(&skrivare, foralder);
    dialog.setWindowTitle(titel);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&utskrift, &datum](QPrinter* p) { rapport::RitaReceptrapport(*p, utskrift, datum); });
    if (auto* forhand = dialog.findChild<QPrintPreviewWidget*>()) {
        forhand->setZoomMode(QPrintPreviewWidget::CustomZoom);
        forhand->setZoomFactor(1.0);
        // What a screen reader says of the page: the preview and the recipe it shows.
        forhand->setAccessibleName(utskrift.rubrik.isEmpty() ? titel : titel + QStringLiteral(": ") + utskrift.rubrik);
    }
    // Maximised; where no window manager maximises it, at least most of the screen.
    if (const QScreen* skarm = dialog.screen())
        dialog.resize(skarm->availableGeometry().size() * 9 / 10);
    dialog.setWindowState(Qt::WindowMaximized);
    StallOverAllaFonster(dialog);
    dialog.exec();
}
