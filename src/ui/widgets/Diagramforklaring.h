#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class QLabel;
class QListWidget;

// The legend beside the result chart: what the bars' segments stand for (the meal's foods, the day's
// meals, the period's days), each with its colour and the number its segments carry.
class Diagramforklaring : public QWidget {
    Q_OBJECT
public:
    explicit Diagramforklaring(QWidget* parent = nullptr);

    // delar: the series' numbers (from 0) and names; none hides the legend.
    void visa(const QString& rubrik, const QList<QPair<int, QString>>& delar);
    // The lines as shown, top first ("1 Mjölk").
    QStringList rader() const;

private:
    QLabel* m_rubrik;
    QListWidget* m_lista;
};
