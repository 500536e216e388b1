#include "KgKroppsvikt.h"

#include "lang/Meddelandekatalog.h"
#include "Personuppgifter.h"
#include "Standardnorm.h"
#include "base/Dialoger.h"
#include "base/Granser.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TabellSchema.h"
#include "fooddata/Tabellager.h"
#include "lang/Spraktexter.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {
constexpr float INGET_KGVARDE = 0.00001f;
} // namespace

void BeraknaKgEnergi(TNormrad& rad)
{
    // Protein alone gives no day's energy: a row without fat and carbohydrate keeps the energy it
    // holds (a published energy per kg, or none, which leaves the standard norm's).
    if (rad.Varden[NV_FETT] <= INGET_KGVARDE && rad.Varden[NV_KOLHYDRAT] <= INGET_KGVARDE)
        return;
    const double e = 17.0 * rad.Varden[NV_PROTEIN] + 37.0 * rad.Varden[NV_FETT] + 17.0 * rad.Varden[NV_KOLHYDRAT];
    rad.Varden[NV_ENERGI_KJ] = float(std::round(e));
    rad.Varden[NV_ENERGI_KCAL] = float(std::round(e * 0.239));
}

bool KgKroppsvikt::OppnaTabell(QString* fel)
{
    if (m_oppen)
        return true;
    bool finns = false;
    if (!m_k.tabeller.bifoga(KG_TABELL, finns, fel))
        return false;
    QSqlDatabase db = m_k.tabeller.db();
    QSqlQuery q(db);
    // A table that still holds only the empty rows it was delivered with (from before the published
    // norms came with the program) gets them too; a table with anything of the user's is left as it is.
    bool bara = false;
    if (finns && QFile::exists(QDir(m_k.tabeller.arbetsmapp()).filePath(KG_FIL))) {
        const QStringList namn = NvKolumnnamn();
        QString nagot = QStringLiteral("trim(coalesce(Norm, '')) <> ''");
        for (const QString& n : namn)
            nagot += QStringLiteral(" OR coalesce(\"%1\", 0) <> 0").arg(n);
        bara = q.exec(QStringLiteral("SELECT COUNT(*) FROM normkroppsvikt.normkroppsvikt WHERE %1").arg(nagot)) &&
               q.next() && q.value(0).toInt() == 0;
    }
    if (!finns || bara) {
        db.transaction();
        bool ok = finns ? q.exec(QStringLiteral("DELETE FROM normkroppsvikt.normkroppsvikt"))
                        : q.exec(SkapaTabellSql(KG_TABELL, KG_TABELL, Normkolumner()));
        if (!ok && fel)
            *fel = q.lastError().text();
        // The published per-kg norms delivered beside the program, then the empty rows for the
        // user's own; an unreadable file leaves only the empty rows.
        QList<TNormrad> publicerade;
        QStringList varningar;
        const QString fil = QDir(m_k.tabeller.arbetsmapp()).filePath(KG_FIL);
        if (ok && QFile::exists(fil) && !LasNormtabellfil(fil, publicerade, nullptr, &varningar))
            publicerade.clear();
        if (!varningar.isEmpty())
            m_k.dialoger.visaMeddelande(TabellraderText(m_k.sprak ? *m_k.sprak : Spraktexter{}, varningar),
                                        Dialoger::Ikon::Varning);
        int nr = 0;
        for (TNormrad rad : std::as_const(publicerade)) {
            if (!ok)
                break;
            rad.Nr = ++nr;
            ok = SkrivNormrad(m_k.tabeller, KG_TABELL, rad, fel);
        }
        for (int i = 0; ok && i < KG_LEDIGA_RADER; ++i) {
            TNormrad tom;
            tom.Nr = ++nr;
            ok = SkrivNormrad(m_k.tabeller, KG_TABELL, tom, fel);
        }
        if (!ok) {
            db.rollback();
            return false;
        }
        db.commit();
    }
    m_oppen = true;
    return true;
}

