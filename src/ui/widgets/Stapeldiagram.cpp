#include "Stapeldiagram.h"
#include "Diagramtillganglighet.h"
#include "Vardeaxel.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QPieLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>
#include <QFontMetricsF>
#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

QColor TillQColor(const TFarg& farg)
{
    return QColor(farg.r, farg.g, farg.b);
}

namespace {

// Relative luminance of a colour (sRGB), as contrast ratios are defined on it.
double luminans(const QColor& c)
{
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

} // namespace

double Kontrast(const QColor& a, const QColor& b)
{
    const double la = luminans(a), lb = luminans(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MorkareTills(const QColor& farg, std::initializer_list<QColor> bakgrunder, double minsta)
{
    auto racker = [&](const QColor& c) {
        for (const QColor& b : bakgrunder)
            if (Kontrast(c, b) < minsta)
                return false;
        return true;
    };
    QColor c = farg;
    for (int steg = 0; steg < 80 && !racker(c); ++steg)
        c = QColor::fromRgbF(c.redF() * 0.95f, c.greenF() * 0.95f, c.blueF() * 0.95f);
    return c;
}

QColor LasbarFarg(const QColor& farg, const QColor& bakgrund)
{
    return MorkareTills(farg, {bakgrund}, TEXTKONTRAST);
}

QColor TextPa(const QColor& bakgrund)
{
    return Kontrast(Qt::black, bakgrund) >= Kontrast(Qt::white, bakgrund) ? QColor(Qt::black) : QColor(Qt::white);
}

QString Andelstext(double procent)
{
    return procent < 0.5 ? QStringLiteral("< 1 %") : QString::number(procent, 'f', 0) + QStringLiteral(" %");
}

QColor MaltidsTextfarg(int maltid)
{
    return MorkareTills(TillQColor(MaltidsFarg(maltid)), {QColor(Qt::white), RADBAKGRUND_ALTERNATIV}, TEXTKONTRAST);
}

QColor Stapelfarg(int serie)
{
    return MorkareTills(TillQColor(SerieFarg(serie)), {QColor(Qt::white), RADBAKGRUND_ALTERNATIV}, STAPELKONTRAST);
}

// The view is made with its chart: a view made without one makes a default chart of its own, which
// setChart() only lets go of and never frees.
Stapeldiagram::Stapeldiagram(QWidget* parent) : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("ChartStapel"));
    InstalleraDiagramtillganglighet();
    setRenderHint(QPainter::Antialiasing, false);
    QChart* diagram = chart();
    diagram->legend()->hide();
    diagram->setAnimationOptions(QChart::NoAnimation);
    diagram->setMargins(QMargins(4, 4, 12, 4));
    QFont titelFont = diagram->titleFont();
    titelFont.setPointSizeF(titelFont.pointSizeF() * 0.95);
    titelFont.setBold(true);
    diagram->setTitleFont(titelFont);

    m_serier = new QHorizontalStackedBarSeries(diagram);
    m_serier->setBarWidth(0.75);
    diagram->addSeries(m_serier);

    m_kategorier = new QBarCategoryAxis(diagram);
    m_kategorier->setGridLineVisible(false);
    QFont etikettFont(QStringLiteral("Monospace"));
    etikettFont.setStyleHint(QFont::TypeWriter);
    etikettFont.setPointSizeF(font().pointSizeF() * 0.9);
    m_kategorier->setLabelsFont(etikettFont);
    m_kategorier->setTruncateLabels(false); // the labels carry the figures: never cut them
    m_varden = new QValueAxis(diagram);
    m_varden->setRange(0, 200);
    m_varden->setTickCount(9);
    m_varden->setLabelFormat(QStringLiteral("%.0f"));
    diagram->addAxis(m_kategorier, Qt::AlignLeft);
    diagram->addAxis(m_varden, Qt::AlignBottom);
    m_serier->attachAxis(m_kategorier);
    m_serier->attachAxis(m_varden);
}

void Stapeldiagram::visa(const TStapeldata& data, int forsta, int antal, bool axeltal)
{
    chart()->setTitle(data.rubrik);
    const int slut = std::min<int>(forsta + antal, int(data.etiketter.size()));
    const int visade = std::max(0, slut - forsta);
    // A horizontal bar series draws its first category at the bottom, and the axis' reverse flag does
    // not turn it: the categories go in bottom-up order, padded so that the first point is on top.
    const int platser = std::max(visade, antal);
    auto punktPa = [&](int plats) { return forsta + (platser - 1 - plats); }; // -1 .. : padding below
    QStringList etiketter;
    for (int i = forsta; i < slut; ++i)
        etiketter.append(data.etiketter.at(i));
    // Bar sets are made as the data first needs them: each costs a legend marker and a graphics item
    // per bar, and most charts use a handful of the hundred colours.
    const int serier = std::min<int>(ANTAL_SERIER, int(data.serier.size()));
    while (m_antalSet < serier) {
        const int i = m_antalSet++;
        m_set[i] = new QBarSet(QString::number(i + 1));
        // Each segment stands out from the white ground, and a white edge parts neighbouring segments
        // whose colours lie close (red and green, blue and green).
        m_set[i]->setColor(Stapelfarg(i));
        m_set[i]->setBorderColor(Qt::white);
        m_serier->append(m_set[i]);
    }
    for (int s = 0; s < m_antalSet; ++s) {
        QList<qreal> varden;
        varden.reserve(platser);
        for (int plats = 0; plats < platser; ++plats) {
            const int i = punktPa(plats);
            const double v = i < slut && s < int(data.serier.size()) ? data.serier[s][i] : 0.0;
            varden.append(std::isfinite(v) ? v : 0.0); // a bar set refuses to draw infinity or NaN
        }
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
    if (etiketter != m_etiketter || platser != m_platser) {
        m_etiketter = etiketter;
        m_platser = platser;
        // The axis draws its labels as rich text, which would fold the blanks that align the figures;
        // it also needs distinct labels, so equal ones (and the empty padding) differ by invisible marks.
        QStringList kategorier;
        for (int plats = 0; plats < platser; ++plats) {
            const int i = punktPa(plats);
            QString e = i < slut ? QString(data.etiketter.at(i)).replace(u' ', QChar(0x00A0)) : QString();
            while (e.isEmpty() || kategorier.contains(e))
                e += QChar(0x200B);
            kategorier.append(e);
        }
        m_kategorier->setCategories(kategorier);
    }
    m_varden->setLabelsVisible(axeltal);
    // What a screen reader says for the chart: its title, then each shown bar's label (the nutrient
    // and its amount) and the length of its bar (percent of the norm where the chart measures against one).
    QStringList text{data.rubrik};
    for (int i = forsta; i < slut; ++i) {
        double summa = 0;
        for (const auto& serie : data.serier)
            if (i < int(serie.size()) && std::isfinite(serie[i]))
                summa += serie[i];
        text.append(data.etiketter.at(i).simplified() + QStringLiteral(": ") + QString::number(qRound(summa)) +
                    (m_normlinje ? QStringLiteral(" %") : QString()));
    }
    setAccessibleDescription(text.join(QStringLiteral("\n")));
    m_serienamn = data.serienamn;
    QList<QPair<int, QString>> delar;
    for (int s = 0; s < int(data.serier.size()) && s < int(data.serienamn.size()); ++s)
        if (std::any_of(data.serier[s].begin(), data.serier[s].end(), [](float v) { return v > 0; }))
            delar.append({s, data.serienamn.at(s)});
    m_delar = delar;
    byggTabell(data, forsta, slut);
}

QList<QPair<int, QString>> Stapeldiagram::delar() const
{
    return m_delar;
}

void Stapeldiagram::byggTabell(const TStapeldata& data, int forsta, int slut)
{
    QList<QStringList> rader;
    for (int i = forsta; i < slut; ++i) {
        double summa = 0;
        QStringList delar;
        for (int s = 0; s < int(data.serier.size()); ++s) {
            const double v = i < int(data.serier[s].size()) ? data.serier[s][i] : 0.0;
            if (!std::isfinite(v) || v <= 0)
                continue;
            summa += v;
            if (s < int(data.serienamn.size()))
                delar.append(data.serienamn.at(s) + u' ' + Andelstext(v));
        }
        if (i < int(data.namn.size()))
            rader.append({data.namn.at(i), data.mangder.value(i), data.procent.value(i), delar.join(QStringLiteral(", "))});
        else // a chart that names its bars by their labels only: the label and the bar's length
            rader.append({data.etiketter.at(i).simplified(), QString::number(qRound(summa)), QString(), QString()});
    }
    QStringList rubriker = data.kolumnrubriker;
    while (rubriker.size() < 4)
        rubriker.append(QString());
    if (rader == m_tabellrader && rubriker == m_tabellrubriker)
        return;
    m_tabellrader = rader;
    m_tabellrubriker = rubriker;
    ++m_tabellversion;
    // A screen reader reads the table afresh.
    QAccessibleTableModelChangeEvent andring(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&andring);
}

QList<Stapeldiagram::Segment> Stapeldiagram::segment() const
{
    QList<Segment> ut;
    const int visade = std::min<int>(m_etiketter.size(), m_platser);
    for (int punkt = 0; punkt < visade; ++punkt) {
        const int plats = m_platser - 1 - punkt;
        // The bar's thickness is its share of the category's height.
        const double y0 = chart()->mapToPosition(QPointF(0, plats - 0.375), m_serier).y();
        const double y1 = chart()->mapToPosition(QPointF(0, plats + 0.375), m_serier).y();
        double start = 0;
        for (int serie = 0; serie < m_antalSet; ++serie) {
            const double v = varde(serie, punkt);
            if (v <= 0)
                continue;
            const double x0 = chart()->mapToPosition(QPointF(start, plats), m_serier).x();
            start += v;
            const double x1 = chart()->mapToPosition(QPointF(start, plats), m_serier).x();
            ut.append({serie, punkt, QRectF(QPointF(x0, std::min(y0, y1)), QPointF(x1, std::max(y0, y1)))});
        }
    }
    return ut;
}

void Stapeldiagram::ritaNummer(QPainter& painter)
{
    // Each segment wide enough carries the number of what it stands for (the grid's row, the meal,
    // the day), which the legend beside the chart names: the link does not rest on colour alone.
    painter.save();
    QFont f = painter.font();
    f.setBold(true);
    painter.setFont(f);
    const QFontMetricsF fm(f);
    const QRectF yta = chart()->plotArea();
    for (const Segment& s : segment()) {
        const QString nummer = QString::number(s.serie + 1);
        const QRectF ruta = s.yta.intersected(yta);
        if (ruta.width() < fm.horizontalAdvance(nummer) + 4 || ruta.height() < fm.ascent())
            continue;
        painter.setPen(TextPa(Stapelfarg(s.serie)));
        painter.drawText(ruta, Qt::AlignCenter, nummer);
    }
    painter.restore();
}

bool Stapeldiagram::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !m_serienamn.isEmpty()) {
        auto* hjalp = static_cast<QHelpEvent*>(event);
        const QPointF punkt = mapToScene(hjalp->pos());
        for (const Segment& s : segment()) {
            if (!s.yta.contains(punkt) || s.serie >= m_serienamn.size())
                continue;
            const QString nummer = QString::number(s.serie + 1);
            const QString naring = s.punkt < m_tabellrader.size() ? m_tabellrader.at(s.punkt).value(0) : QString();
            QToolTip::showText(hjalp->globalPos(), nummer + QStringLiteral(" ") + m_serienamn.at(s.serie) +
                                                       QStringLiteral(" \u2013 ") + naring + QStringLiteral(": ") +
                                                       Andelstext(varde(s.serie, s.punkt)),
                               this);
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QChartView::viewportEvent(event);
}

QStringList Stapeldiagram::etiketter() const
{
    return m_etiketter;
}

QStringList Stapeldiagram::axelkategorier() const
{
    return m_kategorier->categories();
}

double Stapeldiagram::varde(int serie, int punkt) const
{
    const int plats = m_platser - 1 - punkt;
    if (serie < 0 || serie >= m_antalSet)
        return 0.0;
    QBarSet* set = m_set[serie];
    return plats >= 0 && plats < set->count() ? set->at(plats) : 0.0;
}

void Stapeldiagram::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    anpassaAxelsteg();
    if (event->size().height() != event->oldSize().height())
        emit hojdAndrad();
}

QFont Stapeldiagram::etikettfont() const
{
    return m_kategorier->labelsFont();
}

double Stapeldiagram::axelMax() const
{
    return m_varden->max();
}

void Stapeldiagram::anpassaAxelsteg()
{
    // 9 labels step the axis by an eighth (0, 25, 50 … 200); 5 and 3 by a quarter and a half, so the
    // labels stay round numbers.
    const double bredd = width() * 0.6; // about the plot's share beside the bar labels
    const double etikett = QFontMetricsF(m_varden->labelsFont()).horizontalAdvance(QStringLiteral("0000"));
    int antal = 9;
    while (antal > 3 && bredd / (antal - 1) < etikett * 1.5)
        antal = (antal + 1) / 2;
    if (m_varden->tickCount() == antal)
        return;
    m_varden->setTickCount(antal);
    if (m_rundaSteg)
        SattAxelTill(*m_varden, m_varden->max());
}

void Stapeldiagram::sattAxelMax(double max)
{
    m_rundaSteg = false;
    m_varden->setRange(0, max);
    viewport()->update();
}

void Stapeldiagram::sattAxelOver(double max)
{
    m_rundaSteg = true;
    SattAxelTill(*m_varden, max * 1.08);
    viewport()->update();
}

void Stapeldiagram::sattNormlinje(bool synlig)
{
    m_normlinje = synlig;
    viewport()->update();
}

void Stapeldiagram::sattMarken(const QStringList& marken)
{
    m_marken = marken;
    viewport()->update();
}

void Stapeldiagram::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF yta = chart()->plotArea();
    if (!m_serienamn.isEmpty())
        ritaNummer(*painter);
    if (!m_marken.isEmpty()) {
        // Each mark just after the end of its bar, inside the plot area.
        painter->save();
        painter->setPen(palette().color(QPalette::Text));
        const QFontMetrics fm(painter->font());
        for (int punkt = 0; punkt < m_marken.size() && punkt < m_platser; ++punkt) {
            double summa = 0;
            for (int serie = 0; serie < m_antalSet; ++serie)
                summa += varde(serie, punkt);
            const int plats = m_platser - 1 - punkt;
            const QPointF slut = chart()->mapToPosition(QPointF(summa, plats), m_serier);
            const QString& text = m_marken.at(punkt);
            const double x = std::min(slut.x() + 4, yta.right() - fm.horizontalAdvance(text) - 2);
            painter->drawText(QPointF(x, slut.y() + fm.ascent() / 2.0 - 1), text);
        }
        painter->restore();
    }
    if (!m_normlinje)
        return;
    // The 100 % line, drawn after every drawing of the chart.
    const double x = yta.left() + yta.width() * 100.0 / m_varden->max();
    painter->save();
    painter->setPen(QPen(QColor(40, 40, 40), 2));
    painter->drawLine(QPointF(x, yta.top()), QPointF(x, yta.bottom()));
    painter->restore();
}

