/*
 * Draws a BMI scale of three coloured bands for normal weight, overweight and obesity, with the
 * bounds 18.5, 25, 30 and 35 written centred below the bands.
 */
#include "BmiSkala.h"

#include "norms/Personnorm.h"

#include <QPainter>

BmiSkala::BmiSkala(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BmiSkala"));
    setMinimumSize(sizeHint());
}

void BmiSkala::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int y = 30, hojd = 18;
    // Linear, 18 pixels per BMI unit from BMI_SKALA_VANSTER at 18.5: BMI 25 lies 117 px to its
    // right, BMI 35 at 297 px.
    auto x = [](double bmi) { return int(BMI_SKALA_VANSTER + (bmi - 18.5) * 18); };
    struct Falt {
        double fran, till;
        QColor farg;
        const char* text;
    };
    const Falt falt[] = {{18.5, 25, QColor(0, 255, 0), "Normalvikt"},
                         {25, 30, QColor(255, 255, 0), "Övervikt"},
                         {30, 35, QColor(255, 0, 0), "Fetma"}};
    for (const Falt& f : falt) {
        const QRect r(x(f.fran), y, x(f.till) - x(f.fran), hojd);
        p.fillRect(r, f.farg);
        p.setPen(Qt::black);
        // The frame is drawn one pixel smaller so its right and bottom edges fall inside the
        // filled band.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(f.text));
    }
    for (double bmi : {18.5, 25.0, 30.0, 35.0}) {
        // Three significant digits in 'g' form print 18.5 and 25 without trailing zeros.
        const QString text = QString::number(bmi, 'g', 3);
        const int bredd = fontMetrics().horizontalAdvance(text);
        p.drawText(x(bmi) - bredd / 2, y + hojd + fontMetrics().ascent() + 1, text);
    }
}
