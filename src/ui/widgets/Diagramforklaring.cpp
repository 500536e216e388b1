#include "Diagramforklaring.h"

#include "Stapeldiagram.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A square of the series' colour, edged so that light colours show on the white list.
QIcon ruta(int serie, int storlek)
{
    QPixmap bild(storlek, storlek);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Stapelfarg(serie));
    p.drawRect(0, 0, storlek - 1, storlek - 1);
    return QIcon(bild);
}

} // namespace

Diagramforklaring::Diagramforklaring(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Diagramforklaring"));
    m_rubrik = new QLabel(this);
    m_rubrik->setObjectName(QStringLiteral("LabelForklaring"));
    QFont fet = m_rubrik->font();
    fet.setBold(true);
    m_rubrik->setFont(fet);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("ListBoxForklaring"));
    // The chart's table tells a screen reader the same: the legend is for the eye and takes no Tab stop.
    m_lista->setFocusPolicy(Qt::NoFocus);
    m_lista->setSelectionMode(QAbstractItemView::NoSelection);
    m_lista->setFrameShape(QFrame::NoFrame);
    m_lista->setTextElideMode(Qt::ElideRight);
    m_lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // long names end in "…", whole in the tip
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_rubrik);
    layout->addWidget(m_lista, 1);
    // About sixteen characters wide; with large text twelve, leaving the chart its room.
    const QFontMetrics fm = fontMetrics();
    setFixedWidth(std::max(fm.horizontalAdvance(QStringLiteral("0123456789AB")),
                           std::min(fm.horizontalAdvance(QStringLiteral("0123456789ABCDEF")), 180)));
    hide();
}

void Diagramforklaring::visa(const QString& rubrik, const QList<QPair<int, QString>>& delar)
{
    m_rubrik->setText(rubrik);
    m_lista->setAccessibleName(rubrik);
    m_lista->clear();
    const int storlek = fontMetrics().height() - 4;
    m_lista->setIconSize(QSize(storlek, storlek));
    for (const auto& [serie, namn] : delar) {
        auto* rad = new QListWidgetItem(ruta(serie, storlek), QString::number(serie + 1) + u' ' + namn, m_lista);
        rad->setToolTip(rad->text());
        rad->setFlags(Qt::ItemIsEnabled);
    }
    setVisible(!delar.isEmpty());
}

QStringList Diagramforklaring::rader() const
{
    QStringList ut;
    for (int i = 0; i < m_lista->count(); ++i)
        ut.append(m_lista->item(i)->text());
    return ut;
}
