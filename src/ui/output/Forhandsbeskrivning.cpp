#include "Forhandsbeskrivning.h"

#include "output/Rapport.h"

#include <QPrintPreviewWidget>

void BeskrivForhandsgranskning(QPrintPreviewWidget& forhand, const TUtskrift& utskrift, const Spraktexter& sprak)
{
    // The layout is the one the preview draws: the same pages, in the same order.
    auto layout = std::make_shared<rapport::TLayout>(rapport::DelaUppSidor(utskrift));
    const QString titel = sprak.Forhandsgranskning;
    const QString sidaAv = sprak.SidaAv;
    auto beskriv = [&forhand, &utskrift, layout, titel, sidaAv] {
        const int antal = int(layout->sidor.size());
        const int sida = std::clamp(forhand.currentPage(), 1, std::max(1, antal));
        const QString grupp = antal > 0 ? layout->sidor[sida - 1].grupp.trimmed() : QString();
        forhand.setAccessibleName(titel + QStringLiteral(", ") + sidaAv.arg(sida).arg(std::max(1, antal)) +
                                  (grupp.isEmpty() ? QString() : QStringLiteral(": ") + grupp));
        forhand.setAccessibleDescription(rapport::Sidtext(utskrift, *layout, sida - 1));
    };
    beskriv();
    QObject::connect(&forhand, &QPrintPreviewWidget::previewChanged, &forhand, beskriv);
}
