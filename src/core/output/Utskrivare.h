#pragma once

#include "Receptutskrift.h"
#include "Utskrift.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"

#include <functional>

// The writers of the report and recipe files. They draw with Qt's GUI part, which a program that never
// writes such a file does not load; the program that prints hands them in (rapport::Filskrivare() of
// Rapportfil.h). Without them nothing is asked and nothing is written.
struct TRapportfilskrivare {
    bool (*rapport)(int filtyp, const QString& fil, const TUtskrift& u, const QString& datum, QString* fel) = nullptr;
    bool (*recept)(Receptenhet enhet, const QString& fil, const TReceptutskrift& u, const QString& datum,
                   QString* fel) = nullptr;
};

// The printing subsystem: the print window's choices, the printout last built ("Skriv") and writing it
// to a file. It reads the calculation it is given and never changes it; the preview belongs to the window.
class Utskrivare {
public:
    Utskrivare(const TUtskriftsdata& data, const Installningar& installningar, Dialoger& dialoger)
        : m_data(data), m_installningar(installningar), m_dialoger(dialoger)
    {
    }

    TUtskriftsval val; // as the user left them, for the rest of the run

    // The line list and pie values for the choices, from the totals of the last recalculation.
    const TUtskrift& Bygg();
    const TUtskrift& utskrift() const { return m_utskrift; }

    // Asks for a file of the chosen type and writes the printout last built. False when the user cancels
    // or the file cannot be written (then with a message; an earlier file of that name stays whole).
    bool SkrivFil();

    // The printed recipe on its device: the preview (from which it goes to paper) or a PDF or RTF file
    // that the user names. False when cancelled or not written (then with a message).
    bool SkrivRecept(const TReceptutskrift& u, Receptenhet enhet);
    // The window side shows the preview; without it (no windows) the recipe is not previewed.
    std::function<void(const TReceptutskrift&)> forhandsgranskaRecept;
    TRapportfilskrivare filskrivare;

    // The date in the page headers; a test may fix it.
    QString datum() const;
    QString fastDatum;

private:
    TUtskriftsdata m_data;
    const Installningar& m_installningar;
    Dialoger& m_dialoger;
    TUtskrift m_utskrift;
    QString m_senasteMapp;
};
