#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// Text files of the working folder: Windows-1252, one value per line, CR LF line ends.
namespace textfil {

QString franWin1252(const QByteArray& bytes);
QByteArray tillWin1252(const QString& text);

// Splits on CR LF, LF or CR; a final line end does not start another line.
QStringList delaRader(const QString& text);

// Opens a file for reading only when it is a regular file (also through a link). A named pipe or a
// device under a data file's name would block the reading for ever or never end; it counts as a file
// that cannot be read. orsak: why it could not be opened.
bool oppnaVanligFil(QFile& fil, QString* orsak = nullptr);

// The lines of a file, or nothing when it cannot be opened or read (also when it is no regular file).
std::optional<QStringList> lasRader(const QString& sokvag);

// The lines of a file as views into its one decoded text: a file of many thousand lines (a
// calculation) is read without a string per line. The views stay valid while the object lives,
// also when it is moved.
class Radvyer {
public:
    qsizetype size() const { return qsizetype(m_rader.size()); }
    QStringView at(qsizetype i) const { return m_rader[std::size_t(i)]; }
    // An empty view past the last line.
    QStringView value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QStringView(); }
    const std::vector<QStringView>& rader() const { return m_rader; }

    // Splits as delaRader does.
    static Radvyer dela(QString text);
    // Views of the lines of a list; the list must outlive them.
    static std::vector<QStringView> av(const QStringList& rader);

private:
    QString m_text;
    std::vector<QStringView> m_rader;
};

// The lines of a file as views, or nothing when it cannot be opened or read.
std::optional<Radvyer> lasRadvyer(const QString& sokvag);

// Writes the lines, each ended by CR LF, atomically: a failure leaves the previous file whole.
bool skrivRader(const QString& sokvag, const QStringList& rader, QString* fel = nullptr);

// Writes bytes atomically.
bool skrivAtomiskt(const QString& sokvag, const QByteArray& innehall, QString* fel = nullptr);

// Writes a text file line by line, atomically. The file is unbuffered, so a refused write (a full
// disk) shows at that write and not only when the buffer is flushed at the commit, which reports
// success for a file cut short. Text is encoded in blocks: memory stays small however long the file.
class Radskrivare {
public:
    // How the text is stored: Windows-1252, or the same characters (what Windows-1252 holds of the
    // text) as UTF-8 after a byte-order mark, for a text whose Windows-1252 bytes would read as UTF-8.
    enum class Kodning { Win1252, Utf8MedBom };
    explicit Radskrivare(const QString& sokvag, Kodning kodning = Kodning::Win1252);
    Radskrivare(const Radskrivare&) = delete;
    Radskrivare& operator=(const Radskrivare&) = delete;

    // One line, ended by CR LF.
    void skriv(const QString& rad);
    // Writes what is left and replaces the file; false (the previous file whole) when any step failed.
    bool avsluta(QString* fel = nullptr);
    // Whether the file could be opened, for writers that stop before doing any work.
    bool oppna(QString* fel = nullptr) const
    {
        if (!m_fel.isEmpty() && fel)
            *fel = m_fel;
        return m_fel.isEmpty();
    }
    bool spara(QString* fel = nullptr) { return avsluta(fel); }

private:
    void skrivBlock();
    void misslyckas(const QString& orsak);

    QSaveFile m_fil;
    Kodning m_kodning;
    QString m_block;
    QString m_fel; // the first failure; empty while all is well
};

} // namespace textfil
