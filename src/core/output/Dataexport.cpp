/*
 * Turns the printout's data into a flat export table (fixed columns, then one column per chosen
 * nutrient) and writes it as UTF-8 CSV or as an xlsx workbook. ByggExport walks the days, meals
 * and rows, adding a food or text row for each non-empty line, then sum rows for each meal and day
 * that had rows, and a final period average. Exportera asks for the file, chooses the format by
 * its suffix and shows an error message when writing fails.
 */
#include "Dataexport.h"

#include "Rapportfiltyper.h"
#include "base/Formelskydd.h"
#include "base/Talformat.h"
#include "Xlsxbibliotek.h"
#include "base/TextFil.h"
#include "lang/Sprakuppsattningar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace {

// Marks a cell with no value (an unknown nutrient, a text row's nutrients); CSV and xlsx both
// leave such cells empty.
const double INGET_VARDE = std::numeric_limits<double>::quiet_NaN();

// The value as the printout shows it, back as a number: what the spreadsheet holds equals what is read.
double avrundat(double v, int decimaler)
{
    return talformat::fast(v, decimaler).toDouble();
}

QString csvFalt(const QString& t, QChar falt)
{
    // Quotes only when needed, doubling inner quotes: a"b becomes "a""b".
    if (!t.contains(falt) && !t.contains(u'"') && !t.contains(u'\n') && !t.contains(u'\r'))
        return t;
    QString q = t;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// A code that a spreadsheet would change by reading it as a number, a date or a time: digits with
// separators ("05.342", "12/3") or a leading zero ("0553"). "553" reads as the number it shows.
bool andrasAvKalkylblad(const QString& kod)
{
    // Traces: "553" gives false; "0553", "05.342" and "12/3" give true; so does a run of more than
    // 15 digits, past the precision a spreadsheet number keeps; anything with letters gives false.
    static const QRegularExpression tal(QStringLiteral("^[0-9][0-9 .,:/-]*$"));
    if (!tal.match(kod).hasMatch())
        return false;
    bool baraSiffror = true;
    for (QChar c : kod)
        baraSiffror = baraSiffror && c.isDigit();
    return !baraSiffror || (kod.size() > 1 && kod.front() == u'0') || kod.size() > 15;
}

} // namespace

QString Exportslag(Exportrad slag, const TExporttexter& texter)
{
    const std::size_t i = std::size_t(slag);
    // A kind outside the texts gives an empty word instead of an out-of-range read.
    return i < texter.slag.size() ? texter.slag[i] : QString();
}

TExport ByggExport(const TUtskriftsdata& data, const TExporttexter& texter)
{
    TExport e;
    e.rubriker = QStringList(texter.kolumner.begin(), texter.kolumner.end());
    e.slagord = QStringList(texter.slag.begin(), texter.slag.end());
    // The fixed columns' headings and the export's fixed column count must agree, or every
    // nutrient column would shift.
    static_assert(std::tuple_size_v<decltype(texter.kolumner)> == TExport::FASTA_KOLUMNER);
    QList<NvIndex> valda;
    for (int k = 0; k < ANTAL_NV; ++k) {
        const NvIndex nv = NvIndex(k);
        if (!data.katalog.Vald(nv))
            continue;
        valda.append(nv);
        // "Energi kJ" reads as "Energi (kJ)": the unit is what follows the first blank.
        const QString namn = data.katalog.Namn(nv).trimmed();
        // A name with no blank stays as it is; after trimming a blank cannot come first.
        const qsizetype blank = namn.indexOf(u' ');
        e.rubriker.append(blank > 0 ? namn.left(blank) + QStringLiteral(" (") + namn.mid(blank + 1).trimmed() + u')'
                                    : namn);
        e.decimaler.append(data.katalog.Decimaler(nv));
    }
    auto summa = [&](Exportrad slag, int dag, const QString& maltid, double gram, const TNvSumma& v) {
        TExportrad r;
        r.slag = slag;
        r.dag = dag;
        r.maltid = maltid;
        r.gram = gram;
        for (NvIndex nv : valda)
            r.varden.append(double(v[nv]));
        e.rader.append(r);
    };
    const TBerakning& b = data.berakning;
    double periodGram = 0;
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        bool dagHarRad = false;
        double dagGram = 0;
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            bool harRad = false;
            double maltidGram = 0;
            // Row index 0 is skipped; reading stops at RaderIBruk for the meal.
            for (int i = 1; i < b.RaderIBruk(d, m); ++i) {
                const TMaltidRad& rad = b.Rad(d, m, i);
                if (rad.ArTom())
                    continue;
                harRad = true;
                TExportrad r;
                r.slag = rad.ArTextrad() ? Exportrad::Textrad : Exportrad::Livsmedel;
                r.dag = d + 1;
                r.maltid = data.maltidsnamn[std::size_t(m)];
                r.klockslag = rad.Klockslag.text();
                r.kod = rad.Kod.text();
                r.namn = rad.Namn.text();
                r.gram = rad.Gram;
                if (r.slag == Exportrad::Livsmedel) {
                    maltidGram += rad.Gram;
                    for (NvIndex nv : valda) {
                        const float per100 = rad.Naring[nv];
                        // A stored value below -0.1 means unknown. Otherwise it scales from per
                        // 100 g: 12 per 100 g at 150 g gives 18.
                        r.varden.append(per100 < -0.1f ? INGET_VARDE : double(per100) * double(rad.Gram) / 100.0);
                    }
                } else {
                    // A text row shows grams only when they are nonzero, and all its nutrient
                    // cells are empty.
                    r.harGram = rad.Gram != 0.0f;
                    for (qsizetype k = 0; k < valda.size(); ++k)
                        r.varden.append(INGET_VARDE);
                }
                e.rader.append(r);
            }
            // The sum values come from the precomputed summor; only the grams are added up here.
            if (harRad) {
                summa(Exportrad::Maltidssumma, d + 1, data.maltidsnamn[std::size_t(m)], maltidGram,
                      data.summor.MaltidSumma[d][m]);
                dagHarRad = true;
                dagGram += maltidGram;
            }
        }
        if (dagHarRad) {
            summa(Exportrad::Dagsumma, d + 1, {}, dagGram, data.summor.DagSumma[d]);
            // The days the average counts, as the recalculation counts them.
            if (b.DagMed[d] && data.summor.DagSumma[d][NV_ENERGI_KJ] > 10)
                periodGram += dagGram;
        }
    }
    if (!e.rader.isEmpty()) {
        // At least 1 keeps the division defined; the period row appears only when any row was
        // exported.
        const int dagar = std::max(1, data.summor.AntalDagar);
        summa(Exportrad::Periodsumma, 0, {}, periodGram / dagar, data.summor.Medel);
    }
    return e;
}

