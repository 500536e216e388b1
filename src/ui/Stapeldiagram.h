#pragma once

#include "calc/Resultat.h"

#include <QtCharts/QChartView>
#include <array>

class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class QHorizontalStackedBarSeries;

// ChartStapel: one horizontal stacked bar per shown nutrient, 100 series in the colour cycle, a fixed
// 0..200 % axis and a line at 100 %. The series are made once; each redraw replaces their values.
class Stapeldiagram : public QChartView {
    Q_OBJECT
public:
    explicit Stapeldiagram(QWidget* parent = nullptr);

    // Shows the points forsta .. forsta + antal - 1 of the data.
    void visa(const TStapeldata& data, int forsta, int antal, bool axeltal);
    double axelMax() const;
    void sattAxelMax(double max);

    QBarSet* serie(int index) const { return m_set[index]; }
    QStringList etiketter() const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QHorizontalStackedBarSeries* m_serier;
    std::array<QBarSet*, ANTAL_SERIER> m_set{};
    QBarCategoryAxis* m_kategorier;
    QValueAxis* m_varden;
    QStringList m_etiketter;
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
