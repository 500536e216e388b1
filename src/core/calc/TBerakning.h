#pragma once

#include "TMaltidRad.h"
#include "base/Radminne.h"

#include <array>
#include <cstdint>

inline constexpr int ANTAL_DAGAR = 21;
inline constexpr int ANTAL_RADER = 200; // row 0 never holds an entry
inline constexpr int SISTA_RAD = ANTAL_RADER - 1;
inline constexpr int MALTIDER_PER_DAG = 9;

struct TMaltidsblock {
    TMaltidRad r[ANTAL_RADER];
};
struct TDagsblock {
    TMaltidRad r[MALTIDER_PER_DAG][ANTAL_RADER];
};
struct TDokumentblock {
    TMaltidRad r[ANTAL_DAGAR][MALTIDER_PER_DAG][ANTAL_RADER];
};

enum class Visning { Maltid = 0, Dag = 1, Dagar = 2 };

// The empty row every row is before it is written.
extern const TMaltidRad TOM_RAD;

// The calculation document: 21 days x 9 meals x 200 rows, with its undo copy and clipboards. Each
// meal knows how many of its rows are in use (row 0 counted): every row from there on is empty, so
// untouched meals and days are never written, copied or cleared, and their memory is never taken.
class TBerakning {
    using TRaderIBruk = std::array<std::array<std::uint8_t, MALTIDER_PER_DAG>, ANTAL_DAGAR>;

public:
    TBerakning();

    // A row to change: rows of the meal not in use up to this one become empty rows first.
    TMaltidRad& Rad(int dag, int maltid, int rad)
    {
        if (rad >= m_iBruk[dag][maltid])
            taIBruk(dag, maltid, rad);
        return m_rader->r[dag][maltid][rad];
    }
    // A row the caller writes whole (a file being read): as Rad, but the row itself is not emptied first.
    TMaltidRad& NyRad(int dag, int maltid, int rad)
    {
        if (rad >= m_iBruk[dag][maltid])
            taIBruk(dag, maltid, rad, false);
        return m_rader->r[dag][maltid][rad];
    }
    const TMaltidRad& Rad(int dag, int maltid, int rad) const
    {
        return rad < m_iBruk[dag][maltid] ? m_rader->r[dag][maltid][rad] : TOM_RAD;
    }
    // Rows 0 .. RaderIBruk - 1 of a meal may hold entries; every later row is empty.
    int RaderIBruk(int dag, int maltid) const { return m_iBruk[dag][maltid]; }
    // A row of the undo copy.
    const TMaltidRad& AngraRad(int dag, int maltid, int rad) const
    {
        return rad < m_angraIBruk[dag][maltid] ? m_angra->r[dag][maltid][rad] : TOM_RAD;
    }

    // The first free row 1..199 of a meal; 199 when the meal is full (its last entry is replaced).
    int ForstaLedigaRad(int dag, int maltid) const;
    // Moves rows rad..198 one row down, dropping row 199; row rad keeps its content.
    void FlyttaNer(int dag, int maltid, int rad);
    // Removes row rad: the rows below move up one and row 199 becomes empty.
    void TaBortRad(int dag, int maltid, int rad);

    // Every row of every meal empty; selection back to day 0, meal 0.
    void RensaRader();

    void TaAngraKopia();
    // Swaps the document and the undo copy: pressing it twice restores the state before. Marks the
    // calculation changed when the rows differ.
    void Angra();
    // Whether the undo copy holds the same rows as the document.
    bool AngraKopianLika() const;

    void KopieraMaltid();
    bool MaltidsUrklippFinns() const { return m_maltidsUrklippFinns; }
    // Appends the clipboard's entries after the current meal's entries, dropping what does not fit.
    void KlistraInMaltid();
    void KopieraDag();
    bool DagsUrklippFinns() const { return m_dagsUrklippFinns; }
    void KlistraInDag();

    int AktuellDag = 0;
    int AktuellMaltid = 0;
    int AktuellRad = 0;
    int AktuellKolumn = 0;
    Visning visning = Visning::Maltid;
    std::array<bool, ANTAL_DAGAR> DagMed{};
    bool Andrad = false;

private:
    // Rows in use up to rad; the rows newly taken are emptied, rad itself only when tomSista.
    void taIBruk(int dag, int maltid, int rad, bool tomSista = true);

    Radminne<TDokumentblock> m_rader;
    Radminne<TDokumentblock> m_angra;
    Radminne<TMaltidsblock> m_maltidsUrklipp;
    Radminne<TDagsblock> m_dagsUrklipp;
    TRaderIBruk m_iBruk{};
    TRaderIBruk m_angraIBruk{};
    int m_maltidsUrklippIBruk = 0;
    std::array<std::uint8_t, MALTIDER_PER_DAG> m_dagsUrklippIBruk{};
    bool m_maltidsUrklippFinns = false;
    bool m_dagsUrklippFinns = false;
};
