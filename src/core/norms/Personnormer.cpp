/*
 * Saves and reads the companion file that keeps a person with a saved calculation, choosing the
 * producer by the active norm's kind word, and copies the personal norm's age, weight, height and
 * sex into the Harris-Benedict and activities windows. Every producer gets the same coupling and a
 * reference to the shared `markor`. LasKompanjon is meant to run after the ".norm" file has set
 * the kind, and it reports a successful read through `indataLasta`.
 */
#include "Personnormer.h"

#include "base/Dialoger.h"
#include "base/Filnamn.h"

#include <QFileInfo>

// `markor` is declared before the producers, so it is already constructed when they take their
// reference to it; moving it below them in the header would hand them an unconstructed object.
Personnormer::Personnormer(const Normkoppling& k, QObject* parent)
    : QObject(parent), markor(k.tabeller), person(k, markor), harris(k, markor), egen(k, markor), aktiv(k, markor),
      kg(k, markor), m_norm(k.norm), m_dialoger(k.dialoger)
{
}

bool Personnormer::SparaKompanjon(const QString& diet, QString* fel)
{
    // Kinds with no companion (the standard norms, the ketogenic norm) fall through to true, since
    // nothing needs writing. For "harrisnorm" the file is named by MedAndelse from diet and
    // ".harris".
    const QString& typ = m_norm.Normtyp;
    if (typ == normtyp::AKTIV)
        return aktiv.SparaAktiviteter(MedAndelse(diet, QStringLiteral(".akt")), fel);
    if (typ == normtyp::EGEN)
        return egen.SparaEgenNorm(MedAndelse(diet, QStringLiteral(".enorm")), fel);
    if (typ == normtyp::HARRIS)
        return harris.SparaHarris(MedAndelse(diet, QStringLiteral(".harris")), fel);
    if (typ == normtyp::PERSON)
        return person.SparaPerson(MedAndelse(diet, QStringLiteral(".pers")), fel);
    if (typ == normtyp::KGKROPPSVIKT)
        return kg.SparaKgNorm(MedAndelse(diet, QStringLiteral(".kropp")), fel);
    return true;
}

void Personnormer::LasKompanjon(const QString& diet)
{
    // A copy, so the signal carries the kind as it stood when reading began, whatever the readers
    // do to the norm.
    const QString typ = m_norm.Normtyp;
    auto fil = [&](const char* andelse) { return MedAndelse(diet, QLatin1String(andelse)); };
    auto ejLast = [&](const QString& namn) {
        m_dialoger.visaMeddelande(QStringLiteral("Uppgifterna i ") + namn +
                                      QStringLiteral(" kunde inte läsas. Fönstrets uppgifter är oförändrade."),
                                  Dialoger::Ikon::Varning);
    };
    bool last = false;
    // Only this branch shows no message on failure; a missing companion selects no branch and
    // reads nothing.
    if (typ == normtyp::AKTIV && QFileInfo(fil(".akt")).isFile()) {
        // The list comes back computed; the norm stays the one saved in the ".norm" file.
        last = aktiv.LasAktiviteter(fil(".akt"), false);
    } else if (typ == normtyp::HARRIS && QFileInfo(fil(".harris")).isFile()) {
        last = harris.LasHarris(fil(".harris"));
        if (!last)
            ejLast(fil(".harris"));
    } else if (typ == normtyp::PERSON && QFileInfo(fil(".pers")).isFile()) {
        last = person.LasPerson(fil(".pers"));
        if (!last)
            ejLast(fil(".pers"));
    } else if (typ == normtyp::EGEN && QFileInfo(fil(".enorm")).isFile()) {
        last = egen.LasEgenNorm(fil(".enorm"));
        if (!last)
            ejLast(fil(".enorm"));
    } else if (typ == normtyp::KGKROPPSVIKT && QFileInfo(fil(".kropp")).isFile()) {
        last = kg.LasKgNorm(fil(".kropp"));
        if (!last)
            ejLast(fil(".kropp"));
    }
    // Nothing is emitted when no file was read or reading failed, so the windows keep showing
    // their current inputs.
    if (last)
        emit indataLasta(typ);
}

namespace {

// Any of the three texts with more than blanks counts; the sex alone is not a person.
bool harPerson(const TPersonIndata& p)
{
    return !p.alder.trimmed().isEmpty() || !p.vikt.trimmed().isEmpty() || !p.langd.trimmed().isEmpty();
}

} // namespace

bool Personnormer::HarrisFranPerson()
{
    THarrisIndata& h = harris.indata;
    // The Harris texts are tested untrimmed, so one holding only blanks already counts as Harris's
    // own person. All three texts are copied as they are, blank ones included.
    if (!harPerson(person.indata) || !h.alder.isEmpty() || !h.vikt.isEmpty() || !h.langd.isEmpty())
        return false;
    h.alder = person.indata.alder;
    h.vikt = person.indata.vikt;
    h.langd = person.indata.langd;
    h.man = person.indata.man;
    return true;
}

bool Personnormer::AktivFranPerson()
{
    // The activities window counts as untouched only while its age and weight equal the start
    // values and the sex is a woman.
    if (!harPerson(person.indata) || aktiv.alder != Aktiviteter::START_ALDER || aktiv.vikt != Aktiviteter::START_VIKT ||
        aktiv.man)
        return false;
    // An empty personal text leaves the start value in place instead of blanking it.
    if (!person.indata.alder.trimmed().isEmpty())
        aktiv.alder = person.indata.alder;
    if (!person.indata.vikt.trimmed().isEmpty())
        aktiv.vikt = person.indata.vikt;
    aktiv.man = person.indata.man;
    return true;
}
