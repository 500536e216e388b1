#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSaveFile;

// Text files of the working folder: Windows-1252, one value per line, CR LF line ends.
namespace textfil {

QString franWin1252(const QByteArray& bytes);
QByteArray tillWin1252(const QString& text);

// Splits on CR LF, LF or CR; a final line end does not start another line.
QStringList delaRader(const QString& text);

// The lines of a file, or nothing when it cannot be opened or read.
std::optional<QStringList> lasRader(const QString& sokvag);

// Writes the lines, each ended by CR LF, atomically: a failure leaves the previous file whole.
bool skrivRader(const QString& sokvag, const QStringList& rader, QString* fel = nullptr);

// Writes bytes atomically.
bool skrivAtomiskt(const QString& sokvag, const QByteArray& innehall, QString* fel = nullptr);

// Writes a file line by line, each ended by CR LF, without holding it in memory; the file replaces
// the previous one only when spara() succeeds, so a failure leaves the previous file whole.
class Radskrivare {
public:
    explicit Radskrivare(const QString& sokvag);
    ~Radskrivare();
    bool oppna(QString* fel = nullptr);
    void skriv(const QString& rad);
    bool spara(QString* fel = nullptr);

private:
    bool tom(QString* fel);

    std::unique_ptr<QSaveFile> m_fil;
    QByteArray m_buffert;
    bool m_ok = true;
};

} // namespace textfil
