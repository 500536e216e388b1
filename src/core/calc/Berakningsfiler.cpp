// Saving, opening and deleting calculations, the earlier-calculations list and "Byt alla".
#include "Dietfil.h"
#include "app/Filnamn.h"
#include "app/Program.h"
#include "app/TextFil.h"
#include "norms/Standardnorm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString DIET_FILTER = QStringLiteral("matlund (*.diet)");

} // namespace

QString Program::fullSokvag(const QString& namn) const
{
    // A name without folder ("bytalla.diet") lands in the start folder, the program's current folder.
    return QDir::isRelativePath(namn) ? QDir(installningar.Startmapp).filePath(namn) : namn;
}

void Program::flyttaForstITidigare(const QString& namn)
{
    const qsizetype fanns = senasteBerakningar.indexOf(namn, 1);
    if (fanns >= 1)
        senasteBerakningar.removeAt(fanns);
    senasteBerakningar.insert(1, namn);
}

bool Program::SparaBerakning()
{
    QString namn = AutoFilnamn;
    if (namn.isEmpty())
        namn = m_dialoger.sparaFil(QStringLiteral("Save registration"), installningar.BerakningsMapp, DIET_FILTER);
    if (namn.isEmpty())
        return false;
    const QString diet = MedAndelse(fullSokvag(namn), QStringLiteral(".diet"));
    flyttaForstITidigare(diet);
    if (!Anteckningar.isEmpty())
        textfil::skrivRader(MedAndelse(diet, QStringLiteral(".txt")), Anteckningar);

    // Each file is written whole or not at all: a failure keeps the previous file.
    const bool sparad = textfil::skrivRader(diet, SkrivDietfil(*this, datumrad()));
    if (sparad) {
        Dokumenttitel = diet;
        berakning.Andrad = false;
        SattHuvudrubrik(diet + QStringLiteral("   ") + AktivNorm.Rubrik);
    } else {
        m_dialoger.visaMeddelande(QStringLiteral("Kan ej spara beräkningen"), Dialoger::Ikon::Fel);
    }
    if (!textfil::skrivRader(MedAndelse(diet, QStringLiteral(".norm")), SkrivNormfil(AktivNorm)))
        m_dialoger.visaMeddelande(QStringLiteral("Kan ej spara aktuell norm"), Dialoger::Ikon::Fel);
    // The companion file of the norm's producer joins here once the producers exist.
    return sparad;
}

void Program::byggMaltidslistor()
{
    for (TPicklista& lista : maltidslistor)
        lista = TPicklista{};
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            for (int r = 0; r < ANTAL_RADER; ++r) {
                const TMaltidRad& rad = berakning.Rad(d, m, r);
                if (rad.ArTom())
                    continue;
                const QString namn = rad.Namn.text();
                LaggTillOmNy(maltidslistor[MaltidslistaFor(m)], namn,
                             namn + u'{' + rad.Kod.text() + u'}' + QString::number(std::lround(rad.Gram)) + u'@' +
                                 rad.Enhet.text());
            }
        }
    }
}

