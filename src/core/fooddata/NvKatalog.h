#pragma once

#include "NvIndex.h"

#include <QByteArray>
#include <QString>
#include <array>

struct TNvKatalogPost {
    QString Kortnamn; // up to the first blank, at most 12 characters
    QString Namn;     // name and unit, up to the first comma, at most 12 characters
    QString Enhet;    // at most 2 characters
    int Decimaler = 0;
    bool Vald = false;
};

// The nutrient catalogue, indexed by catalogue number 0..86; nutrient k is entry k + 15.
class TNvKatalog {
public:
    static constexpr int ANTAL_POSTER = 87;

    const TNvKatalogPost& post(int katalognummer) const { return m_poster[katalognummer]; }
    TNvKatalogPost& post(int katalognummer) { return m_poster[katalognummer]; }
    const TNvKatalogPost& nv(NvIndex k) const { return m_poster[k + NV_KATALOG_FORSKJUTNING]; }

    const QString& Kortnamn(NvIndex k) const { return nv(k).Kortnamn; }
    const QString& Namn(NvIndex k) const { return nv(k).Namn; }
    const QString& Enhet(NvIndex k) const { return nv(k).Enhet; }
    int Decimaler(NvIndex k) const { return nv(k).Decimaler; }
    bool Vald(NvIndex k) const { return nv(k).Vald; }
    void SattVald(NvIndex k, bool vald) { m_poster[k + NV_KATALOG_FORSKJUTNING].Vald = vald; }
    int AntalValda() const;

    // v with the nutrient's decimals and "." as separator, right-aligned to at least bredd characters.
    QString FormatNv(NvIndex k, double v, int bredd) const;

    void rensa() { m_poster = {}; }

private:
    std::array<TNvKatalogPost, ANTAL_POSTER> m_poster{};
};

struct NvKatalogResultat {
    bool ok = true;
    QString fel; // the message to show before the program ends
};

// Reads nvnamn.txt. Lines are in the DOS code page for the nine characters Ä Å Ö ä å ö ° è é and
// otherwise Windows-1252; a file saved as UTF-8 is read as such. Lines may end in CR LF, LF or CR.
NvKatalogResultat LasNvKatalog(const QString& sokvag, TNvKatalog& katalog);
NvKatalogResultat LasNvKatalogBytes(const QByteArray& innehall, TNvKatalog& katalog);

inline const QString FEL_I_NAMNFILEN = QStringLiteral("Fel i namnfilen nvnamn.txt");
inline const QString FEL_KODNING_NAMNFILEN =
    QStringLiteral("Namnfilen nvnamn.txt är sparad som UTF-16 och kan inte läsas. Spara den som ANSI "
                   "(Windows-1252) eller UTF-8 och starta programmet igen.");
