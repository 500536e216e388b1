#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// Mark boxes over a chart: a small framed text at a value point of a series, kept in place when the
// plot area moves. Each mark belongs to a group whose boxes are shown or hidden together.
class Diagrammarken : public QObject {
    Q_OBJECT
public:
    Diagrammarken(QChart* diagram, QObject* parent = nullptr);

    void rensa(int grupp);
    void lagg(int grupp, QAbstractSeries* serie, QPointF punkt, const QString& text);
    void visaGrupp(int grupp, bool visas);
    bool gruppVisas(int grupp) const;
    QStringList texter(int grupp) const;
    void placera();

private:
    struct Mark {
        int grupp;
        QAbstractSeries* serie;
        QPointF punkt;
        QGraphicsRectItem* ram;
        QGraphicsSimpleTextItem* text;
    };
    QChart* m_diagram;
    QList<Mark> m_marken;
    QList<int> m_dolda;
};
