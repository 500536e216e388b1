#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

// The one check every command makes before it writes a file: the file to write must be none of the
// files the command reads, none of a read calculation's family (the ".diet" and the companion files
// that opening it reads) and none of the working folder's own files (tables, settings, language, norm
// and list files). Names are compared as the files they lead to: through symbolic links and linked
// folders by the canonical path, hard links by the file itself, and a name not there yet by its place.
// The checks run in turn and stop at the first collision.
class Utfilkontroll {
public:
    explicit Utfilkontroll(const QString& utfil);

    // A file the command reads.
    Utfilkontroll& lases(const QString& indata);
    // A calculation the command opens, with its family.
    Utfilkontroll& lasesBerakning(const QString& diet);
    // The working folder the command starts the program's state from.
    Utfilkontroll& arbetsmapp(const QString& mapp);

    bool ok() const { return m_krock.isEmpty(); }
    // Empty when ok(); otherwise why the file is not written: "Skriver inte X: det är …".
    QString orsak() const;

private:
    enum class Slag { Indata, Familj, Arbetsmapp };
    bool sammaFil(const QString& annan) const;
    void krock(Slag slag, const QString& fil, const QString& agare = {});

    QString m_utfil;
    QString m_kanonisk;
    std::filesystem::path m_sokvag;
    bool m_finns = false;
    Slag m_slag = Slag::Indata;
    QString m_krock; // the file the output would replace
    QString m_agare; // the calculation of a family member
};

// The calculation file and the files beside it that opening it reads: notes, norm and the norm's inputs.
QStringList Berakningsfamilj(const QString& diet);
// Whether a name in the working folder is one of the folder's own files: the tables (*.db and their
// journals), settings and lists (*.txt, *.para), norms (*.norm and the delivered tables), the language
// file, the lock and recovery files and the help pages, whether or not the file is there yet.
bool ArArbetsmappsfil(const QString& namn);
