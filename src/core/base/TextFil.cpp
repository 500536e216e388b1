#include "TextFil.h"
#include "Skrivskydd.h"

#include "FastText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>

namespace textfil {

QString franWin1252(const QByteArray& bytes)
{
    // Every byte of Windows-1252 has its character (the five unassigned ones map to themselves, as
    // the system's converter does), so one table decodes it.
    return win1252::avkoda(bytes.constData(), int(bytes.size()));
}

QByteArray tillWin1252(const QString& text)
{
    QStringEncoder kodare("windows-1252", QStringEncoder::Flag::Default);
    return kodare.encode(text);
}

QStringList delaRader(const QString& text)
{
    const Radvyer vyer = Radvyer::dela(text);
    QStringList rader;
    rader.reserve(vyer.size());
    for (QStringView rad : vyer.rader())
        rader.append(rad.toString());
    return rader;
}

Radvyer Radvyer::dela(QString text)
{
    Radvyer ut;
    ut.m_text = std::move(text);
    const QStringView hela(ut.m_text);
    const char16_t* const tecken = hela.utf16();
    const qsizetype n = hela.size();
    ut.m_rader.reserve(std::size_t(std::count(tecken, tecken + n, u'\n') + 1));
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = tecken[i];
        if (c > u'\r' || (c != u'\r' && c != u'\n'))
            continue;
        ut.m_rader.push_back(hela.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && tecken[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        ut.m_rader.push_back(hela.mid(start));
    return ut;
}

std::vector<QStringView> Radvyer::av(const QStringList& rader)
{
    return std::vector<QStringView>(rader.cbegin(), rader.cend());
}

bool oppnaVanligFil(QFile& fil, QString* orsak)
{
    const QFileInfo info(fil.fileName());
    if (info.exists() && !info.isFile()) {
        if (orsak)
            *orsak = info.isDir() ? QStringLiteral("en mapp, ingen fil") : QStringLiteral("ingen vanlig fil");
        return false;
    }
    if (fil.open(QIODevice::ReadOnly))
        return true;
    if (orsak)
        *orsak = fil.errorString();
    return false;
}

namespace {

std::optional<QByteArray> lasBytes(const QString& sokvag)
{
    QFile fil(sokvag);
    if (!oppnaVanligFil(fil))
        return std::nullopt;
    QByteArray bytes = fil.readAll();
    if (fil.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QStringList> lasRader(const QString& sokvag)
{
    const auto bytes = lasBytes(sokvag);
    if (!bytes)
        return std::nullopt;
    return delaRader(franWin1252(*bytes));
}

std::optional<Radvyer> lasRadvyer(const QString& sokvag)
{
    const auto bytes = lasBytes(sokvag);
    if (!bytes)
        return std::nullopt;
    return Radvyer::dela(franWin1252(*bytes));
}

namespace {

// Characters encoded and written at a time.
constexpr qsizetype BLOCKSTORLEK = 64 * 1024;

// A short write (a full disk) sets no error text of its own.
QString felText(const QFileDevice& fil)
{
    const QString text = fil.errorString();
    if (text.isEmpty() || text == u"Unknown error")
        return QStringLiteral("skrivningen misslyckades (disken kan vara full)");
    return text;
}

// Writes all of the bytes; a short count is a failure (QIODevice returns it when the disk fills up).
bool skrivHelt(QSaveFile& fil, const QByteArray& bytes)
{
    return fil.write(bytes) == bytes.size();
}

QString& skrivskyddsorsak()
{
    static QString orsak;
    return orsak;
}

} // namespace

void sattSkrivskydd(const QString& orsak)
{
    skrivskyddsorsak() = orsak;
}

bool skrivskyddat()
{
    return !skrivskyddsorsak().isEmpty();
}

Radskrivare::Radskrivare(const QString& sokvag, Kodning kodning) : m_fil(sokvag), m_kodning(kodning)
{
    if (skrivskyddat())
        m_fel = skrivskyddsorsak();
    else if (!m_fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        m_fel = felText(m_fil);
    else if (m_kodning == Kodning::Utf8MedBom && !skrivHelt(m_fil, QByteArrayLiteral("\xEF\xBB\xBF")))
        m_fel = felText(m_fil);
}

void Radskrivare::misslyckas(const QString& orsak)
{
    if (m_fel.isEmpty())
        m_fel = orsak;
    m_block.clear();
}

void Radskrivare::skrivBlock()
{
    if (m_block.isEmpty())
        return;
    QByteArray bytes = tillWin1252(m_block);
    if (m_kodning == Kodning::Utf8MedBom)
        bytes = franWin1252(bytes).toUtf8();
    if (bytes.isEmpty()) // one byte per character: an empty result is a failed conversion, not a text
        misslyckas(QStringLiteral("texten kunde inte kodas"));
    else if (!skrivHelt(m_fil, bytes))
        misslyckas(felText(m_fil));
    m_block.clear();
}

void Radskrivare::skriv(const QString& rad)
{
    if (!m_fel.isEmpty())
        return;
    m_block += rad;
    m_block += QStringLiteral("\r\n");
    if (m_block.size() >= BLOCKSTORLEK)
        skrivBlock();
}

bool Radskrivare::avsluta(QString* fel)
{
    if (m_fel.isEmpty())
        skrivBlock();
    if (m_fel.isEmpty() && !m_fil.commit())
        m_fel = felText(m_fil);
    if (!m_fel.isEmpty()) {
        if (m_fil.isOpen())
            m_fil.cancelWriting();
        if (fel)
            *fel = m_fel;
        return false;
    }
    return true;
}

bool skrivAtomiskt(const QString& sokvag, const QByteArray& innehall, QString* fel)
{
    QSaveFile fil(sokvag);
    QString orsak;
    if (skrivskyddat()) {
        orsak = skrivskyddsorsak();
    } else if (!fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        orsak = felText(fil);
    } else if (!skrivHelt(fil, innehall)) {
        orsak = felText(fil);
        fil.cancelWriting();
    } else if (!fil.commit()) {
        orsak = felText(fil);
    }
    if (orsak.isEmpty())
        return true;
    if (fel)
        *fel = orsak;
    return false;
}

bool skrivRader(const QString& sokvag, const QStringList& rader, QString* fel)
{
    Radskrivare skrivare(sokvag);
    for (const QString& rad : rader)
        skrivare.skriv(rad);
    return skrivare.avsluta(fel);
}

} // namespace textfil