void Program::HamtaBerakning()
{
    emit tidigareLista(false);
    if (berakning.Andrad && !fragaOmSpara()) {
        AutoFilnamn.clear();
        return;
    }
    RensaDokument();
    QString namn = AutoFilnamn;
    if (namn.isEmpty())
        namn = m_dialoger.oppnaFil(QStringLiteral("Open registration"), installningar.BerakningsMapp, DIET_FILTER);
    bool gammal = false;
    if (!namn.isEmpty()) {
        const QString diet = fullSokvag(namn);
        flyttaForstITidigare(diet);
        if (const auto notes = textfil::lasRader(MedAndelse(diet, QStringLiteral(".txt")))) {
            Anteckningar = *notes;
            emit anteckningarAndrade();
        }
        if (const auto norm = textfil::lasRader(MedAndelse(diet, QStringLiteral(".norm"))))
            LasNormfil(*norm, AktivNorm);
        // The companion file of the norm's producer is read here once the producers exist.
        if (UppdateraIdealEnergi(AktivNorm, installningar, installningsceller))
            emit installningarAndrade();

        const TDietlasning las = LasBerakningsfil(*this, diet);
        gammal = las.gammal;
        if (!las.ok)
            m_dialoger.visaMeddelande(QStringLiteral("Kan ej öppna beräkningen"), Dialoger::Ikon::Fel);
        for (const QString& meddelande : las.okandaKoder)
            m_dialoger.visaMeddelande(meddelande);
        if (las.forMycket)
            m_dialoger.visaMeddelande(QStringLiteral("Beräkningen innehåller fler rader än programmet kan visa. "
                                                     "Det som inte ryms har inte lästs in."),
                                      Dialoger::Ikon::Varning);
        if (las.oppnad && !las.gammal) {
            Dokumenttitel = diet + QStringLiteral("   ") + las.datum;
            emit installningarAndrade();
        }
    }
    Omrakna();
    if (!gammal) {
        berakning.AktuellKolumn = 4;
        byggMaltidslistor();
        berakning.Andrad = false;
    }
    AutoFilnamn.clear();
}

void Program::ValjTidigare(int index)
{
    emit tidigareLista(false);
    if (index < 1 || index >= senasteBerakningar.size())
        return;
    AutoFilnamn = senasteBerakningar.at(index);
    HamtaBerakning();
}

void Program::RaderaBerakningar()
{
    for (;;) {
        const QString fil = m_dialoger.oppnaFil(QStringLiteral("Välj beräkning som du vill radera."),
                                                installningar.BerakningsMapp, DIET_FILTER);
        if (fil.isEmpty())
            return;
        QFile::remove(fil);
        // The person, per-kg and ketogenic companions are left, as they always were.
        for (const char* andelse : {".txt", ".norm", ".akt", ".enorm", ".harris"})
            QFile::remove(MedAndelse(fil, QLatin1String(andelse)));
        m_dialoger.visaMeddelande(MedAndelse(fil, QStringLiteral(".diet")) + QStringLiteral(" borttagen"));
    }
}

void Program::BytAlla()
{
    const int r = berakning.AktuellRad;
    const bool radVald = r >= 1 && r <= SISTA_RAD && !berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r).ArTom();
    if (!radVald || livslistaVal < 0 || livslistaVal >= livslista.dold.size()) {
        m_dialoger.visaMeddelande(QStringLiteral("Markera både vilken rad som ska bytas och vilket livsmedel som ska "
                                                 "ersätta raden innan du klickar på \"Byt alla\""));
        return;
    }
    if (m_dialoger.fragaJaNej(QStringLiteral("In a meal, mark the fooditem you want to change, i.e. Orange. Find the "
                                             "fooditem that is to replace orange, i.e. apple and mark it. Done this?")) !=
        Dialoger::Svar::Ja)
        return;
    const TMaltidRad& vald = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
    const QString fraga = QStringLiteral("Want to change all \"") + vald.Namn.text() + QStringLiteral("\"   to   \"") +
                          livslista.synlig.at(livslistaVal) + u'"';
    if (m_dialoger.fragaJaNej(fraga) != Dialoger::Svar::Ja)
        return;
    const FastText<81> gammal = vald.Kod;
    FastText<81> ny;
    ny.tilldela(KodUrDoldText(livslista.dold.at(livslistaVal)));
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int rad = 1; rad < ANTAL_RADER; ++rad) {
                TMaltidRad& t = berakning.Rad(d, m, rad);
                if (!t.ArTom() && t.Kod == gammal)
                    t.Kod = ny;
            }
    // Saving and opening again make every row look its code up anew.
    AutoFilnamn = QStringLiteral("bytalla.diet");
    SparaBerakning();
    AutoFilnamn = QStringLiteral("bytalla.diet");
    HamtaBerakning();
    AutoFilnamn.clear();
    berakning.Andrad = true;
}