namespace {
constexpr double MINSTA_ETIKETTANDEL = 6.0; // percent of the pie
constexpr const char* BITNAMN = "matlundBitnamn"; // a slice's name, without its share
} // namespace

Energicirkel::Energicirkel(const QString& namn, const QString& titel, QWidget* parent) : QChartView(new QChart, parent)
{
    setObjectName(namn);
    setRenderHint(QPainter::Antialiasing);
    QChart* diagram = chart();
    diagram->setTitle(titel);
    diagram->setAnimationOptions(QChart::NoAnimation);
    diagram->legend()->setAlignment(Qt::AlignBottom);
    diagram->setMargins(QMargins(2, 2, 2, 2));
    auto* serie = new QPieSeries(diagram);
    serie->setPieSize(0.62);
    diagram->addSeries(serie);
    setMinimumSize(220, 200);
}

void Energicirkel::visa(const QList<TCirkelbit>& bitar)
{
    auto* serie = static_cast<QPieSeries*>(chart()->series().first());
    serie->clear();
    // The series refuses a slice of infinity or NaN (append gives no slice), and negative shares make
    // no pie: such values are not drawn, and a sum that is not finite draws no pie at all.
    auto ritbar = [](double v) { return std::isfinite(v) && v >= 0; };
    double summa = 0;
    for (const TCirkelbit& b : bitar)
        summa += ritbar(b.varde) ? b.varde : 0.0;
    if (!std::isfinite(summa))
        return;
    for (const TCirkelbit& b : bitar) {
        if (!ritbar(b.varde))
            continue;
        QPieSlice* bit = serie->append(b.namn, b.varde);
        if (!bit)
            continue;
        bit->setColor(TillQColor(b.farg));
        bit->setProperty(BITNAMN, b.namn);
        const double andel = summa > 0 ? b.varde * 100 / summa : 0;
        // The share stands inside its slice, where no edge of a small window can cut it; thin slices
        // leave it out. The legend below the pie names every slice with its share.
        bit->setLabel(QStringLiteral("%1%").arg(std::lround(andel)));
        bit->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        bit->setLabelColor(bit->color().lightnessF() > 0.55 ? Qt::black : Qt::white);
        bit->setLabelVisible(andel >= MINSTA_ETIKETTANDEL);
    }
    const QList<QLegendMarker*> markorer = chart()->legend()->markers(serie);
    for (QLegendMarker* m : markorer)
        if (auto* pm = qobject_cast<QPieLegendMarker*>(m))
            pm->setLabel(pm->slice()->property(BITNAMN).toString() + u' ' + pm->slice()->label());
}

void Energicirkel::sattTitel(const QString& titel)
{
    chart()->setTitle(titel);
}

QList<QPair<QString, double>> Energicirkel::bitar() const
{
    QList<QPair<QString, double>> ut;
    for (QPieSlice* bit : static_cast<QPieSeries*>(chart()->series().first())->slices())
        ut.append({bit->property(BITNAMN).toString(), bit->value()});
    return ut;
}

TStapeldata EnfargadeStaplar(const QStringList& etiketter, const QVector<double>& varden)
{
    TStapeldata data;
    data.etiketter = etiketter;
    const int n = int(std::min<qsizetype>(etiketter.size(), varden.size()));
    const int serier = std::min(n, ANTAL_SERIER);
    data.serier.assign(size_t(serier), std::vector<float>(size_t(n), 0.0f));
    for (int i = 0; i < n; ++i)
        data.serier[size_t(i % ANTAL_SERIER)][size_t(i)] = float(varden.at(i));
    return data;
}
