#include "Registreringstabell.h"

#include "base/Formelskydd.h"

#include "base/TextFil.h"

#include <QFile>
#include <charconv>
#include <QStringDecoder>

namespace {

const QString TOM;

// A cell that is a number, such as "3.4", "-12" or "1e-05" (the table's and the program's numbers).
bool arTal(QStringView s)
{
    constexpr qsizetype MAX = 48;
    if (s.isEmpty() || s.size() > MAX)
        return false;
    char buf[MAX];
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E'))
            return false;
        buf[i] = char(c);
    }
    double v = 0.0;
    const auto [slut, fel] = std::from_chars(buf, buf + s.size(), v);
    return fel == std::errc() && slut == buf + s.size();
}

} // namespace

const QString& Registreringstabell::cell(int rad, int kolumn) const
{
    if (rad < 0 || rad >= m_rader.size() || kolumn < 0 || kolumn >= reg::KOLUMNER)
        return TOM;
    return m_rader.at(rad).at(kolumn);
}

void Registreringstabell::sattCell(int rad, int kolumn, const QString& text)
{
    if (rad < 0 || rad > reg::SISTA_RAD || kolumn < 1 || kolumn >= reg::KOLUMNER)
        return;
    if (rad >= m_rader.size()) {
        if (text.isEmpty())
            return;
        m_rader.resize(rad + 1, QStringList(reg::KOLUMNER));
    }
    m_rader[rad][kolumn] = text;
}

void Registreringstabell::sattRad(int rad, QStringList celler)
{
    if (rad < 0 || rad > reg::SISTA_RAD)
        return;
    celler.resize(reg::KOLUMNER);
    if (rad >= m_rader.size())
        m_rader.resize(rad + 1, QStringList(reg::KOLUMNER));
    m_rader[rad] = std::move(celler);
}

std::optional<int> Registreringstabell::forstaLedigaRad() const
{
    for (int r = 1; r <= reg::SISTA_RAD; ++r) {
        if (!iBruk(r))
            return r;
    }
    return std::nullopt;
}

void Registreringstabell::tomRad(int rad)
{
    if (rad >= 1 && rad < m_rader.size())
        m_rader[rad] = QStringList(reg::KOLUMNER);
}

void Registreringstabell::taBortRad(int rad)
{
    if (rad >= 1 && rad < m_rader.size())
        m_rader.removeAt(rad);
}

void Registreringstabell::skjutIn(int rad)
{
    if (rad < 1 || rad >= m_rader.size())
        return;
    m_rader.insert(rad, QStringList(reg::KOLUMNER));
    if (m_rader.size() > reg::RADER)
        m_rader.resize(reg::RADER);
}

void Registreringstabell::tomAllaRader()
{
    if (m_rader.size() > 1)
        m_rader.resize(1);
}

namespace {

// A text a spreadsheet would take for a formula.
QString skvCell(const QString& text, bool formelskydd)
{
    // Most cells need nothing done: no leading blank, no ".", nothing to quote.
    bool orord = text.isEmpty() || (text.at(0) != u' ' && !(formelskydd && Formelstart(text.at(0))));
    for (qsizetype i = 0; orord && i < text.size(); ++i) {
        const QChar c = text.at(i);
        orord = c != u'.' && c != u';' && c != u'"' && c != u'\r' && c != u'\n';
    }
    if (orord)
        return text;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString s = text.mid(start);
    // Numbers get the decimal comma; a "." in a food name stays a ".".
    if (arTal(s)) {
        const qsizetype punkt = s.indexOf(u'.');
        if (punkt >= 0)
            s[punkt] = u',';
        return s;
    }
    if (s.contains(u'\r') || s.contains(u'\n')) {
        s.replace(u'\r', u' ');
        s.replace(u'\n', u' ');
    }
    // "=1+1" or "-x" is shown as the text it is, not computed: a leading "'" marks a text cell.
    if (formelskydd && !s.isEmpty() && Formelstart(s.at(0)))
        s.prepend(u'\'');
    if (s.contains(u';') || s.contains(u'"'))
        return u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s;
}

} // namespace

QString SkvCell(const QString& text)
{
    return skvCell(text, false);
}

QString SkvExportcell(const QString& text)
{
    return skvCell(text, true);
}

QString SkvTextcell(const QString& text)
{
    bool orord = text.isEmpty() || !Formelstart(text.at(0));
    for (qsizetype i = 0; orord && i < text.size(); ++i) {
        const QChar c = text.at(i);
        orord = c != u';' && c != u'"' && c != u'\r' && c != u'\n';
    }
    if (orord)
        return text;
    QString s = text;
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    if (!s.isEmpty() && Formelstart(s.at(0)) && !arTal(s))
        s.prepend(u'\'');
    if (s.contains(u';') || s.contains(u'"'))
        return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s;
}

QStringList DelaSkvRad(QStringView rad, int kolumner)
{
    QStringList celler;
    celler.reserve(kolumner);
    const qsizetype n = rad.size();
    qsizetype i = 0;
    while (i < n && celler.size() < kolumner) {
        if (rad.at(i) == u'"') {
            // A quoted cell: up to the quote that is not doubled, which must end the cell.
            QString cell;
            qsizetype j = i + 1;
            bool slut = false;
            while (j < n) {
                if (rad.at(j) == u'"') {
                    if (j + 1 < n && rad.at(j + 1) == u'"') {
                        cell += u'"';
                        j += 2;
                        continue;
                    }
                    slut = true;
                    break;
                }
                cell += rad.at(j++);
            }
            if (slut && (j + 1 == n || rad.at(j + 1) == u';')) {
                celler.append(cell);
                i = j + 2;
                continue;
            }
            // Not quoted after all: the quote is part of the text.
        }
        qsizetype semikolon = rad.indexOf(u';', i);
        if (semikolon < 0)
            semikolon = n;
        celler.append(rad.mid(i, semikolon - i).toString());
        i = semikolon + 1;
    }
    return celler;
}

