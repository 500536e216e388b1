// The printed report: pages laid out from the line list and drawn with QPainter.
#include "Rapport.h"
#include "Sidritning.h"

#include "base/Talformat.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

namespace rapport {

QString TStapeldelar::procenttext() const
{
    if (kapad)
        return QStringLiteral("-> ") + procent.trimmed() + u'%';
    if (bredd <= 0)
        return QStringLiteral("    -");
    return QStringLiteral("   ") + procent.trimmed() + u'%';
}

TStapeldelar TolkaStapelrad(const QString& del1)
{
    TStapeldelar d;
    const qsizetype slut = del1.lastIndexOf(u'@');
    const qsizetype och = del1.lastIndexOf(u'&', slut < 0 ? -1 : slut);
    const qsizetype fraga = och < 0 ? -1 : del1.lastIndexOf(u'?', och);
    if (fraga < 0) {
        d.etikett = del1.mid(1);
        return d;
    }
    d.etikett = del1.mid(1, fraga - 1);
    d.procent = del1.mid(fraga + 1, och - fraga - 1);
    d.krav = del1.mid(och + 1, (slut < 0 ? del1.size() : slut) - och - 1);
    // A blank counts as 0.
    bool ok = false;
    const double p = d.procent.trimmed().toDouble(&ok);
    const double bredd = ok ? 2.0 * std::round(p) : 0.0;
    d.kapad = bredd > STAPEL_MAX;
    d.bredd = qBound(0.0, bredd, STAPEL_MAX);
    return d;
}

namespace {

// Wraps one paragraph of the notes into lines of at most bredd characters, at blanks where possible.
void radbryt(const QString& stycke, int bredd, QStringList& ut)
{
    QString rest = stycke;
    while (rest.size() > bredd) {
        qsizetype brytning = rest.lastIndexOf(u' ', bredd);
        if (brytning <= 0)
            brytning = bredd;
        ut.append(rest.left(brytning));
        rest = rest.mid(brytning).trimmed();
    }
    ut.append(rest);
}

} // namespace

TLayout DelaUppSidor(const TUtskrift& u)
{
    TLayout l;
    const QString forsta = u.forstaGrupp();
    double y = 0;
    auto nySida = [&](const QString& grupp) {
        l.sidor.append({grupp, {}});
        y = HUVUD_HOJD;
    };
    auto plats = [&](const QString& grupp, double hojd) {
        if (l.sidor.isEmpty() || y + hojd > HOJD)
            nySida(grupp);
    };
    for (int i = 0; i < u.rader.size(); ++i) {
        const TUtskriftsrad& rad = u.rader[i];
        const QString& grupp = rad.del2.isEmpty() ? forsta : rad.del2;
        if (l.sidor.isEmpty() || l.sidor.last().grupp != grupp)
            nySida(grupp);
        plats(grupp, RAD_HOJD);
        l.sidor.last().element.append({rad.arStapel() ? TElement::Stapel : TElement::Text, i, y});
        y += RAD_HOJD;
        const bool sist = i + 1 == u.rader.size() ||
                          (u.rader[i + 1].del2.isEmpty() ? forsta : u.rader[i + 1].del2) != grupp;
        if (sist && u.visaCirklar) {
            plats(grupp, CIRKEL_HOJD);
            l.sidor.last().element.append({TElement::Cirklar, 0, y});
            y += CIRKEL_HOJD;
        }
    }
    if (u.visaInfo) {
        // Courier 10 point: 8 pixels a character.
        const int tecken = int(BREDD / 8.0) - 1;
        for (const QString& stycke : u.info.split(u'\n'))
            radbryt(stycke, tecken, l.infoRader);
        const QString grupp = l.sidor.isEmpty() ? QString() : l.sidor.last().grupp;
        y += RAD_HOJD;
        for (int i = 0; i < l.infoRader.size(); ++i) {
            plats(grupp, INFO_HOJD);
            l.sidor.last().element.append({TElement::Info, i, y});
            y += INFO_HOJD;
        }
    }
    if (l.sidor.isEmpty())
        l.sidor.append({QString(), {}});
    return l;
}

QFont Typsnitt(double pixlar, bool fet)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("Cousine"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(qMax(1, qRound(pixlar)));
    f.setBold(fet);
    // Glyphs at their design widths, so a column of figures stays a column at every resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void RitaStapel(QPainter& p, double bredd, double hojd)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    if (bredd > 0)
        p.drawRect(QRectF(0, 2, bredd, hojd - 4));
    p.setPen(QPen(Qt::black, 0.8));
    for (double x : {100.0, 200.0, 300.0})
        p.drawLine(QPointF(x, 0), QPointF(x, hojd));
    p.restore();
}

namespace {

struct TTarta {
    QString namn;
    double varde;
    QColor farg;
};

void ritaTarta(QPainter& p, const QRectF& ruta, const QString& titel, const QVector<TTarta>& delar)
{
    p.save();
    p.setFont(Typsnitt(TEXT_PX, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(ruta.left(), ruta.top(), ruta.width(), 18), Qt::AlignHCenter | Qt::AlignTop, titel);
    const double diameter = qMin(ruta.width() - 120, ruta.height() - 60);
    const QRectF cirkel(ruta.center().x() - diameter / 2, ruta.top() + 34, diameter, diameter);
    double summa = 0;
    for (const TTarta& d : delar)
        summa += d.varde;
    p.setPen(QPen(Qt::black, 0.6));
    if (summa <= 0) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(cirkel);
        p.restore();
        return;
    }
    p.setFont(Typsnitt(TEXT_PX));
    double vinkel = 90.0; // the first slice starts at twelve o'clock, clockwise
    for (const TTarta& d : delar) {
        const double span = 360.0 * d.varde / summa;
        p.setBrush(d.farg);
        p.drawPie(cirkel, qRound(vinkel * 16), -qRound(span * 16));
        const double mitt = qDegreesToRadians(vinkel - span / 2);
        const QPointF ut(cirkel.center().x() + std::cos(mitt) * (diameter / 2 + 8),
                         cirkel.center().y() - std::sin(mitt) * (diameter / 2 + 8));
        const QString etikett = d.namn + u' ' + talformat::fast(100.0 * d.varde / summa, 0) + QStringLiteral(" %");
        const QFontMetricsF fm(p.font());
        const double w = fm.horizontalAdvance(etikett);
        const double x = std::cos(mitt) >= 0 ? ut.x() : ut.x() - w;
        const double yb = ut.y() + (std::sin(mitt) >= 0 ? 0 : fm.ascent());
        p.drawText(QPointF(x, yb), etikett);
        vinkel -= span;
    }
    p.restore();
}

} // namespace

void RitaCirklar(QPainter& p, const QRectF& ruta, const TCirkelvarden* verklig, const TIdealEnergi& ideal)
{
    const QColor gron(0, 128, 0), rod(255, 0, 0), bla(0, 0, 255), gul(255, 255, 0);
    QVector<TTarta> v;
    if (verklig && verklig->protein + verklig->fett + verklig->kolhydrat + verklig->alkohol > 10.0f) {
        v = {{QStringLiteral("Prot"), verklig->protein, gron},
             {QStringLiteral("Fett"), verklig->fett, rod},
             {QStringLiteral("Kolh"), verklig->kolhydrat, bla}};
        if (verklig->alkohol > 1.0f)
            v.append({QStringLiteral("Alko"), verklig->alkohol, gul});
    }
    const QVector<TTarta> i{{QStringLiteral("Prot"), ideal.Protein, gron},
                            {QStringLiteral("Fett"), ideal.Fett, rod},
                            {QStringLiteral("Kolh"), ideal.Kolhydrat, bla}};
    const double halva = ruta.width() / 2;
    ritaTarta(p, QRectF(ruta.left(), ruta.top() + 10, halva, ruta.height() - 10),
              QStringLiteral("Energifördelning, VERKLIG"), v);
    ritaTarta(p, QRectF(ruta.left() + halva, ruta.top() + 10, halva, ruta.height() - 10),
              QStringLiteral("Energifördelning, IDEAL"), i);
}

void RitaSida(QPainter& p, const TUtskrift& u, const TLayout& l, int sida, const QString& datum)
{
    const TSida& s = l.sidor[sida];
    p.save();
    p.setPen(Qt::black);
    const QFont rubrik = Typsnitt(RUBRIK_PX, true);
    p.setFont(rubrik);
    p.drawText(QPointF(0, QFontMetricsF(rubrik).ascent() + 4), s.grupp);
    const QFont text = Typsnitt(TEXT_PX);
    const QFontMetricsF fm(text);
    p.setFont(text);
    p.drawText(QRectF(0, 0, BREDD, RAD_HOJD), Qt::AlignRight | Qt::AlignTop, u.rubrik + QStringLiteral("   ") + datum);
    const TCirkelvarden* cirkel = u.cirkelFor(s.grupp);
    const QFont info = Typsnitt(INFO_PX);
    for (const TElement& e : s.element) {
        const double baslinje = e.y + fm.ascent();
        switch (e.typ) {
        case TElement::Text:
            p.drawText(QPointF(0, baslinje), u.rader[e.index].del1);
            break;
        case TElement::Stapel: {
            const TStapeldelar d = TolkaStapelrad(u.rader[e.index].del1);
            p.drawText(QPointF(ETIKETT_X, baslinje), d.etikett);
            p.save();
            p.translate(STAPEL_X, e.y);
            RitaStapel(p, d.bredd, RAD_HOJD);
            p.restore();
            p.drawText(QPointF(PROCENT_X, baslinje), d.procenttext());
            p.drawText(QPointF(KRAV_X, baslinje), d.krav);
            break;
        }
        case TElement::Cirklar:
            RitaCirklar(p, QRectF(0, e.y, BREDD, CIRKEL_HOJD), cirkel, u.ideal);
            p.setFont(text);
            p.setPen(Qt::black);
            break;
        case TElement::Info:
            p.setFont(info);
            p.drawText(QPointF(0, e.y + QFontMetricsF(info).ascent()), l.infoRader[e.index]);
            p.setFont(text);
            break;
        }
    }
    p.restore();
}

void SattSidlayout(QPagedPaintDevice& enhet)
{
    enhet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(MARGINAL_VANSTER_MM, MARGINAL_MM, MARGINAL_MM, MARGINAL_MM),
                                    QPageLayout::Millimeter));
}

bool RitaRapport(QPagedPaintDevice& enhet, const TUtskrift& u, const QString& datum)
{
    const TLayout l = DelaUppSidor(u);
    return RitaSidor(enhet, int(l.sidor.size()), [&](QPainter& p, int sida) { RitaSida(p, u, l, sida, datum); });
}

} // namespace rapport