TCsvform CsvformForSprak(int sprak)
{
    // Where the comma is the decimal sign, fields are separated by semicolons.
    return sprak == ENGELSKA ? TCsvform{u',', u'.', true} : TCsvform{u';', u',', true};
}

TCsvform CsvformForDecimal(bool komma)
{
    return komma ? TCsvform{u';', u',', false} : TCsvform{u',', u'.', false};
}

QByteArray ExportCsv(const TExport& e, const TCsvform& form)
{
    const QChar falt(form.falt);
    auto tal = [&](double v, int decimaler) {
        QString t = talformat::fast(v, decimaler);
        return form.decimal == u'.' ? t : t.replace(u'.', QChar(form.decimal));
    };
    // Codes and clock times ("7.30" would be 7.3 in English) keep their text.
    auto behallText = [&](const QString& k) {
        // The invisible U+2060 word joiner in front makes a spreadsheet read the code as text
        // instead of a number or date.
        return form.koderSomText && andrasAvKalkylblad(k) ? QChar(0x2060) + k : SomText(k);
    };
    QString t;
    QStringList rubriker;
    for (const QString& r : e.rubriker)
        rubriker.append(csvFalt(r, falt));
    t += rubriker.join(falt) + QStringLiteral("\r\n");
    for (const TExportrad& r : e.rader) {
        // Kind, day (blank for the period row), meal, clock time, code, name and grams, in the
        // order of the fixed headings.
        QStringList f{csvFalt(e.slagord.value(qsizetype(r.slag)), falt), r.dag > 0 ? QString::number(r.dag) : QString(),
                      csvFalt(SomText(r.maltid), falt), csvFalt(behallText(r.klockslag), falt), csvFalt(behallText(r.kod), falt),
                      csvFalt(SomText(r.namn), falt), r.harGram ? tal(r.gram, 1) : QString()};
        for (qsizetype k = 0; k < r.varden.size(); ++k)
            f.append(std::isnan(r.varden[k]) ? QString() : tal(r.varden[k], e.decimaler[k]));
        t += f.join(falt) + QStringLiteral("\r\n");
    }
    // The byte-order mark lets spreadsheets recognise the file as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + t.toUtf8();
}

