/*
 * Keeps the 32 tip texts of info.txt in memory and converts them to and from the file's tagged
 * lines. Reading decodes the bytes (BOM-marked encoding, then UTF-8 if valid, else Windows-1252),
 * splits them into lines and groups the lines by their "M<n> " tag. Saving turns each text back
 * into tagged lines in category order and writes the whole file. Failures are reported through the
 * shared Dialoger and returned as false.
 */
#include "Tipstexter.h"

#include "base/TextFil.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

const std::array<QString, ANTAL_TIPSTEXTER + 1>& Tipskategorier()
{
    // Filled once, on the first call.
    static const std::array<QString, ANTAL_TIPSTEXTER + 1> namn = [] {
        std::array<QString, ANTAL_TIPSTEXTER + 1> n;
        const QString amnen[] = {QStringLiteral("Energi"), QStringLiteral("Protein"), QStringLiteral("Fett"),
                                 QStringLiteral("Kolh"),   QStringLiteral("Fiber"),   QStringLiteral("C"),
                                 QStringLiteral("Järn"),   QStringLiteral("Kalc")};
        for (int a = 0; a < 8; ++a) {
            // Energy is "låg"/"hög"; the others take the neuter "lågt"/"högt".
            const bool energi = a == 0;
            // Nutrient a owns categories a*4+1 .. a*4+4, e.g. Fett (a = 2) is 9 "mkt lågt", 10
            // "lågt", 11 "bra", 12 "högt".
            n[a * 4 + 1] = amnen[a] + (energi ? QStringLiteral(" mkt låg") : QStringLiteral(" mkt lågt"));
            n[a * 4 + 2] = amnen[a] + (energi ? QStringLiteral(" låg") : QStringLiteral(" lågt"));
            n[a * 4 + 3] = amnen[a] + QStringLiteral(" bra");
            n[a * 4 + 4] = amnen[a] + (energi ? QStringLiteral(" hög") : QStringLiteral(" högt"));
        }
        return n;
    }();
    return namn;
}

QString Tipstexter::Avkoda(const QByteArray& bytes)
{
    if (const auto kodning = QStringConverter::encodingForData(bytes)) {
        // A detected non-UTF-8 encoding is used as found; UTF-8 is taken from detection only when
        // the bytes start with its mark.
        if (*kodning != QStringConverter::Utf8 || bytes.startsWith("\xEF\xBB\xBF")) {
            QStringDecoder avkodare(*kodning);
            return avkodare(bytes);
        }
    }
    // A file saved as UTF-8 without a mark is read as such when it is valid UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Bytes that are not valid UTF-8 are read as Windows-1252.
    return textfil::franWin1252(bytes);
}

Tipstexter::Texter Tipstexter::Tolka(const QStringList& rader)
{
    std::array<QStringList, ANTAL_TIPSTEXTER + 1> delar;
    for (const QString& rad : rader) {
        // "M" + 1-32 without a leading zero + " ".
        if (!rad.startsWith(u'M'))
            continue;
        const qsizetype blank = rad.indexOf(u' ');
        // The blank must sit at index 2 or 3, i.e. one or two digits; "M07 x" is rejected for its
        // leading zero.
        if (blank < 2 || blank > 3 || rad.at(1) == u'0')
            continue;
        bool ok = false;
        const int n = QStringView(rad).mid(1, blank - 1).toInt(&ok);
        // toInt alone would accept "M+1 x", so both ends of the number must be digits; "M33 x"
        // fails the range.
        if (!ok || n < 1 || n > ANTAL_TIPSTEXTER || !rad.at(blank - 1).isDigit() || !rad.at(1).isDigit())
            continue;
        // The rest of the line is kept as written, even when empty, and lines of one category keep
        // their file order.
        delar[n].append(rad.mid(blank + 1));
    }
    Texter texter;
    for (int n = 1; n <= ANTAL_TIPSTEXTER; ++n)
        texter[n] = delar[n].join(u'\n');
    return texter;
}

QStringList Tipstexter::Rader(const Texter& texter)
{
    QStringList ut;
    for (int n = 1; n <= ANTAL_TIPSTEXTER; ++n) {
        QStringList rader = texter[n].split(u'\n');
        for (QString& r : rader)
            r.remove(u'\r');
        // Trailing blank lines are dropped, so an empty text writes no lines at all.
        while (!rader.isEmpty() && rader.constLast().trimmed().isEmpty())
            rader.removeLast();
        const QString tagg = QStringLiteral("M%1 ").arg(n);
        for (const QString& r : rader)
            ut.append(tagg + r);
    }
    return ut;
}

bool Tipstexter::LasTipstexter()
{
    // A missing file is not an error: all texts are cleared and true is returned.
    if (!QFileInfo::exists(m_sokvag)) {
        texter = Texter{};
        return true;
    }
    QFile fil(m_sokvag);
    if (!fil.open(QIODevice::ReadOnly)) {
        m_dialoger.visaMeddelande(QStringLiteral("Kan inte läsa %1: %2").arg(m_sokvag, fil.errorString()),
                                  Dialoger::Ikon::Fel);
        return false;
    }
    const QByteArray bytes = fil.readAll();
    // A read that fails after opening is reported the same way, and the texts are left unchanged.
    if (fil.error() != QFileDevice::NoError) {
        m_dialoger.visaMeddelande(QStringLiteral("Kan inte läsa %1: %2").arg(m_sokvag, fil.errorString()),
                                  Dialoger::Ikon::Fel);
        return false;
    }
    // texter is replaced only after decoding, splitting and parsing have all finished.
    texter = Tolka(textfil::delaRader(Avkoda(bytes)));
    return true;
}

bool Tipstexter::SparaTipstexter()
{
    if (!textfil::skrivRader(m_sokvag, Rader(texter))) {
        m_dialoger.visaMeddelande(QStringLiteral("Kan ej spara tips-texterna"), Dialoger::Ikon::Fel);
        return false;
    }
    return true;
}
