#include "Rullkolumn.h"

#include <QLayout>
#include <QScrollBar>

Rullkolumn::Rullkolumn(QLayout* innehall, QWidget* foralder) : QScrollArea(foralder)
{
    auto* kolumn = new QWidget(this);
    innehall->setContentsMargins(0, 0, 0, 0);
    kolumn->setLayout(innehall);
    setWidget(kolumn);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The scroll area takes no Tab stop of its own; the controls inside have theirs.
    setFocusPolicy(Qt::NoFocus);
}

QSize Rullkolumn::minimumSizeHint() const
{
    const int bredd = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {bredd, std::min(widget()->minimumSizeHint().height(), 3 * fontMetrics().height())};
}

QSize Rullkolumn::sizeHint() const
{
    return {minimumSizeHint().width(), widget()->sizeHint().height()};
}
