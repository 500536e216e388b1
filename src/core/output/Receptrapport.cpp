// The printed recipe: pages laid out from its lines, drawn with QPainter for the preview, paper and PDF,
// and written as RTF for Word.
#include "Receptrapport.h"

#include "Rtftext.h"
#include "Sidritning.h"
#include "base/TextFil.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace rapport {
namespace {

constexpr double TEXT_PX = 16;        // Arial 12 point
constexpr double TITEL_PX = 21.33;    // Arial 16 point
constexpr double DATUM_PX = 13.33;    // 10 point
constexpr double KOLUMNRUBRIK_Y = 44; // the baseline of the column headings

// Words onto lines no wider than bredd; a word wider than a line is cut where it must.
QStringList radbryt(const QString& text, const QFontMetricsF& fm, double bredd)
{
    QStringList rader;
    QString rad;
    for (const QString& ord : text.split(u' ')) {
        const QString prov = rad.isEmpty() ? ord : rad + u' ' + ord;
        if (rad.isEmpty() || fm.horizontalAdvance(prov) <= bredd) {
            rad = prov;
        } else {
            rader.append(rad);
            rad = ord;
        }
        while (fm.horizontalAdvance(rad) > bredd && rad.size() > 1) {
            qsizetype n = rad.size() - 1;
            while (n > 1 && fm.horizontalAdvance(rad.left(n)) > bredd)
                --n;
            rader.append(rad.left(n));
            rad = rad.mid(n);
        }
    }
    rader.append(rad);
    return rader;
}

bool harMangd(const TReceptrad& r) { return !r.gram1.isEmpty() || !r.gram2.isEmpty(); }

} // namespace

QFont ReceptTypsnitt(double pixlar, bool fet, bool kursiv)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(qMax(1, qRound(pixlar)));
    f.setBold(fet);
    f.setItalic(kursiv);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

TReceptlayout DelaUppReceptsidor(const TReceptutskrift& u)
{
    TReceptlayout l;
    const QFontMetricsF fm(ReceptTypsnitt(TEXT_PX));
    double y = 0;
    auto linje = [&](const TReceptlinje& rad) {
        if (l.sidor.isEmpty() || y + RECEPT_RAD_HOJD > RECEPT_HOJD) {
            l.sidor.append(QVector<TReceptlinje>());
            y = RECEPT_HUVUD_HOJD;
        }
        l.sidor.last().append(rad);
        l.sidor.last().last().y = y;
        y += RECEPT_RAD_HOJD;
    };
    for (const TReceptrad& rad : u.rader) {
        const double bredd = harMangd(rad) ? RECEPT_NAMN_BREDD : RECEPT_BREDD;
        const QStringList delar = radbryt(rad.Livsmedel, fm, bredd);
        for (qsizetype i = 0; i < delar.size(); ++i)
            linje(i == 0 ? TReceptlinje{delar[i], rad.gram1, rad.gram2, 0} : TReceptlinje{delar[i], {}, {}, 0});
    }
    if (l.sidor.isEmpty())
        l.sidor.append(QVector<TReceptlinje>());
    return l;
}

void SattReceptsidlayout(QPagedPaintDevice& enhet)
{
    enhet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(RECEPT_MARGINAL_MM, RECEPT_MARGINAL_MM, RECEPT_MARGINAL_MM,
                                              RECEPT_MARGINAL_MM),
                                    QPageLayout::Millimeter));
}

void RitaReceptsida(QPainter& p, const TReceptutskrift& u, const TReceptlayout& l, int sida, const QString& datum)
{
    p.save();
    p.setPen(Qt::black);
    const QFont titel = ReceptTypsnitt(TITEL_PX, true);
    p.setFont(titel);
    const double titelBredd = RECEPT_BREDD - 120;
    p.drawText(QPointF(0, QFontMetricsF(titel).ascent()),
               QFontMetricsF(titel).elidedText(u.rubrik, Qt::ElideRight, titelBredd));
    p.setFont(ReceptTypsnitt(DATUM_PX, false, true));
    p.drawText(QRectF(0, 0, RECEPT_BREDD, 20), Qt::AlignRight | Qt::AlignTop, datum);
    const QFont rubrik = ReceptTypsnitt(TEXT_PX, true);
    p.setFont(rubrik);
    p.drawText(QPointF(0, KOLUMNRUBRIK_Y), u.kolumnrubrik);
    const QFontMetricsF fmRubrik(rubrik);
    p.drawText(QPointF(RECEPT_GRAM2_SLUT - fmRubrik.horizontalAdvance(u.portioner), KOLUMNRUBRIK_Y), u.portioner);

    const QFont text = ReceptTypsnitt(TEXT_PX);
    const QFontMetricsF fm(text);
    p.setFont(text);
    for (const TReceptlinje& rad : l.sidor.value(sida)) {
        const double baslinje = rad.y + fm.ascent();
        p.drawText(QPointF(0, baslinje), rad.text);
        // The weights end in a blank ("200 g ", the total "800 g"): aligned on their last letter.
        const QString vikt = QStringView(rad.gram2).trimmed().toString();
        if (!vikt.isEmpty())
            p.drawText(QPointF(RECEPT_GRAM2_SLUT - fm.horizontalAdvance(vikt), baslinje), vikt);
        if (!rad.gram1.isEmpty())
            p.drawText(QPointF(RECEPT_GRAM1_X, baslinje), rad.gram1);
    }
    p.restore();
}

