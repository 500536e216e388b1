// The report as an RTF file, written by hand: no maintained RTF library exists for Qt. Text lines in a
// monospace font with exact line spacing, the bars and pies as PNG pictures, every group on a new page.
// It opens in LibreOffice Writer and Word.
#include "Bilder.h"
#include "Rapport.h"
#include "Rapportfil.h"
#include "Rtftext.h"
#include "base/TextFil.h"

#include <QHash>

namespace rapport {
namespace {

constexpr int TWIPS_PER_PX = 15; // 1440 twips an inch, 96 pixels an inch

int twips(double px) { return int(std::lround(px * TWIPS_PER_PX)); }

QByteArray bild(const QByteArray& png, double bredd, double hojd)
{
    QByteArray ut = "{\\pict\\pngblip\\picw" + QByteArray::number(int(bredd * 2)) + "\\pich" +
                    QByteArray::number(int(hojd * 2)) + "\\picwgoal" + QByteArray::number(twips(bredd)) +
                    "\\pichgoal" + QByteArray::number(twips(hojd)) + "\n";
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        ut += hex.mid(i, 128) + '\n';
    return ut + '}';
}

} // namespace

QByteArray RtfData(const TUtskrift& u, const QString& datum)
{
    const int radavstand = twips(RAD_HOJD);
    const QByteArray textstycke = "\\pard\\plain\\f0\\fs18\\sl-" + QByteArray::number(radavstand) + "\\slmult0 ";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1053\n"
                     "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\n"
                     "{\\colortbl;\\red0\\green0\\blue0;}\n"
                     "{\\info{\\title " + RtfText(u.rubrik) + "}}\n"
                     "\\paperw11906\\paperh16838\\margl720\\margr360\\margt360\\margb360\\widowctrl\n";
    const QByteArray hoger = QByteArray::number(twips(BREDD));
    auto huvud = [&](const QString& grupp, bool forsta) {
        if (!forsta)
            rtf += "\\page\n";
        rtf += "\\pard\\plain\\f0\\tqr\\tx" + hoger + "\\sb0\\sa240{\\fs32\\b " + RtfText(grupp) + "}\\tab{\\fs18 " +
               RtfText(u.rubrik + QStringLiteral("   ") + datum) + "}\\par\n";
    };
    QHash<int, QByteArray> staplar; // equal bars share one picture
    const QString forstaGrupp = u.forstaGrupp();
    QString grupp;
    for (int i = 0; i < u.rader.size(); ++i) {
        const TUtskriftsrad& rad = u.rader[i];
        const QString& g = rad.del2.isEmpty() ? forstaGrupp : rad.del2;
        if (i == 0 || g != grupp) {
            huvud(g, i == 0);
            grupp = g;
        }
        if (rad.arStapel()) {
            const TStapeldelar d = TolkaStapelrad(rad.del1);
            const int nyckel = int(d.bredd);
            if (!staplar.contains(nyckel))
                staplar.insert(nyckel, bild(StapelPng(d.bredd), STAPEL_MAX, RAD_HOJD));
            // The picture ends where the percentage begins (x 510), so the percentage follows it directly.
            rtf += textstycke + "\\li" + QByteArray::number(twips(ETIKETT_X)) + "\\tx" +
                   QByteArray::number(twips(STAPEL_X)) + "\\tx" + QByteArray::number(twips(KRAV_X)) + ' ' +
                   RtfText(d.etikett) + "\\tab " + staplar.value(nyckel) + RtfText(d.procenttext()) + "\\tab " +
                   RtfText(d.krav) + "\\par\n";
        } else {
            rtf += textstycke + RtfText(rad.del1) + "\\par\n";
        }
        const bool sist = i + 1 == u.rader.size() ||
                          (u.rader[i + 1].del2.isEmpty() ? forstaGrupp : u.rader[i + 1].del2) != g;
        if (sist && u.visaCirklar)
            rtf += "\\pard\\plain\\qc\\keep " + bild(CirklarPng(u.cirkelFor(g), u.ideal), BREDD, CIRKEL_HOJD) + "\\par\n";
    }
    if (u.rader.isEmpty())
        huvud(QString(), true);
    if (u.visaInfo) {
        rtf += "\\pard\\plain\\f0\\fs20\\par\n";
        for (const QString& rad : u.info.split(u'\n'))
            rtf += "\\pard\\plain\\f0\\fs20 " + RtfText(rad) + "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

bool SkrivRtf(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel)
{
    return textfil::skrivAtomiskt(fil, RtfData(u, datum), fel);
}

} // namespace rapport