QString SkvText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    bool baraAscii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            baraAscii = false;
            break;
        }
    }
    if (!baraAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return textfil::franWin1252(bytes);
}

namespace {

// A cell as the file will hold it. A character Windows-1252 lacks becomes a substitute, and one that is
// not seen (a byte-order mark or a zero-width space inside a UTF-8 file read) is left out; the cell is
// shaped after that, so that blanks or a number it uncovers are written as they will read back.
QString iFilen(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && (c.unicode() < 0xA0 || c.unicode() > 0xFF))
            return textfil::franWin1252(textfil::tillWin1252(text));
    }
    return text;
}

QString filcell(const Registreringstabell& tabell, int r, int k)
{
    return SkvCell(iFilen(tabell.cell(r, k)));
}

void filrad(const Registreringstabell& tabell, int r, QString& rad)
{
    rad.clear();
    if (r > 0)
        rad += QString::number(r);
    rad += u';';
    for (int k = 1; k < reg::KOLUMNER; ++k) {
        rad += filcell(tabell, r, k);
        rad += u';';
    }
    rad += u';';
}

// Whether the row holds a food as written: a name of blanks (or of what the file cannot hold) reads
// back as none.
bool skrivsIBruk(const Registreringstabell& tabell, int r)
{
    if (!tabell.iBruk(r))
        return false;
    for (const QChar c : filcell(tabell, r, reg::LIVSMEDEL))
        if (c != u' ')
            return true;
    return false;
}

// Whether the Windows-1252 bytes of the rows would be taken for UTF-8 (see SkvText): some byte beyond
// ASCII, and all of them valid UTF-8. The cells are looked at one by one: what lies between them and
// what the writing changes in them is ASCII, which neither starts nor ends a UTF-8 sequence.
bool laseSomUtf8(const Registreringstabell& tabell, int rader)
{
    bool utomAscii = false;
    for (int r = 0; r < rader; ++r) {
        for (int k = 1; k < reg::KOLUMNER; ++k) {
            const QString& cell = tabell.cell(r, k);
            bool ascii = true;
            for (const QChar c : cell)
                ascii = ascii && c.unicode() < 0x80;
            if (ascii)
                continue;
            const QByteArray bytes = textfil::tillWin1252(cell);
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString avkodad = utf8.decode(bytes); // decoding happens on conversion
            if (utf8.hasError())
                return false;
            for (const char b : bytes)
                utomAscii = utomAscii || static_cast<unsigned char>(b) >= 0x80;
        }
    }
    return utomAscii;
}

} // namespace

bool SkrivRegistreringsfil(const QString& sokvag, const Registreringstabell& tabell, int* dataRader, QString* fel)
{
    // The header line, and every row up to the last food: the reader puts line i in row i, so an
    // empty row between foods is written too, and the rows after it keep their places.
    int rader = 1;
    for (int r = tabell.antalRader() - 1; r > 0; --r) {
        if (skrivsIBruk(tabell, r)) {
            rader = r + 1;
            break;
        }
    }
    // Windows-1252, as always; a text whose bytes would read back as other letters ("MjÃ¶lk" as "Mjölk")
    // is written as UTF-8 with its mark instead.
    textfil::Radskrivare skrivare(sokvag, laseSomUtf8(tabell, rader) ? textfil::Radskrivare::Kodning::Utf8MedBom
                                                                      : textfil::Radskrivare::Kodning::Win1252);
    if (!skrivare.oppna(fel))
        return false;
    int iBruk = 0;
    QString rad;
    for (int r = 0; r < rader; ++r) {
        filrad(tabell, r, rad);
        skrivare.skriv(rad);
        if (r > 0 && skrivsIBruk(tabell, r))
            ++iBruk;
    }
    if (dataRader)
        *dataRader = iBruk;
    return skrivare.spara(fel);
}

TRegistreringslasning LasRegistreringsfil(const QString& sokvag, Registreringstabell& tabell, int kolumner)
{
    TRegistreringslasning las;
    QFile fil(sokvag);
    if (!textfil::oppnaVanligFil(fil))
        return las;
    const QByteArray bytes = fil.readAll();
    // A file with NUL bytes is no text file at all (a calculation saved under another name, a picture).
    if (fil.error() != QFileDevice::NoError || bytes.contains('\0'))
        return las;
    const QString text = SkvText(bytes);
    las.ok = true;
    // Line by line over the text (CR LF, LF or CR), without copying the lines.
    const qsizetype n = text.size();
    for (qsizetype start = 0, i = 0; start < n; start = i) {
        while (i < n && text.at(i) != u'\r' && text.at(i) != u'\n')
            ++i;
        const QStringView rad = QStringView(text).mid(start, i - start);
        if (i < n && text.at(i) == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        if (i < n)
            ++i;
        if (las.rader >= reg::RADER) {
            ++las.overskott;
            continue;
        }
        // The whole line, however long: every cell of a wide registration is read.
        QStringList celler = DelaSkvRad(rad, kolumner);
        if (celler.size() > 1) {
            celler[0].clear(); // the row number: the row's place gives it
            tabell.sattRad(las.rader, std::move(celler));
        }
        ++las.rader;
    }
    return las;
}
