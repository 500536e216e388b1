/*
 * Draws two kinds of chart view over Qt Charts. Stapeldiagram is a horizontal stacked bar chart
 * whose bar sets and axes are built once in the constructor; visa then replaces their values and
 * labels on each redraw. It keeps the shown labels in m_etiketter so that unchanged data leaves
 * the axis alone. drawForeground adds a line at 100 on the value axis after each paint, and the
 * line follows any range set through sattAxelMax. Energicirkel is a pie whose slices visa rebuilds
 * from scratch; each slice label carries the name and a rounded share, which bitar strips off
 * again.
 */
#include "Stapeldiagram.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>
#include <QPainter>

QColor TillQColor(const TFarg& farg)
{
    return QColor(farg.r, farg.g, farg.b);
}

Stapeldiagram::Stapeldiagram(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("ChartStapel"));
    setRenderHint(QPainter::Antialiasing, false);
    auto* diagram = new QChart;
    diagram->legend()->hide();
    diagram->setAnimationOptions(QChart::NoAnimation);
    diagram->setMargins(QMargins(4, 4, 12, 4));
    QFont titelFont = diagram->titleFont();
    titelFont.setPointSizeF(titelFont.pointSizeF() * 0.95);
    titelFont.setBold(true);
    diagram->setTitleFont(titelFont);

    // The series and both axes are created with the chart as parent.
    m_serier = new QHorizontalStackedBarSeries(diagram);
    m_serier->setBarWidth(0.75);
    // One bar set per series index, named from 1 and coloured by SerieFarg(i) with a darker
    // border. Every set is appended here, so later redraws only change values and never add or
    // remove sets.
    for (int i = 0; i < ANTAL_SERIER; ++i) {
        m_set[i] = new QBarSet(QString::number(i + 1));
        const QColor farg = TillQColor(SerieFarg(i));
        m_set[i]->setColor(farg);
        m_set[i]->setBorderColor(farg.darker(115));
        m_serier->append(m_set[i]);
    }
    diagram->addSeries(m_serier);

    m_kategorier = new QBarCategoryAxis(diagram);
    // Reversed so that the first category of a page is drawn at the top of the chart.
    m_kategorier->setReverse(true);
    m_kategorier->setGridLineVisible(false);
    QFont etikettFont(QStringLiteral("Monospace"));
    etikettFont.setStyleHint(QFont::TypeWriter);
    etikettFont.setPointSizeF(font().pointSizeF() * 0.9);
    m_kategorier->setLabelsFont(etikettFont);
    m_kategorier->setTruncateLabels(false); // the labels carry the figures: never cut them
    m_varden = new QValueAxis(diagram);
    // A range of 0..200 with 9 ticks puts a tick every 25 units, and 100 falls on the fifth tick.
    m_varden->setRange(0, 200);
    m_varden->setTickCount(9);
    m_varden->setLabelFormat(QStringLiteral("%.0f"));
    diagram->addAxis(m_kategorier, Qt::AlignLeft);
    diagram->addAxis(m_varden, Qt::AlignBottom);
    m_serier->attachAxis(m_kategorier);
    m_serier->attachAxis(m_varden);
    setChart(diagram);
}

