#pragma once

#include "app/Program.h"
#include "base/Dialoger.h"

#include <QByteArray>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

// Dialogs that nobody answers: a file dialog takes the next name queued, a question gets "Nej" (the
// cautious answer: nothing is saved or dropped unasked), and every message is kept for the target.
class Fuzzdialoger : public Dialoger {
public:
    QStringList meddelanden;
    QQueue<QString> filer;

    void visaMeddelande(const QString& text, Ikon) override { meddelanden.append(text); }
    Svar fragaJaNej(const QString& text) override { return fraga(text); }
    Svar fragaJaNejAvbryt(const QString& text) override { return fraga(text); }
    std::optional<QString> lasText(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString oppnaFil(const QString&, const QString&, const QString&) override { return nasta(); }
    QString sparaFil(const QString&, const QString&, const QString&, const QString&) override { return nasta(); }
    QString valjMapp(const QString&, const QString&) override { return nasta(); }
    void oppnaWebbadress(const QUrl&) override {}

private:
    Svar fraga(const QString& text)
    {
        meddelanden.append(text);
        return Svar::Nej;
    }
    QString nasta() { return filer.isEmpty() ? QString() : filer.dequeue(); }
};

// One program per fuzzing process, started as the command-line tool starts it, over a working folder
// in memory (/dev/shm where there is one: every file is written atomically and synced, which is slow
// on a disk) with a few foods in the national, manufacturers' and own tables. The files an input
// is written to lie in a folder of their own that is emptied before each input.
class Fuzzmiljo {
public:
    static Fuzzmiljo& hamta(); // made on first use, with the Qt application object
    Program& p() { return *m_program; }
    Fuzzdialoger dialoger;

    QString arbetsmapp() const { return m_mapp.path(); }
    QString fil(const QString& namn) const; // in the input folder
    void skriv(const QString& namn, const std::uint8_t* data, std::size_t n) const;
    void skriv(const QString& namn, const QByteArray& bytes) const;
    QByteArray las(const QString& namn) const;
    void tomIndata(); // empties the input folder and the kept messages
    // Opens a calculation as a click in the earlier-calculations list does.
    int oppna(const QString& namn);
    // Saves the calculation under the name, as "Spara Beräkning" with that name chosen does.
    bool spara(const QString& namn);

private:
    Fuzzmiljo();
    QTemporaryDir m_mapp;
    std::unique_ptr<Program> m_program;
};

// Every total, percentage, energy share and cost of the calculation is a finite number; aborts with
// the name of the first that is not (a total the bounds of the readers should keep finite).
void KontrolleraSummor(Program& p, const char* efter);
// Every value of the active norm is finite and within the bound of a requirement.
void KontrolleraNorm(Program& p, const char* efter);
// Aborts the run with a message (a finding).
[[noreturn]] void Fynd(const QString& vad);
// The files b and c, saved, opened and saved again: a finding unless they are the same byte for byte.
// The report names vad and shows both around the first byte that differs.
void JamforSparningar(const QString& vad, const QByteArray& b, const QByteArray& c);
