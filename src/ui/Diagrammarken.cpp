/*
 * Keeps framed text marks at data points of a chart. lagg makes a rectangle item parented to the
 * chart with the text as its child, and placera moves every mark to its point whenever the plot
 * area changes. Visibility is kept per group in m_dolda, so a mark added to a hidden group starts
 * hidden.
 */
#include "Diagrammarken.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <algorithm>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>

Diagrammarken::Diagrammarken(QChart* diagram, QObject* parent) : QObject(parent), m_diagram(diagram)
{
    connect(m_diagram, &QChart::plotAreaChanged, this, &Diagrammarken::placera);
}

void Diagrammarken::rensa(int grupp)
{
    // Runs backwards so removeAt does not shift entries still to be visited.
    for (qsizetype i = m_marken.size() - 1; i >= 0; --i) {
        if (m_marken[i].grupp != grupp)
            continue;
        delete m_marken[i].ram; // the text is its child
        m_marken.removeAt(i);
    }
}

void Diagrammarken::lagg(int grupp, QAbstractSeries* serie, QPointF punkt, const QString& text)
{
    auto* ram = new QGraphicsRectItem(m_diagram);
    ram->setBrush(QColor(255, 255, 225));
    // Width 0 gives a cosmetic one-pixel line at any zoom.
    ram->setPen(QPen(QColor(120, 120, 120), 0));
    ram->setZValue(20);
    auto* t = new QGraphicsSimpleTextItem(text, ram);
    QFont f = t->font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    t->setFont(f);
    // The box is the text's bounds plus 2 px left and right and 1 px above and below; the text
    // sits at (2, 1) inside it.
    const QRectF yta = t->boundingRect().adjusted(-2, -1, 2, 1);
    ram->setRect(QRectF(0, 0, yta.width(), yta.height()));
    t->setPos(2, 1);
    ram->setVisible(!m_dolda.contains(grupp));
    m_marken.append({grupp, serie, punkt, ram, t});
    placera();
}

void Diagrammarken::visaGrupp(int grupp, bool visas)
{
    // Removing first keeps a group in m_dolda at most once, however often it is hidden.
    m_dolda.removeAll(grupp);
    if (!visas)
        m_dolda.append(grupp);
    for (const Mark& m : m_marken)
        if (m.grupp == grupp)
            m.ram->setVisible(visas);
}

bool Diagrammarken::gruppVisas(int grupp) const
{
    return !m_dolda.contains(grupp);
}

QStringList Diagrammarken::texter(int grupp) const
{
    QStringList ut;
    for (const Mark& m : m_marken)
        if (m.grupp == grupp)
            ut.append(m.text->text());
    return ut;
}

void Diagrammarken::placera()
{
    const QRectF yta = m_diagram->plotArea();
    for (const Mark& m : m_marken) {
        const QPointF p = m_diagram->mapToPosition(m.punkt, m.serie);
        const QRectF r = m.ram->rect();
        // Centred above the point, kept inside the plot area.
        qreal x = p.x() - r.width() / 2;
        qreal y = p.y() - r.height() - 3;
        // The upper bound is never below the lower, which std::clamp requires; a box wider or
        // taller than the plot area is held at its left or top edge.
        x = std::clamp(x, yta.left(), std::max(yta.left(), yta.right() - r.width()));
        y = std::clamp(y, yta.top(), std::max(yta.top(), yta.bottom() - r.height()));
        m.ram->setPos(x, y);
    }
}