namespace {

bool skrivXlsx(const QString& fil, const TExport& e, QString* fel)
{
    const rapport::Xlsxwriter& x = rapport::Xlsxwriter::instans();
    auto misslyckas = [&](const QString& orsak) {
        if (fel)
            *fel = orsak;
        return false;
    };
    // A library that failed to load leaves its reason in x.fel.
    if (!x.fel.isEmpty())
        return misslyckas(x.fel);
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return misslyckas(tmp.errorString());
    // The workbook is built in a temporary directory, which QTemporaryDir removes when tmp goes
    // out of scope; its bytes are then written to the chosen path with skrivAtomiskt.
    const QByteArray tmpfil = QFile::encodeName(tmp.filePath(QStringLiteral("export.xlsx")));
    lxw_workbook* bok = x.nyBok(tmpfil.constData());
    if (!bok)
        return misslyckas(QStringLiteral("Excel-filen kunde inte skapas"));
    lxw_worksheet* blad = x.nyttBlad(bok, "Matlund");
    lxw_format* fet = x.nyttFormat(bok);
    x.fet(fet);
    QList<lxw_format*> format(6, nullptr);
    // One cached format per decimal count, clamped to 0..5; 2 decimals gives the pattern "0.00".
    auto talformat = [&](int decimaler) {
        decimaler = std::clamp(decimaler, 0, 5);
        lxw_format*& f = format[decimaler];
        if (!f) {
            f = x.nyttFormat(bok);
            const QByteArray monster = decimaler == 0 ? QByteArray("0") : "0." + QByteArray(decimaler, '0');
            x.talformat(f, monster.constData());
        }
        return f;
    };
    // Empty texts write no cell at all.
    auto text = [&](lxw_row_t rad, lxw_col_t kol, const QString& t, lxw_format* f = nullptr) {
        if (!t.isEmpty())
            x.text(blad, rad, kol, t.toUtf8().constData(), f);
    };
    for (qsizetype k = 0; k < e.rubriker.size(); ++k)
        text(0, lxw_col_t(k), e.rubriker[k], fet);
    x.kolumn(blad, 0, 0, 14, nullptr);
    x.kolumn(blad, 2, 3, 12, nullptr); // the meal and the clock time, whose bold header is wider than a time
    x.kolumn(blad, 5, 5, 40, nullptr);
    // Nutrient columns run from the first column after the fixed ones to the last heading.
    x.kolumn(blad, TExport::FASTA_KOLUMNER, lxw_col_t(e.rubriker.size()), 12, nullptr);
    x.las(blad, 1, 0); // the header row stays in view
    lxw_row_t r = 1;
    for (const TExportrad& rad : e.rader) {
        // Meal, day and period sums get a bold kind word.
        const bool summa = rad.slag != Exportrad::Livsmedel && rad.slag != Exportrad::Textrad;
        text(r, 0, e.slagord.value(qsizetype(rad.slag)), summa ? fet : nullptr);
        if (rad.dag > 0)
            x.tal(blad, r, 1, rad.dag, talformat(0));
        text(r, 2, rad.maltid);
        text(r, 3, rad.klockslag);
        text(r, 4, rad.kod);
        text(r, 5, rad.namn);
        if (rad.harGram)
            x.tal(blad, r, 6, avrundat(rad.gram, 1), talformat(1));
        for (qsizetype k = 0; k < rad.varden.size(); ++k) {
            if (!std::isnan(rad.varden[k]))
                x.tal(blad, r, lxw_col_t(TExport::FASTA_KOLUMNER + k), avrundat(rad.varden[k], e.decimaler[k]),
                      talformat(e.decimaler[k]));
        }
        ++r;
    }
    // The file exists only once the workbook is closed, so it is read back after this.
    if (x.stang(bok) != LXW_NO_ERROR)
        return misslyckas(QStringLiteral("Excel-filen kunde inte skapas"));
    QFile skriven(QFile::decodeName(tmpfil));
    if (!skriven.open(QIODevice::ReadOnly))
        return misslyckas(skriven.errorString());
    return textfil::skrivAtomiskt(fil, skriven.readAll(), fel);
}

} // namespace

bool SkrivExport(const QString& fil, bool xlsx, const TExport& e, QString* fel, const TCsvform& form)
{
    return xlsx ? skrivXlsx(fil, e, fel) : textfil::skrivAtomiskt(fil, ExportCsv(e, form), fel);
}

bool Dataexport::Exportera()
{
    const QString mapp = m_installningar.BerakningsMapp;
    const QString csv = QStringLiteral("CSV, UTF-8 (*.csv)");
    const QString xlsx = QStringLiteral("Excel (*.xlsx)");
    QString fil = m_dialoger.sparaFil(m_texter.rubrik, mapp, csv + QStringLiteral(";;") + xlsx,
                                      QDir(mapp).filePath(QStringLiteral("export.csv")));
    if (fil.isEmpty())
        return false;
    const QString andelse = QFileInfo(fil).suffix().toLower();
    // Any other suffix gets ".csv" appended: "diet.txt" becomes "diet.txt.csv".
    if (andelse != u"csv" && andelse != u"xlsx")
        fil += QStringLiteral(".csv");
    QString fel;
    // Case-insensitive, so "EXPORT.XLSX" is written as a workbook.
    if (!SkrivExport(fil, QFileInfo(fil).suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0, ByggExport(m_data, m_texter),
                     &fel, m_csvform)) {
        m_dialoger.visaMeddelande(rapport::KanInteSkriva(fil, fel), Dialoger::Ikon::Fel);
        return false;
    }
    return true;
}