void Stapeldiagram::visa(const TStapeldata& data, int forsta, int antal, bool axeltal)
{
    chart()->setTitle(data.rubrik);
    // The page is clamped to the labels present. With forsta 10, antal 8 and 15 labels, slut is 15
    // and five bars are shown; forsta equal to the label count gives none.
    const int slut = std::min<int>(forsta + antal, int(data.etiketter.size()));
    QStringList etiketter;
    for (int i = forsta; i < slut; ++i) {
        QString e = data.etiketter.at(i);
        // A repeated label gets one more invisible character than the copy before it, so a third
        // "Fe" ends in two and every category stays distinct.
        while (etiketter.contains(e))
            e += QChar(0x200B); // the category axis needs distinct labels
        etiketter.append(e);
    }
    for (int s = 0; s < ANTAL_SERIER; ++s) {
        QList<qreal> varden;
        varden.reserve(slut - forsta);
        for (int i = forsta; i < slut; ++i)
            varden.append(s < int(data.serier.size()) ? data.serier[s][i] : 0.0);
        // A set is refilled only when its count or some value differs from the new page, so a
        // redraw with the same data changes nothing in it.
        if (m_set[s]->count() == varden.size()) {
            bool lika = true;
            for (int i = 0; i < varden.size() && lika; ++i)
                lika = m_set[s]->at(i) == varden.at(i);
            if (lika)
                continue;
        }
        m_set[s]->remove(0, m_set[s]->count());
        m_set[s]->append(varden);
    }
    // The comparison uses the labels before the spaces are replaced, which is what m_etiketter
    // keeps and etiketter() returns.
    if (etiketter != m_etiketter) {
        m_etiketter = etiketter;
        // The axis draws its labels as rich text, which would fold the blanks that align the figures.
        QStringList visade;
        for (const QString& e : etiketter)
            visade.append(QString(e).replace(u' ', QChar(0x00A0)));
        m_kategorier->setCategories(visade);
    }
    m_varden->setLabelsVisible(axeltal);
}

QStringList Stapeldiagram::etiketter() const
{
    return m_etiketter;
}

double Stapeldiagram::axelMax() const
{
    return m_varden->max();
}

void Stapeldiagram::sattAxelMax(double max)
{
    m_varden->setRange(0, max);
    viewport()->update();
}

void Stapeldiagram::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    // The 100 % line, drawn after every drawing of the chart.
    const QRectF yta = chart()->plotArea();
    // Maps 100 onto the plot area in proportion to the axis maximum. With max 200 and a plot width
    // of 400 pixels, the line is 200 pixels from the left edge; with max 100 it lies on the right
    // edge.
    const double x = yta.left() + yta.width() * 100.0 / m_varden->max();
    painter->save();
    painter->setPen(QPen(QColor(40, 40, 40), 2));
    painter->drawLine(QPointF(x, yta.top()), QPointF(x, yta.bottom()));
    painter->restore();
}

Energicirkel::Energicirkel(const QString& namn, const QString& titel, QWidget* parent) : QChartView(parent)
{
    setObjectName(namn);
    setRenderHint(QPainter::Antialiasing);
    auto* diagram = new QChart;
    diagram->setTitle(titel);
    diagram->setAnimationOptions(QChart::NoAnimation);
    diagram->legend()->setAlignment(Qt::AlignBottom);
    diagram->setMargins(QMargins(2, 2, 2, 2));
    auto* serie = new QPieSeries(diagram);
    serie->setPieSize(0.62);
    diagram->addSeries(serie);
    setChart(diagram);
    setMinimumSize(220, 200);
}

void Energicirkel::visa(const QList<TCirkelbit>& bitar)
{
    // The pie is the chart's only series, added in the constructor.
    auto* serie = static_cast<QPieSeries*>(chart()->series().first());
    serie->clear();
    double summa = 0;
    for (const TCirkelbit& b : bitar)
        summa += b.varde;
    for (const TCirkelbit& b : bitar) {
        QPieSlice* bit = serie->append(b.namn, b.varde);
        bit->setColor(TillQColor(b.farg));
        // Each share is its value over the sum of all pieces, rounded: pieces of 30, 50 and 20
        // read 30 %, 50 % and 20 %. When the sum is not positive, every piece reads 0 %.
        bit->setLabel(QStringLiteral("%1 %2%").arg(b.namn).arg(summa > 0 ? std::lround(b.varde * 100 / summa) : 0));
        bit->setLabelVisible(true);
    }
}

void Energicirkel::sattTitel(const QString& titel)
{
    chart()->setTitle(titel);
}

QList<QPair<QString, double>> Energicirkel::bitar() const
{
    QList<QPair<QString, double>> ut;
    for (QPieSlice* bit : static_cast<QPieSeries*>(chart()->series().first())->slices())
        ut.append({bit->label().section(u' ', 0, -2), bit->value()});
    return ut;
}
