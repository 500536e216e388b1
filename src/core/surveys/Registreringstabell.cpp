#include "Registreringstabell.h"

#include "base/TextFil.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QString TOM;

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

QString SkvCell(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString s = text.mid(start);
    // Numbers get the decimal comma; a "." in a food name stays a ".".
    bool tal = false;
    s.toDouble(&tal);
    if (tal) {
        const qsizetype punkt = s.indexOf(u'.');
        if (punkt >= 0)
            s[punkt] = u',';
        return s;
    }
    if (s.contains(u'\r') || s.contains(u'\n')) {
        s.replace(u'\r', u' ');
        s.replace(u'\n', u' ');
    }
    if (s.contains(u';') || s.contains(u'"'))
        return u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s;
}

QStringList DelaSkvRad(const QString& rad, int kolumner)
{
    QStringList celler;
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
        celler.append(rad.mid(i, semikolon - i));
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

QStringList RegistreringsfilRader(const Registreringstabell& tabell)
{
    QStringList rader;
    QString rad;
    for (int r = 0; r < tabell.antalRader(); ++r) {
        if (!tabell.iBruk(r))
            continue;
        rad.clear();
        if (r > 0)
            rad += QString::number(r);
        rad += u';';
        for (int k = 1; k < reg::KOLUMNER; ++k) {
            rad += SkvCell(tabell.cell(r, k));
            rad += u';';
        }
        rad += u';';
        rader.append(rad);
    }
    return rader;
}

bool SkrivRegistreringsfil(const QString& sokvag, const Registreringstabell& tabell, int* dataRader, QString* fel)
{
    const QStringList rader = RegistreringsfilRader(tabell);
    if (dataRader)
        *dataRader = int(rader.size()) - 1;
    return textfil::skrivRader(sokvag, rader, fel);
}

TRegistreringslasning LasRegistreringsfil(const QString& sokvag, Registreringstabell& tabell, int kolumner)
{
    TRegistreringslasning las;
    QFile fil(sokvag);
    if (!fil.open(QIODevice::ReadOnly))
        return las;
    const QByteArray bytes = fil.readAll();
    // A file with NUL bytes is no text file at all (a calculation saved under another name, a picture).
    if (fil.error() != QFileDevice::NoError || bytes.contains('\0'))
        return las;
    const QStringList rader = textfil::delaRader(SkvText(bytes));
    las.ok = true;
    for (const QString& rad : rader) {
        if (las.rader >= reg::RADER) {
            ++las.overskott;
            continue;
        }
        // The whole line, however long: every cell of a wide registration is read.
        const QStringList celler = DelaSkvRad(rad, kolumner);
        for (int k = 1; k < celler.size(); ++k)
            tabell.sattCell(las.rader, k, celler.at(k));
        ++las.rader;
    }
    return las;
}
