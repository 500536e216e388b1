// The calculation files of a statistics run: given, or listed from a folder by the bytes of each name.
#include "Statistik.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>

namespace {

// "*.diet", case ignored as the folder listing always ignored it.
bool dietnamn(const std::string& namn)
{
    static constexpr std::string_view ANDELSE = ".diet";
    if (namn.size() <= ANDELSE.size())
        return false;
    for (std::size_t i = 0; i < ANDELSE.size(); ++i) {
        const char c = namn[namn.size() - ANDELSE.size() + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != ANDELSE[i])
            return false;
    }
    return true;
}

// What a name leads to when it is no plain file.
QString ingenFil(const std::filesystem::file_status& status)
{
    namespace fs = std::filesystem;
    switch (status.type()) {
    case fs::file_type::fifo:
        return QStringLiteral("ett namngivet rör (FIFO), ingen fil");
    case fs::file_type::socket:
        return QStringLiteral("en socket, ingen fil");
    case fs::file_type::block:
    case fs::file_type::character:
        return QStringLiteral("en enhet, ingen fil");
    case fs::file_type::not_found:
        return QStringLiteral("en länk som inte leder till någon fil");
    default:
        return QStringLiteral("ingen vanlig fil");
    }
}

// A file name's bytes as text: UTF-8 where they are, every other byte as \xNN.
QString visatNamn(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar c = uchar(bytes[i]);
        const int langd = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool giltig = langd > 0 && i + langd <= bytes.size();
        for (int k = 1; giltig && k < langd; ++k)
            giltig = (uchar(bytes[i + k]) & 0xC0) == 0x80;
        const QString tecken = giltig ? QString::fromUtf8(bytes.mid(i, langd)) : QString();
        if (giltig && !tecken.contains(QChar::ReplacementCharacter)) {
            text += tecken;
            i += langd;
        } else {
            text += QStringLiteral("\\x") + QString::number(c, 16).toUpper().rightJustified(2, u'0');
            ++i;
        }
    }
    return text;
}

} // namespace

TFillista::TFillista(const QStringList& sokvagar)
{
    for (const QString& s : sokvagar) {
        m_namn += s;
        m_slut.push_back(m_namn.size());
    }
}

QString TFillista::sokvag(int i) const
{
    const qsizetype start = i == 0 ? 0 : m_slut[std::size_t(i - 1)];
    QString sokvag = m_mapp;
    sokvag += QStringView(m_namn).mid(start, m_slut[std::size_t(i)] - start);
    return sokvag;
}

TFillista TFillista::iMapp(const QString& mapp)
{
    // Without the file information QDir keeps for every entry while it sorts: a folder of 10,000
    // calculations would cost megabytes. Sorted as QDir::Name sorts. Listed by the bytes of each name,
    // so that a name Qt cannot carry is seen and named instead of silently lost.
    namespace fs = std::filesystem;
    QString namn;
    std::vector<std::pair<qsizetype, qsizetype>> delar; // start and length in namn
    TFillista lista;
    const QByteArray mappnamn = QFile::encodeName(mapp);
    std::error_code fel;
    for (fs::directory_iterator it(fs::path(mappnamn.toStdString()), fel), slut; !fel && it != slut; it.increment(fel)) {
        const std::string bytes = it->path().filename().native();
        if (bytes.empty() || bytes.front() == '.' || !dietnamn(bytes))
            continue;
        const QByteArray radat(bytes.data(), qsizetype(bytes.size()));
        const QString fil = QFile::decodeName(radat);
        std::error_code s;
        const fs::file_status status = it->status(s); // through a link
        if (fs::is_directory(status))
            continue; // a folder named so is no file, as before
        const QString orsak = QFile::encodeName(fil) != radat ? QStringLiteral("namnet är inte UTF-8 (kanske Latin-1) "
                                                                                "och kan inte öppnas; byt namn på filen")
                              : !fs::is_regular_file(status) ? ingenFil(status)
                                                               : QString();
        if (!orsak.isEmpty()) {
            lista.m_ejLasbara.append({QDir(mapp).filePath(visatNamn(radat)), orsak});
            continue;
        }
        delar.emplace_back(namn.size(), fil.size());
        namn += fil;
    }
    std::sort(lista.m_ejLasbara.begin(), lista.m_ejLasbara.end(),
              [](const Olasbar& a, const Olasbar& b) { return a.fil < b.fil; });
    const QStringView alla(namn);
    std::sort(delar.begin(), delar.end(),
              [&alla](const auto& a, const auto& b) { return alla.mid(a.first, a.second) < alla.mid(b.first, b.second); });
    lista.m_mapp = QDir(mapp).path() + u'/';
    lista.m_namn.reserve(namn.size());
    for (const auto& [start, langd] : delar) {
        lista.m_namn += alla.mid(start, langd);
        lista.m_slut.push_back(lista.m_namn.size());
    }
    return lista;
}

