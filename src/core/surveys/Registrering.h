#pragma once

#include "Registreringstabell.h"
#include "Sammanstallning.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"

#include <QObject>
#include <QStringList>
#include <functional>

// Diet registration for a survey: food after food for many persons and days, with the nutrients of
// the selected set, saved as a ".skv" file, and its summary per meal, day and person.
class Registrering : public QObject {
    Q_OBJECT
public:
    struct Delar {
        const TNvKatalog& katalog;
        Livsmedelsuppslag& uppslag;
        const Installningar& installningar; // the calculation folder for the file dialogs
        Dialoger& dialoger;
    };
    Registrering(const Delar& delar, std::function<void()> omrakna);

    const Registreringstabell& tabell() const { return m_tabell; }
    const TSammanstallning& sammanstallning() const { return m_sammanstallning; }
    bool RegistreringAndrad = false;
    // While the summary window is visible every change rebuilds the summary.
    bool sammanstallningVisas = false;

    // The header row from the nutrient selection.
    void SattRubriker();
    // A food chosen in the main window's search becomes the next row; false when it was refused.
    bool RegistreraLivsmedel(const TLivsmedel& livsmedel, const QString& kod);
    // A cell typed by the user.
    void SkrivCell(int rad, int kolumn, const QString& text);
    // The row's amounts from its grams, when the current column is "Gram".
    void BeraknaRegistreringsrad(int rad, int kolumn);
    // The food name and the row's extra units, for the unit list.
    QStringList Enhetsinfo(int rad) const;
    void TaBortRad(int rad);
    void SkjutInTomRad(int rad);
    // Empties the registration after the save question; false when the user cancelled.
    bool NyRegistrering();
    // "Arkiv" / "Ny".
    void NyKommando();
    bool SparaRegistrering();
    // A changed registration is offered for saving with the question given (the program closing);
    // false when the user cancels or the save fails.
    bool SlappRegistrering(const QString& fraga);
    // "Arkiv" / "Hämta"; with nyaNv the nutrient columns are rebuilt for the current selection.
    bool HamtaRegistrering(bool nyaNv = false);
    void Sammanstall();
    // "Till Excel" of the summary window.
    bool TillExcel();

signals:
    void tabellAndrad();
    void radAndrad(int rad);
    void sammanstallningAndrad();
    // A food was registered in row rad: the grid selects its "Gram" cell.
    void radRegistrerad(int rad);
    // The registration was read from a file: the window's caption.
    void filHamtad(const QString& filnamn);

private:
    // A changed registration is offered for saving first; false when the user cancels or the save fails.
    bool FragaOmSpara();
    // The selected nutrients in catalogue order; empty with a message when more than fit.
    std::optional<QList<int>> valdaNaringsamnen();
    void fyllLivsmedel(int rad, const TLivsmedel& l, const QList<int>& valda);
    void efterAndring();

    Delar m_;
    std::function<void()> m_omrakna;
    Registreringstabell m_tabell;
    TSammanstallning m_sammanstallning;
};

QString ForMangaNaringsamnen(int valda);
