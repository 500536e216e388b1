#pragma once

#include "Ketogen.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "base/Installningsfil.h"
#include "fooddata/NvKatalog.h"
#include "norms/Normtabell.h"
#include "norms/TNorm.h"

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

inline constexpr int KETO_FORSLAGSCELLER = 87; // the proposal row as saved: 72 nutrients and 15 spare cells

// What the ketogenic window is given: the shared state it changes and the ways to reach the rest.
struct TKetogenKopplingar {
    TNorm& aktivNorm;
    std::array<float, ANTAL_NV>& normForslag;
    Installningar& installningar;
    InstallningsCeller& installningsceller;
    const TNvKatalog& katalog;
    Dialoger& dialoger;
    // The norm-table row of a group; when the group has none, the row the producers fall back on.
    std::function<std::optional<TNormrad>(int grupp)> normrad;
    std::function<void()> omrakna;
    std::function<void(const QString&)> sattHuvudrubrik;
    std::function<void()> installningarAndrade; // the settings window shows the new meal shares
};

// The ketogenic diet: from a child's weight, energy and protein per kg, the ratio and meals per day
// it computes the day's energy, fat, protein and carbohydrate, proposes a norm (vitamins and
// minerals from the standard norm of the sex and age) and, on "Verkställ", installs it with even
// meal shares. Its inputs and proposal live for the whole run and travel in the ".ketogen" file.
class Ketogenkost {
public:
    explicit Ketogenkost(TKetogenKopplingar kopplingar);

    TKetogenIndata Indata;
    std::array<QString, ANTAL_NV> Rubriker;                // proposal row 0: the nutrient names
    std::array<QString, KETO_FORSLAGSCELLER> Forslag;      // proposal row 1: the values, adjustable

    // The result grid: rows energy, fat, protein, carbohydrate; columns per day and per meal.
    const std::array<std::array<QString, 2>, 4>& Resultat() const { return m_resultat; }
    bool KolhydratNegativ() const { return m_kolhydrat < 0; }

    // Computes the result grid and the proposal; false (with its message) when the age is no whole
    // number or a figure lies outside its range.
    bool BeraknaKetogen();
    // "Verkställ": the proposal becomes the active norm, the meal shares are spread evenly. False (with
    // its message; norm and shares unchanged) when an input or a proposed value is beyond its range.
    bool InstalleraKetogen();
    // The names of the nutrients over the proposal (the "Normer" menu entry does this).
    void FyllRubriker();

    // Writes the inputs and proposal, when they are the calculation's (see Aterstall).
    // With fel the failure is handed back instead of shown.
    bool SparaKetogen(const QString& sokvag, QString* fel = nullptr);
    // Restores what the file holds (older and damaged files as far as they go, the rest start values),
    // then computes. A file whose figures lie outside their ranges is said and leaves the window as it
    // was; an empty one is false without a message.
    bool LasKetogen(const QString& sokvag);
    QStringList SkrivKetogenfil() const;
    bool LasKetogenfil(const QStringList& rader);
    // A ketogenic calculation opened whose ".ketogen" (fil) is missing or cannot be read: the inputs and
    // proposal held are another calculation's, so they go back to the start values and belong to no
    // calculation until a file is read or "Verkställ" installs a proposal. Until then a save writes no
    // ".ketogen" (a file under another calculation's name is removed, the unread one is left as it is):
    // the calculation reopens with the norm of its ".norm" file.
    void Aterstall(const QString& fil);
    // Whether the inputs and proposal are those of the calculation (read from its file or installed).
    bool BerakningensUppgifter() const { return m_berakningens; }

private:
    TKetogenKopplingar m_k;
    std::array<std::array<QString, 2>, 4> m_resultat;
    double m_kolhydrat = 0;
    double m_maltider = 1;
    QString m_konsord = QStringLiteral("Kvinna ");
    bool m_berakningens = false;
    QString m_olast; // the companion Aterstall was called for
};

inline const QString KETOGEN_STANG = QStringLiteral(
    "När du räknat på ketogen kost bör du kolla måltidsfördelningen under Arkiv/Inställningar, de kan ha ändrats.");
inline const QString KETOGEN_SPARFEL = QStringLiteral("Kan ej spara egna normuppgifter");