int KgKroppsvikt::BeraknaKgEnergi()
{
    if (!OppnaTabell())
        return -1;
    const QStringList namn = NvKolumnnamn();
    QSqlDatabase db = m_k.tabeller.db();
    QSqlQuery las(db);
    if (!las.exec(QStringLiteral("SELECT Nr, \"%1\", \"%2\", \"%3\", \"%4\", \"%5\" FROM normkroppsvikt.normkroppsvikt")
                      .arg(namn[NV_PROTEIN], namn[NV_FETT], namn[NV_KOLHYDRAT], namn[NV_ENERGI_KJ], namn[NV_ENERGI_KCAL])))
        return -1;
    QSqlQuery skriv(db);
    skriv.prepare(QStringLiteral("UPDATE normkroppsvikt.normkroppsvikt SET \"%1\" = ?, \"%2\" = ? WHERE Nr = ?")
                      .arg(namn[NV_ENERGI_KJ], namn[NV_ENERGI_KCAL]));
    int andrade = 0;
    db.transaction();
    while (las.next()) {
        TNormrad rad;
        rad.Varden[NV_ENERGI_KJ] = las.value(4).toFloat();
        rad.Varden[NV_ENERGI_KCAL] = las.value(5).toFloat();
        rad.Varden[NV_PROTEIN] = las.value(1).toFloat();
        rad.Varden[NV_FETT] = las.value(2).toFloat();
        rad.Varden[NV_KOLHYDRAT] = las.value(3).toFloat();
        ::BeraknaKgEnergi(rad);
        // Only rows whose energy changes are written, so that an unchanged table stays as it is shown.
        if (!las.value(4).isNull() && !las.value(5).isNull() && las.value(4).toFloat() == rad.Varden[NV_ENERGI_KJ] &&
            las.value(5).toFloat() == rad.Varden[NV_ENERGI_KCAL])
            continue;
        skriv.bindValue(0, double(rad.Varden[NV_ENERGI_KJ]));
        skriv.bindValue(1, double(rad.Varden[NV_ENERGI_KCAL]));
        skriv.bindValue(2, las.value(0));
        if (skriv.exec())
            ++andrade;
    }
    return db.commit() ? andrade : -1;
}

bool KgKroppsvikt::ValjKgNorm(const TNormrad& valdRad)
{
    TNormrad kgrad = valdRad;
    ::BeraknaKgEnergi(kgrad);
    BeraknaKgEnergi();
    if (indata.alder.trimmed().isEmpty() || indata.vikt.trimmed().isEmpty())
        return false;
    const auto alder = Heltal(indata.alder);
    if (!alder) {
        m_k.dialoger.visaMeddelande(QStringLiteral("Skriv ålder som ett heltal."), Dialoger::Ikon::Varning);
        return false;
    }
    const auto vikt = Heltal(indata.vikt);
    if (!vikt) {
        m_k.dialoger.visaMeddelande(QStringLiteral("Skriv vikten som ett heltal."), Dialoger::Ikon::Varning);
        return false;
    }
    if (const QString fel = KgGransfel(indata); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        return false;
    }
    const int grupp = GruppMedBarn(indata.man, *alder);
    if (grupp != 0)
        m_markor.hamta(grupp);
    auto& forslag = m_k.normForslag;
    std::copy_n(m_markor.rad().Varden.begin(), NV_SELEN + 1, forslag.begin());
    for (int k = 0; k < ANTAL_NV; ++k)
        indata.dagsnorm[k] = QString::number(forslag[k], 'f', m_k.katalog.Decimaler(k));
    for (int k = 0; k < ANTAL_NV; ++k)
        if (kgrad.Varden[k] > INGET_KGVARDE)
            indata.dagsnorm[k] = QString::number(double(kgrad.Varden[k]) * *vikt, 'f', m_k.katalog.Decimaler(k));
    valdNamn = kgrad.Norm;
    aktiveraText = OversattMeddelande(QStringLiteral("Aktivera norm: %1").arg(kgrad.Norm), sprak());
    return true;
}

