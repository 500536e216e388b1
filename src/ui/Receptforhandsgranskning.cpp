/*
 * Shows a recipe's print preview: a high-resolution printer gets the recipe page layout and the
 * recipe's name ("Recept" when it has none), and the dialog draws the report each time it asks to
 * paint.
 */
#include "Receptforhandsgranskning.h"

#include "output/Receptrapport.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

void VisaReceptForhandsgranskning(QWidget* foralder, const TReceptutskrift& utskrift, const QString& datum)
{
    QPrinter skrivare(QPrinter::HighResolution);
    rapport::SattReceptsidlayout(skrivare);
    skrivare.setDocName(utskrift.rubrik.isEmpty() ? QStringLiteral("Recept") : utskrift.rubrik);
    QPrintPreviewDialog dialog(&skrivare, foralder);
    dialog.setWindowTitle(QStringLiteral("Förhandsgranskning"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&utskrift, &datum](QPrinter* p) { rapport::RitaReceptrapport(*p, utskrift, datum); });
    if (auto* forhand = dialog.findChild<QPrintPreviewWidget*>()) {
        // Opens at 100 % zoom instead of the preview's own zoom mode.
        forhand->setZoomMode(QPrintPreviewWidget::CustomZoom);
        forhand->setZoomFactor(1.0);
    }
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}
