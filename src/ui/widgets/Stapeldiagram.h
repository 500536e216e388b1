#pragma once

#include "calc/Resultat.h"

#include <QtCharts/QChartView>
#include <array>
#include <initializer_list>

class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class QHorizontalStackedBarSeries;

// ChartStapel: one horizontal stacked bar per shown nutrient, up to 100 series in the colour cycle, a
// fixed 0..200 % axis and a line at 100 %. A series is made when data first needs it and kept; each
// redraw replaces the values.
class Stapeldiagram : public QChartView {
    Q_OBJECT
public:
    explicit Stapeldiagram(QWidget* parent = nullptr);

    // Shows the points forsta .. forsta + antal - 1 of the data, the first at the top; a short last
    // page keeps the bar thickness of a full one.
    void visa(const TStapeldata& data, int forsta, int antal, bool axeltal);
    double axelMax() const;
    // The font of the bars' labels.
    QFont etikettfont() const;
    void sattAxelMax(double max);
    // The value axis from 0 to a round number above max (charts of amounts rather than percents).
    void sattAxelOver(double max);
    // The 100 % line; charts that measure against no requirement go without it.
    void sattNormlinje(bool synlig);
    // Texts drawn after the ends of the shown bars, top first (the bars' value marks).
    void sattMarken(const QStringList& marken);

    // The value of series s at the shown point (0 is the top bar).
    double varde(int serie, int punkt) const;
    // The labels of the shown points, top first.
    QStringList etiketter() const;
    // The labels as the axis lists its categories, bottom first.
    QStringList axelkategorier() const;

    // The shown bars told in words, as a screen reader reads the chart: the column headings and one
    // row per shown point (nutrient, amount, percent of the norm, the segments with their shares).
    const QStringList& tabellrubriker() const { return m_tabellrubriker; }
    const QList<QStringList>& tabellrader() const { return m_tabellrader; }
    // Grows whenever the table changes, so that what was read of it can be read again.
    int tabellversion() const { return m_tabellversion; }
    // The series that hold a segment anywhere in the data, and what each stands for (its number on
    // the segments is the series' number + 1).
    QList<QPair<int, QString>> delar() const;

signals:
    // The chart got a new height: the page size follows it.
    void hojdAndrad();

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fewer value labels where the chart is narrow for its font (large text): every label keeps room.
    void anpassaAxelsteg();

    QHorizontalStackedBarSeries* m_serier;
    std::array<QBarSet*, ANTAL_SERIER> m_set{};
    int m_antalSet = 0; // the sets made so far, m_set[0 .. m_antalSet - 1]
    QBarCategoryAxis* m_kategorier;
    QValueAxis* m_varden;
    bool m_rundaSteg = false; // the range was rounded to the labels' steps (sattAxelOver): again on a new count
    QStringList m_etiketter;
    int m_platser = 0; // categories on the axis: the page size, padded below the last point
    bool m_normlinje = true;
    QStringList m_marken;
    QStringList m_serienamn;
    QList<QPair<int, QString>> m_delar;
    QStringList m_tabellrubriker;
    QList<QStringList> m_tabellrader;
    int m_tabellversion = 0;

    struct Segment {
        int serie;
        int punkt; // the shown point, 0 at the top
        QRectF yta; // in chart coordinates
    };
    // Every drawn segment of the shown bars.
    QList<Segment> segment() const;
    void byggTabell(const TStapeldata& data, int forsta, int slut);
    void ritaNummer(QPainter& painter);
};

// A pie of energy shares (ChartEnergi, ChartEnergiRek and the single-food circle).
class Energicirkel : public QChartView {
    Q_OBJECT
public:
    Energicirkel(const QString& namn, const QString& titel, QWidget* parent = nullptr);
    void visa(const QList<TCirkelbit>& bitar);
    void sattTitel(const QString& titel);
    QList<QPair<QString, double>> bitar() const;
};

QColor TillQColor(const TFarg& farg);

// Contrast as readers of text need it: 4.5:1 for text, 3:1 for bars and other marks.
constexpr double TEXTKONTRAST = 4.5;
constexpr double STAPELKONTRAST = 3.0;
// The background of every other grid row (the palette's alternate base, a light grey).
inline const QColor RADBAKGRUND_ALTERNATIV{0xf7, 0xf7, 0xf7};
// The contrast ratio of two colours, 1 to 21.
double Kontrast(const QColor& a, const QColor& b);
// farg itself when it has the contrast minsta against every background, otherwise farg darkened
// just enough: lime, aqua and silver stay recognisable.
QColor MorkareTills(const QColor& farg, std::initializer_list<QColor> bakgrunder, double minsta);
// A text colour readable on bakgrund (at least 4.5:1).
QColor LasbarFarg(const QColor& farg, const QColor& bakgrund);
// Black or white, whichever stands out more on bakgrund (a number drawn on a bar segment).
QColor TextPa(const QColor& bakgrund);
// A segment's share of the norm as the chart's table says it: "12 %", "< 1 %".
QString Andelstext(double procent);
// The text colour of a meal grid row in colour maltid: 4.5:1 against white and the alternate rows.
QColor MaltidsTextfarg(int maltid);
// The colour of bar series serie: 3:1 against white and the alternate row background.
QColor Stapelfarg(int serie);

// Bars of their own colour each (the colour cycle of the series), one label and value per bar, in
// the order given (the first on top).
TStapeldata EnfargadeStaplar(const QStringList& etiketter, const QVector<double>& varden);
