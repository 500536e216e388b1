#pragma once

#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

// Shares of a food's energy from protein, fat, carbohydrate and alcohol, in percent.
using TEnergiandelar = std::array<float, 4>;

// A slice of an energy pie.
struct TPajbit {
    QString etikett;
    float andel = 0;
    int slag = 0; // 0 protein, 1 fat, 2 carbohydrate, 3 alcohol
};

// The food-information window's data: the composition of the food looked up last beside the one
// before it (or, with the left side locked, beside the first), each with its energy pie.
class Naringsinfo : public QObject {
    Q_OBJECT
public:
    Naringsinfo(Livsmedelsuppslag& uppslag, const TNvKatalog& katalog, const Installningar& installningar,
                Dialoger& dialoger, QObject* parent = nullptr);

    // Looks the food up and puts its lines on the left (the earlier food moves right), or on the
    // right when the left side is locked. False, with a message, when no table holds the code.
    bool VisaLivsmedelsinfo(const QString& kod);

    // One list line: the name padded (or cut) to bredd characters, a blank, then the value in its format.
    // The lines of one food take the width of their longest name, so every value stands apart and in line.
    static constexpr int STORSTA_NAMNBREDD = 24;
    static QString NvRad(const TNvKatalog& katalog, NvIndex k, double v, int bredd);
    static QString NvRad(const QString& namn, const QString& varde, int bredd)
    {
        return namn.leftJustified(bredd, u' ', true) + u' ' + varde;
    }
    // The energy shares of one food from its protein, fat, carbohydrate and alcohol per 100 g.
    static TEnergiandelar Andelar(float protein, float fett, float kolhydrat, float alkohol, int alkoholfaktor);
    // The slices of a pie: none when the shares add up to 10 or less; alcohol only above 1 %.
    static QList<TPajbit> Pajbitar(const TEnergiandelar& andelar, const QStringList& etiketter = {});

    // The import's remark on a national food whose published values cannot be right (empty: none).
    std::function<QString(const QString& kod)> anmarkning;
    // How the import derived values of a national food, per nutrient, in the program's language.
    std::function<QVector<std::pair<NvIndex, QString>>(const QString& kod)> harledningar;

    bool visaAlla = false;        // "Visa alla näringsämnen"
    bool lasVanster = false;      // "Lås vänstra fönstret"
    bool stangAutomatiskt = false; // "Stäng detta fönster automatiskt"

    const QStringList& vanster() const { return m_vanster; }
    const QStringList& hoger() const { return m_hoger; }
    const TEnergiandelar& vansterPaj() const { return m_vansterPaj; }
    const TEnergiandelar& hogerPaj() const { return m_hogerPaj; }
    const TEnergiandelar& Energiandelar() const { return m_energiandelar; }

signals:
    // The window is to show the new lines.
    void visas();

private:
    Livsmedelsuppslag& m_uppslag;
    const TNvKatalog& m_katalog;
    const Installningar& m_installningar;
    Dialoger& m_dialoger;
    QStringList m_vanster, m_hoger;
    TEnergiandelar m_vansterPaj{}, m_hogerPaj{};
    TEnergiandelar m_energiandelar{}, m_forraEnergiandelar{};
    std::array<float, 4> m_senaste{}; // protein, fat, carbohydrate, alcohol of the food looked up last
};

// The mark beside a derived value, and before the line under the values that says how it was derived.
inline const QString HARLEDD_MARKE = QStringLiteral("*");

// The line that marks a food whose published values cannot be right, before the import's remark.
inline const QString ORIMLIGT_MARKE = QStringLiteral("(!) Orimliga publicerade värden: ");
