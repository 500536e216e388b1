// The report as an Excel workbook through libxlsxwriter: the same groups and lines on one sheet, every
// amount, sum and percentage a number cell, headings and units in cells of their own.
// libxlsxwriter is loaded at run time (Xlsxbibliotek.cpp).
#include "Rapport.h"
#include "Rapportfil.h"
#include "Xlsxbibliotek.h"
#include "base/TextFil.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace rapport {

bool SkrivXlsx(const QString& fil, const TUtskrift& u, const QString& datum, QString* fel)
{
    const Xlsxwriter& x = Xlsxwriter::instans();
    // If the library instance carries an error text, it is passed on and nothing is written.
    if (!x.fel.isEmpty()) {
        if (fel)
            *fel = x.fel;
        return false;
    }
    // The workbook is built in a temporary folder and only its finished bytes go to the target at
    // the end, so a failure partway never touches the target file. The folder is removed when tmp
    // goes out of scope.
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        if (fel)
            *fel = tmp.errorString();
        return false;
    }
    const QByteArray tmpfil = QFile::encodeName(tmp.filePath(QStringLiteral("rapport.xlsx")));
    lxw_workbook* bok = x.nyBok(tmpfil.constData());
    if (!bok) {
        if (fel)
            *fel = QStringLiteral("Excel-filen kunde inte skapas");
        return false;
    }
    lxw_worksheet* blad = x.nyttBlad(bok, "Matlund");
    lxw_format* fet = x.nyttFormat(bok);
    x.fet(fet);
    lxw_format* grupprubrik = x.nyttFormat(bok);
    x.fet(grupprubrik);
    x.storlek(grupprubrik, 14);
    QHash<int, lxw_format*> decimalformat;
    // Creates one number format per decimal count on first use and reuses it afterwards: 2 gives
    // "0.00", and 0 or fewer gives "0".
    auto format = [&](int decimaler) {
        lxw_format*& f = decimalformat[decimaler];
        if (!f) {
            f = x.nyttFormat(bok);
            const QByteArray monster = decimaler <= 0 ? QByteArray("0") : "0." + QByteArray(decimaler, '0');
            x.talformat(f, monster.constData());
        }
        return f;
    };
    // Column A is 44 wide for the texts, and B through M are 11 wide for the numbers.
    x.kolumn(blad, 0, 0, 44, nullptr);
    x.kolumn(blad, 1, 12, 11, nullptr);
    // Printed from the spreadsheet: A4 across, every column on the page.
    x.papper(blad, 9);
    x.liggande(blad);
    // One page across and any number of pages down.
    x.passaTillSidor(blad, 1, 0);

    lxw_row_t r = 0;
    // Empty texts leave the cell blank instead of writing an empty string.
    auto text = [&](lxw_row_t rad, lxw_col_t kol, const QString& t, lxw_format* f = nullptr) {
        if (!t.isEmpty())
            x.text(blad, rad, kol, t.toUtf8().constData(), f);
    };
    text(r, 0, u.rubrik, fet);
    text(r, 1, datum);
    r += 1;
    const QString forstaGrupp = u.forstaGrupp();
    QString grupp;
    for (int i = 0; i < u.rader.size(); ++i) {
        const TUtskriftsrad& rad = u.rader[i];
        // A line without a key belongs to the first group, as in the printed report.
        const QString& g = rad.del2.isEmpty() ? forstaGrupp : rad.del2;
        // Every new group, and always the first line, gets a blank row and then a large bold
        // heading row.
        if (i == 0 || g != grupp) {
            r += 1;
            text(r++, 0, g, grupprubrik);
            grupp = g;
        }
        for (int k = 0; k < rad.celler.size(); ++k) {
            const TUtskriftscell& c = rad.celler[k];
            if (c.arTal)
                x.tal(blad, r, lxw_col_t(k), c.tal, format(c.decimaler));
            else
                text(r, lxw_col_t(k), c.text.trimmed(), k == 0 && rad.celler.size() == 1 ? fet : nullptr);
        }
        ++r;
        // Checks whether this is the group's last line by resolving the next line's key the same
        // way. If it is, the energy shares are added directly below the group.
        const bool sist = i + 1 == u.rader.size() ||
                          (u.rader[i + 1].del2.isEmpty() ? forstaGrupp : u.rader[i + 1].del2) != g;
        const TCirkelvarden* c = u.cirkelFor(g);
        if (sist && u.visaCirklar && c) {
            text(++r, 0, QStringLiteral("Energifördelning, VERKLIG"), fet);
            lxw_col_t kol = 1;
            auto andel = [&](const QString& namn, double v) {
                text(r, kol++, namn + QStringLiteral(" %"));
                x.tal(blad, r, kol++, v, format(0));
            };
            andel(QStringLiteral("Prot"), c->protein);
            andel(QStringLiteral("Fett"), c->fett);
            andel(QStringLiteral("Kolh"), c->kolhydrat);
            // Alcohol appears only when it is above one percent; the ideal row never has alcohol.
            if (c->alkohol > 1.0f)
                andel(QStringLiteral("Alko"), c->alkohol);
            text(++r, 0, QStringLiteral("Energifördelning, IDEAL"), fet);
            kol = 1;
            andel(QStringLiteral("Prot"), u.ideal.Protein);
            andel(QStringLiteral("Fett"), u.ideal.Fett);
            andel(QStringLiteral("Kolh"), u.ideal.Kolhydrat);
            ++r;
        }
    }
    if (u.visaInfo) {
        ++r;
        // The memo text becomes one row per line of text.
        for (const QString& rad : u.info.split(u'\n'))
            text(r++, 0, rad);
    }
    // The workbook's contents reach the temporary file only when it is closed, so this is where
    // write errors appear.
    if (x.stang(bok) != LXW_NO_ERROR) {
        if (fel)
            *fel = QStringLiteral("Excel-filen kunde inte skapas");
        return false;
    }
    QFile skriven(QFile::decodeName(tmpfil));
    if (!skriven.open(QIODevice::ReadOnly)) {
        if (fel)
            *fel = skriven.errorString();
        return false;
    }
    // The bytes read back from the temporary file go to the target in one step.
    return textfil::skrivAtomiskt(fil, skriven.readAll(), fel);
}

} // namespace rapport