bool RitaReceptrapport(QPagedPaintDevice& enhet, const TReceptutskrift& u, const QString& datum)
{
    const TReceptlayout l = DelaUppReceptsidor(u);
    return RitaSidor(enhet, int(l.sidor.size()), [&](QPainter& p, int sida) { RitaReceptsida(p, u, l, sida, datum); });
}

QByteArray ReceptPdfData(const TReceptutskrift& u, const QString& datum)
{
    return PdfAv(u.rubrik.isEmpty() ? QStringLiteral("Recept") : u.rubrik, SattReceptsidlayout,
                 [&](QPagedPaintDevice& pdf) { return RitaReceptrapport(pdf, u, datum); });
}

QByteArray ReceptRtfData(const TReceptutskrift& u, const QString& datum)
{
    auto twips = [](double px) { return QByteArray::number(qRound(px * 15)); };
    const QByteArray marginal = QByteArray::number(qRound(RECEPT_MARGINAL_MM * 1440 / 25.4));
    const QByteArray text = "\\pard\\plain\\f0\\fs24 ";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1053\n"
                     "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}\n"
                     "{\\info{\\title " + RtfText(u.rubrik) + "}}\n"
                     "\\paperw11906\\paperh16838\\margl" + marginal + "\\margr" + marginal + "\\margt1500\\margb" +
                     marginal + "\\headery" + marginal + "\\widowctrl\n";
    // The header of every page: title and date, then the column headings.
    rtf += "{\\header\\pard\\plain\\f0\\tqr\\tx" + twips(RECEPT_BREDD) + "{\\fs32\\b " + RtfText(u.rubrik) +
           "}\\tab{\\fs20\\i " + RtfText(datum) + "}\\par\n"
           "\\pard\\plain\\f0\\sb120\\tqr\\tx" + twips(RECEPT_GRAM2_SLUT) + "{\\fs24\\b " + RtfText(u.kolumnrubrik) +
           "\\tab " + RtfText(u.portioner) + "}\\par}\n";
    const QByteArray tabellrad = "\\trowd\\trgaph0\\trleft0\\cellx" + twips(RECEPT_NAMN_BREDD) + "\\cellx" +
                                 twips(RECEPT_GRAM2_SLUT) + "\\cellx" + twips(RECEPT_BREDD) + '\n';
    const QByteArray cell = "\\pard\\intbl\\plain\\f0\\fs24";
    for (const TReceptrad& rad : u.rader) {
        if (harMangd(rad))
            rtf += tabellrad + cell + ' ' + RtfText(rad.Livsmedel) + "\\cell" + cell + "\\qr " +
                   RtfText(rad.gram2.trimmed()) + "\\cell" + cell + "\\li" +
                   twips(RECEPT_GRAM1_X - RECEPT_GRAM2_SLUT) + ' ' + RtfText(rad.gram1) + "\\cell\\row\n";
        else
            rtf += text + RtfText(rad.Livsmedel) + "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

bool SkrivReceptfil(Receptenhet enhet, const QString& fil, const TReceptutskrift& u, const QString& datum,
                    QString* fel)
{
    const QByteArray data = enhet == Receptenhet::Word ? ReceptRtfData(u, datum) : ReceptPdfData(u, datum);
    if (data.isEmpty()) {
        if (fel)
            *fel = QStringLiteral("PDF-filen kunde inte skapas");
        return false;
    }
    return textfil::skrivAtomiskt(fil, data, fel);
}

} // namespace rapport