QString KgGransfel(const TKgIndata& in)
{
    return UtanforGranser({{in.vikt, grans::VIKT}, {in.alder, grans::ALDER}});
}

int KgKroppsvikt::sprak() const
{
    return m_k.sprakNummer ? m_k.sprakNummer() : int(SVENSKA);
}

bool KgKroppsvikt::InstalleraKgNorm()
{
    // Before a per-kg norm is chosen (or a saved one read) the grid holds no requirement at all:
    // installing it would replace the norm by zeros under the norm's old name.
    bool nagot = false;
    for (int k = 0; k < ANTAL_NV; ++k)
        nagot = nagot || TextTillTal(indata.dagsnorm[k]) > 0.001;
    if (!nagot) {
        m_k.dialoger.visaMeddelande(KG_INGEN_VALD, Dialoger::Ikon::Varning);
        return false;
    }
    QString fel = KgGransfel(indata);
    if (fel.isEmpty())
        fel = OrimligtNormvarde(indata.dagsnorm, m_k.katalog);
    if (!fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel + QStringLiteral(" Den aktiva normen har inte ändrats."), Dialoger::Ikon::Varning);
        return false;
    }
    TNorm& norm = m_k.norm;
    for (int k = 0; k < ANTAL_NV; ++k)
        norm.Varden[k] = float(TextTillTal(indata.dagsnorm[k]));
    // The caption and the message name the chosen per-kg norm (the norm's own name when none is chosen).
    const QString namn = valdNamn.isEmpty() ? norm.Namn : valdNamn;
    norm.Rubrik = OversattMeddelande(QStringLiteral("Norm per kg kroppsvikt: %1   %2 kcal/dag")
                                         .arg(namn, UtanDecimaler(norm.Varden[NV_ENERGI_KCAL])),
                                     sprak());
    m_k.sattRubrik(norm.Rubrik);
    norm.Normtyp = normtyp::KGKROPPSVIKT;
    if (UppdateraIdealEnergi(norm, m_k.inst, m_k.celler))
        m_k.installningarAndrade();
    m_k.omrakna();
    m_k.dialoger.visaMeddelande(QStringLiteral("Normen ") + namn + QStringLiteral(" vald"));
    return true;
}

QStringList SkrivKroppfil(const TKgIndata& in)
{
    QStringList rader{Konsrad(in.man), in.vikt, in.alder};
    for (const QString& v : in.dagsnorm)
        rader.append(v);
    for (int i = 0; i < 10; ++i)
        rader.append(QStringLiteral("dummy"));
    return rader;
}

bool LasKroppfil(const QStringList& rader, TKgIndata& in)
{
    if (rader.size() < 3 + ANTAL_NV)
        return false;
    TKgIndata last;
    last.man = ArMan(rader[0]);
    last.vikt = rader[1];
    last.alder = rader[2];
    for (int k = 0; k < NORMGRID_KOLUMNER; ++k)
        last.dagsnorm[k] = rader.value(3 + k);
    for (int k = 0; k < ANTAL_NV; ++k)
        if (!InomGrans(TextTillTal(last.dagsnorm[k]), MAX_VARDE))
            return false;
    if (!KgGransfel(last).isEmpty())
        return false;
    in = last;
    return true;
}

bool KgKroppsvikt::SparaKgNorm(const QString& fil, QString* fel)
{
    if (textfil::skrivRader(fil, SkrivKroppfil(indata), fel))
        return true;
    if (!fel)
        m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara egna normuppgifter per kg kroppsvikt"), Dialoger::Ikon::Fel);
    return false;
}

bool KgKroppsvikt::LasKgNorm(const QString& fil)
{
    const auto rader = LasKompanjon(fil);
    return rader && LasKroppfil(*rader, indata);
}
