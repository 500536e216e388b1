// The report as one self-contained HTML file: a table per group, text lines in a monospace font, bars and
// pies as inline SVG. Nothing is fetched from the network.
#include "Bilder.h"
#include "Rapport.h"
#include "Rapportfil.h"
#include "base/TextFil.h"

#include <QHash>

namespace rapport {

QByteArray HtmlData(const TUtskrift& u, const QString& datum)
{
    auto h = [](const QString& t) { return t.toHtmlEscaped().toUtf8(); };
    QByteArray html = "<!DOCTYPE html>\n<html lang=\"sv\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
                      h(u.rubrik.isEmpty() ? QStringLiteral("Matlund") : u.rubrik) +
                      "</title>\n<style>\n"
                      "body{font-family:'Liberation Mono','Courier New',Cousine,monospace;font-size:9pt;margin:1em}\n"
                      "section{margin-bottom:3em;break-before:page}\n"
                      "section:first-of-type{break-before:auto}\n"
                      "table{border-collapse:collapse}\n"
                      "td{padding:0;white-space:pre;vertical-align:middle;height:15px}\n"
                      "caption{text-align:left;white-space:pre}\n"
                      "caption h2{display:inline;font-size:16pt;margin:0}\n"
                      "caption .rubrik{float:right;font-size:9pt}\n"
                      "td.etikett{padding-left:8px;width:132px}\n"
                      "td.procent{width:90px}\n"
                      "svg{display:block}\n"
                      ".info{white-space:pre-wrap;font-size:10pt;margin-top:2em}\n"
                      "</style>\n</head>\n<body>\n";
    QHash<int, QByteArray> staplar;
    const QString forstaGrupp = u.forstaGrupp();
    QString grupp;
    auto oppna = [&](const QString& g) {
        html += "<section>\n<table>\n<caption><h2>" + h(g) + "</h2><span class=\"rubrik\">" +
                h(u.rubrik + QStringLiteral("   ") + datum) + "</span></caption>\n";
    };
    for (int i = 0; i < u.rader.size(); ++i) {
        const TUtskriftsrad& rad = u.rader[i];
        const QString& g = rad.del2.isEmpty() ? forstaGrupp : rad.del2;
        if (i == 0 || g != grupp) {
            if (i > 0)
                html += "</table>\n</section>\n";
            oppna(g);
            grupp = g;
        }
        if (rad.arStapel()) {
            const TStapeldelar d = TolkaStapelrad(rad.del1);
            const int nyckel = int(d.bredd);
            if (!staplar.contains(nyckel))
                staplar.insert(nyckel, StapelSvg(d.bredd));
            html += "<tr class=\"stapel\"><td class=\"etikett\">" + h(d.etikett) + "</td><td>" + staplar.value(nyckel) +
                    "</td><td class=\"procent\">" + h(d.procenttext()) + "</td><td>" + h(d.krav) + "</td></tr>\n";
        } else {
            html += "<tr><td colspan=\"4\">" + h(rad.del1) + "</td></tr>\n";
        }
        const bool sist = i + 1 == u.rader.size() ||
                          (u.rader[i + 1].del2.isEmpty() ? forstaGrupp : u.rader[i + 1].del2) != g;
        if (sist && u.visaCirklar)
            html += "<tr><td class=\"cirklar\" colspan=\"4\">" + CirklarSvg(u.cirkelFor(g), u.ideal) + "</td></tr>\n";
    }
    if (u.rader.isEmpty())
        oppna(QString());
    html += "</table>\n</section>\n";
    if (u.visaInfo)
        html += "<div class=\"info\">" + h(u.info) + "</div>\n";
    html += "</body>\n</html>\n";
    return html;
}

bool SkrivHtml(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel)
{
    return textfil::skrivAtomiskt(fil, HtmlData(u, datum), fel);
}

} // namespace rapport
