#pragma once

#include <QObject>
#include <QString>
#include <memory>

// One program per working folder: the first start holds the folder's lock file and listens on a local
// socket named after the user and the folder, in a folder only the user can create files in; a later
// start of the same user on the same folder hands its calculation file to it and ends. Both ends check
// that the other runs as the same user before anything is handed over. A start that finds the lock held
// but nobody answering (the first program hangs, or runs on another machine that shares the folder) must
// not write the folder; nor one that finds something else than a file where the lock belongs.
class Ensamstart : public QObject {
    Q_OBJECT
public:
    enum class Lage {
        Forst,      // this program holds the folder
        Overlamnad, // another program of this user took over the file; this start ends
        Upptagen,   // another program holds the folder and cannot be reached
        Ogiltig,    // the lock's place holds a folder, a link or another thing that is no file (lasfel says which)
    };

    explicit Ensamstart(const QString& arbetsmapp, QObject* parent = nullptr);
    ~Ensamstart() override;

    // fil: the calculation named on the command line (empty: none). vantaMs: how long a running program
    // may take to answer before it is taken to hang.
    Lage starta(const QString& fil, int vantaMs = 3000);

    // The socket name: the same for one user and one folder, whatever path leads to the folder.
    static QString servernamn(const QString& anvandare, const QString& arbetsmapp);
    // The socket's full path in the user's own socket folder; empty when there is no safe folder.
    QString socket() const;
    QString lasfil() const;
    bool haller() const;
    // Ogiltig: what lies in the lock's place, as a question whether to open read-only, in the language.
    QString lasfel(int sprak) const;

signals:
    // A later start handed over a file (empty: it only wants the program in front).
    void filOnskas(const QString& fil);

private:
    bool lamnaOver(const QString& fil, int vantaMs);
    void lyssna();
    void taEmot();

    // The lock and the socket server: kept out of this header, so that only this class needs Qt Network.
    struct Delar;
    std::unique_ptr<Delar> m_d;
    QString m_arbetsmapp;
    QString m_socket;
    int m_ogiltigtLas = 0; // what lies in the lock's place when it is no file (see Ensamstart.cpp)
    QString m_lanken;      // where a link in the lock's place points
};

inline const QString UPPTAGEN_FRAGA = QStringLiteral(
    "En annan Matlund använder redan arbetsmappen %1 (den svarar inte, eller körs på en annan dator). "
    "Om båda skriver i mappen kan ändringar gå förlorade.\n\nVill du öppna Matlund skrivskyddat? Du kan då "
    "öppna och titta på beräkningar, men ingenting sparas.\n\nOm den andra Matlund inte längre körs "
    "(datorn stängdes av mitt i), kan du ta bort låsfilen %2 och starta igen.");
