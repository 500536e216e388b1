/*
 * Draws three coloured BMI fields with their names and four boundary numbers beneath them, and
 * places a marker widget above the fields. Every position is a BMI value mapped through x(), which
 * multiplies by a common factor from skala(). That factor grows when a field's name, measured in
 * the current font, would not fit its field. The names live in child QObjects' "text" properties,
 * so paintEvent, etiketter() and skala() all read the same strings. Font changes, resizes and
 * edits to those properties recompute the geometry and move the marker.
 */
#include "BmiSkala.h"

#include "norms/Personnorm.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double PIXLAR_PER_BMI = 18;
constexpr int MARKOR_BREDD = 90;

// One coloured field: its BMI range, colour, the object name of its label object and the initial
// label text.
struct Falt {
    double fran, till;
    QColor farg;
    const char* namn;
    const char* text; // Swedish; a language switch sets the object's "text"
};
const Falt FALT[] = {{18.5, 25, QColor(0, 255, 0), "EditNormal", "Normalvikt"},
                     {25, 30, QColor(255, 255, 0), "EditOvervikt", "Övervikt"},
                     {30, 35, QColor(255, 0, 0), "EditObesitas", "Fetma"}};
// The four boundary values printed under the fields; paintEvent indexes these in step with the
// last four entries of etiketter().
const double GRANSER[] = {18.5, 25.0, 30.0, 35.0};

} // namespace

BmiSkala::BmiSkala(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BmiSkala"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The names of the three fields, as objects whose text a language switch can change.
    for (const Falt& f : FALT) {
        auto* falt = new QObject(this);
        falt->setObjectName(QLatin1String(f.namn));
        falt->setProperty("text", QString::fromUtf8(f.text));
        // The filter is installed after the initial setProperty, so only later text changes reach
        // eventFilter.
        falt->installEventFilter(this);
    }
}

double BmiSkala::skala() const
{
    // Each field at least as wide as its name with a little air, never narrower than 18 px per unit.
    double skala = 1.0;
    for (const Falt& f : FALT) {
        const QObject* text = findChild<QObject*>(QLatin1String(f.namn), Qt::FindDirectChildrenOnly);
        // A missing label object counts as an empty string, so it needs only the 8 px of air.
        const int bredd = fontMetrics().horizontalAdvance(text ? text->property("text").toString() : QString()) + 8;
        skala = std::max(skala, bredd / ((f.till - f.fran) * PIXLAR_PER_BMI));
    }
    return skala;
}

int BmiSkala::x(double bmi) const
{
    // The left offset is scaled too, so the whole scale stretches from x = 0 rather than only the
    // fields widening.
    return int(std::lround((BMI_SKALA_VANSTER + (bmi - 18.5) * PIXLAR_PER_BMI) * skala()));
}

int BmiSkala::faltY() const
{
    return std::max(30, fontMetrics().height() + 12); // under the marker
}

int BmiSkala::faltHojd() const
{
    return std::max(18, fontMetrics().height() + 2);
}

QSize BmiSkala::sizeHint() const
{
    // Wide enough for the label "35" plus a margin past the last boundary, and never narrower than
    // 620 px.
    const int bredd = std::max(620, x(35) + fontMetrics().horizontalAdvance(QStringLiteral("35")) + 8);
    const int hojd = std::max(64, faltY() + faltHojd() + fontMetrics().height() + 4);
    return {bredd, hojd};
}

QList<BmiSkala::Etikett> BmiSkala::etiketter() const
{
    QList<Etikett> ut;
    const QFontMetrics fm = fontMetrics();
    const int y = faltY(), hojd = faltHojd();
    for (const Falt& f : FALT) {
        // Field edges come from rounded x() values on both sides, so neighbouring fields share an
        // edge without a gap.
        const QRect falt(x(f.fran), y, x(f.till) - x(f.fran), hojd);
        const QObject* text = findChild<QObject*>(QLatin1String(f.namn), Qt::FindDirectChildrenOnly);
        const QRect yta = fm.boundingRect(falt, Qt::AlignCenter, text ? text->property("text").toString() : QString());
        ut.append({yta, falt});
    }
    for (double bmi : GRANSER) {
        // 'g' with 3 digits prints 18.5, 25, 30 and 35 without trailing zeros.
        const QString text = QString::number(bmi, 'g', 3);
        const int bredd = fm.horizontalAdvance(text);
        // Each number is centred under its boundary, one pixel below the fields; the empty falt
        // marks it as a number.
        ut.append({QRect(x(bmi) - bredd / 2, y + hojd + 1, bredd, fm.height()), QRect()});
    }
    return ut;
}

void BmiSkala::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QList<Etikett> texter = etiketter();
    // The counts 3 and 4 match FALT and GRANSER; entries 0 to 2 of etiketter() are the fields and
    // 3 to 6 are the numbers.
    for (int i = 0; i < 3; ++i) {
        const QRect& r = texter.at(i).falt;
        p.fillRect(r, FALT[i].farg);
        p.setPen(Qt::black);
        // Shrinking by one pixel keeps the outline inside the filled rectangle.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QObject* text = findChild<QObject*>(QLatin1String(FALT[i].namn), Qt::FindDirectChildrenOnly);
        p.drawText(r, Qt::AlignCenter, text ? text->property("text").toString() : QString());
    }
    for (int i = 0; i < 4; ++i)
        p.drawText(texter.at(3 + i).yta, Qt::AlignCenter, QString::number(GRANSER[i], 'g', 3));
}

void BmiSkala::sattMarkor(QWidget* markor, int vanster)
{
    m_markor = markor;
    m_vanster = vanster;
    placeraMarkor();
}

void BmiSkala::placeraMarkor()
{
    if (!m_markor)
        return;
    // The marker keeps at least its own preferred width, even when 90 px scaled would be narrower.
    const int bredd = std::max(int(MARKOR_BREDD * skala()), m_markor->sizeHint().width());
    // The stored left edge is given in unscaled pixels, so it is scaled here like the fields below
    // it.
    m_markor->setGeometry(int(std::lround(m_vanster * skala())), 2, bredd, std::max(24, fontMetrics().height() + 6));
}

void BmiSkala::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // sizeHint depends on the font, so the layout has to ask again.
        updateGeometry();
        placeraMarkor();
    }
    QWidget::changeEvent(event);
}

void BmiSkala::resizeEvent(QResizeEvent* event)
{
    placeraMarkor();
    QWidget::resizeEvent(event);
}

bool BmiSkala::eventFilter(QObject* objekt, QEvent* event)
{
    // A field's name changed with the language: the scale may need to widen.
    if (event->type() == QEvent::DynamicPropertyChange) {
        updateGeometry();
        placeraMarkor();
        update();
    }
    return QWidget::eventFilter(objekt, event);
}
