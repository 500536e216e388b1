#pragma once

#include <QScrollArea>

class QLayout;

// A column of controls that scrolls up and down when its place is lower than the column (large
// text on a small screen), instead of pushing the panel below the screen's edge. As wide as the
// column, with room for the scroll bar.
class Rullkolumn : public QScrollArea {
    Q_OBJECT
public:
    Rullkolumn(QLayout* innehall, QWidget* foralder);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};
