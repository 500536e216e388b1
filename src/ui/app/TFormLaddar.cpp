#include "TFormLaddar.h"

#include <QLabel>
#include <QVBoxLayout>

TFormLaddar::TFormLaddar(const QVector<TKalla>& kallor, QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setObjectName(QStringLiteral("TFormLaddar"));
    setWindowTitle(QStringLiteral("Laddar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(8);

    auto* produkt = new QLabel(QStringLiteral("Matlund %1").arg(QStringLiteral(MATLUND_VERSION)), this);
    produkt->setObjectName(QStringLiteral("LabelProdukt"));
    QFont f = produkt->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    produkt->setFont(f);
    produkt->setStyleSheet(QStringLiteral("color: #1f4fa8;"));
    layout->addWidget(produkt);
    auto* under = new QLabel(QStringLiteral("Kost- och näringsberäkning"), this);
    under->setStyleSheet(QStringLiteral("color: #1f4fa8;"));
    layout->addWidget(under);
    layout->addSpacing(12);

    auto* rubrik = new QLabel(QStringLiteral("Livsmedelsdata:"), this);
    layout->addWidget(rubrik);
    if (kallor.isEmpty()) {
        layout->addWidget(new QLabel(QStringLiteral("Inga nationella livsmedelstabeller är inlästa."), this));
    }
    for (const TKalla& k : kallor) {
        auto* kalla = new QLabel(k.rubrik(), this);
        kalla->setObjectName(QStringLiteral("LabelKalla"));
        QFont fet = kalla->font();
        fet.setBold(true);
        kalla->setFont(fet);
        layout->addWidget(kalla);
        auto* attribution = new QLabel(QStringLiteral("%1 (%2)").arg(k.attribution, k.licens), this);
        attribution->setWordWrap(true);
        layout->addWidget(attribution);
    }
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("Startar …"), this));
    setMinimumWidth(460);
    adjustSize();
}
