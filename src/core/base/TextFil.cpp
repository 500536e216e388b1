#include "TextFil.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace textfil {

QString franWin1252(const QByteArray& bytes)
{
    QStringDecoder dekoder("windows-1252");
    return dekoder.decode(bytes);
}

QByteArray tillWin1252(const QString& text)
{
    QStringEncoder kodare("windows-1252", QStringEncoder::Flag::Default);
    return kodare.encode(text);
}

QStringList delaRader(const QString& text)
{
    QStringList rader;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            rader.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        rader.append(text.mid(start));
    return rader;
}

std::optional<QStringList> lasRader(const QString& sokvag)
{
    QFile fil(sokvag);
    if (!fil.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = fil.readAll();
    if (fil.error() != QFileDevice::NoError)
        return std::nullopt;
    return delaRader(franWin1252(bytes));
}

bool skrivAtomiskt(const QString& sokvag, const QByteArray& innehall, QString* fel)
{
    QSaveFile fil(sokvag);
    if (!fil.open(QIODevice::WriteOnly)) {
        if (fel)
            *fel = fil.errorString();
        return false;
    }
    if (fil.write(innehall) != innehall.size()) {
        if (fel)
            *fel = fil.errorString();
        fil.cancelWriting();
        return false;
    }
    if (!fil.commit()) {
        if (fel)
            *fel = fil.errorString();
        return false;
    }
    return true;
}

Radskrivare::Radskrivare(const QString& sokvag) : m_fil(std::make_unique<QSaveFile>(sokvag)) {}

Radskrivare::~Radskrivare() = default;

bool Radskrivare::oppna(QString* fel)
{
    m_ok = m_fil->open(QIODevice::WriteOnly);
    if (!m_ok && fel)
        *fel = m_fil->errorString();
    return m_ok;
}

void Radskrivare::skriv(const QString& rad)
{
    m_buffert += tillWin1252(rad);
    m_buffert += "\r\n";
    if (m_buffert.size() >= 1 << 16)
        tom(nullptr);
}

bool Radskrivare::tom(QString* fel)
{
    if (m_ok && !m_buffert.isEmpty() && m_fil->write(m_buffert) != m_buffert.size())
        m_ok = false;
    m_buffert.clear();
    if (!m_ok && fel)
        *fel = m_fil->errorString();
    return m_ok;
}

bool Radskrivare::spara(QString* fel)
{
    if (!tom(fel)) {
        m_fil->cancelWriting();
        return false;
    }
    if (!m_fil->commit()) {
        if (fel)
            *fel = m_fil->errorString();
        return false;
    }
    return true;
}

bool skrivRader(const QString& sokvag, const QStringList& rader, QString* fel)
{
    QString text;
    for (const QString& rad : rader) {
        text += rad;
        text += QStringLiteral("\r\n");
    }
    return skrivAtomiskt(sokvag, tillWin1252(text), fel);
}

} // namespace textfil
