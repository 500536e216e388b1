#include "Skarmanpassning.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

void AnpassaTillSkarmen(QWidget& fonster)
{
    QScreen* skarm = fonster.screen();
    if (!skarm || fonster.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFonster"), Qt::FindDirectChildrenOnly))
        return;
    const QSize yta = skarm->availableGeometry().size();
    const QSize minst = fonster.minimumSizeHint();
    if (minst.width() <= yta.width() && minst.height() <= yta.height())
        return;
    auto* rulle = new QScrollArea(&fonster);
    rulle->setObjectName(QStringLiteral("ScrollBoxFonster"));
    rulle->setWidgetResizable(true);
    rulle->setFrameShape(QFrame::NoFrame);
    rulle->setFocusPolicy(Qt::NoFocus);
    if (auto* huvud = qobject_cast<QMainWindow*>(&fonster); huvud && huvud->centralWidget()) {
        rulle->setWidget(huvud->takeCentralWidget());
        huvud->setCentralWidget(rulle);
    } else if (QLayout* layout = fonster.layout()) {
        // The window's layout moves, with its controls, onto the scrolled part.
        auto* innehall = new QWidget(rulle);
        innehall->setLayout(layout);
        rulle->setWidget(innehall);
        auto* ny = new QVBoxLayout(&fonster);
        ny->setContentsMargins(0, 0, 0, 0);
        ny->addWidget(rulle);
    } else {
        delete rulle;
        return;
    }
    fonster.setMinimumSize(0, 0);
    // As large as the parts want, with room for a scroll bar, and no larger than the screen.
    const QSize onskad = rulle->widget()->sizeHint() + QSize(rulle->verticalScrollBar()->sizeHint().width(), 0);
    fonster.resize(fonster.size().expandedTo(onskad).boundedTo(yta));
}
