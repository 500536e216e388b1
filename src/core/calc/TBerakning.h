#pragma once

#include "TMaltidRad.h"

#include <array>
#include <memory>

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

// The calculation document: 21 days x 9 meals x 200 rows in one fixed block, with its undo copy and
// clipboards. The blocks are allocated once; every copy is a whole-block memory copy.
class TBerakning {
public:
    TBerakning();

    TMaltidRad& Rad(int dag, int maltid, int rad) { return m_rader->r[dag][maltid][rad]; }
    const TMaltidRad& Rad(int dag, int maltid, int rad) const { return m_rader->r[dag][maltid][rad]; }
    TDokumentblock& Rader() { return *m_rader; }
    const TDokumentblock& Rader() const { return *m_rader; }
    const TDokumentblock& AngraKopia() const { return *m_angra; }

    // The first free row 1..199 of a meal; 199 when the meal is full (its last entry is replaced).
    int ForstaLedigaRad(int dag, int maltid) const;

    // Every row of every meal empty; selection back to day 0, meal 0.
    void RensaRader();

    void TaAngraKopia();
    // Swaps the document and the undo copy: pressing it twice restores the state before.
    void Angra();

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
    std::unique_ptr<TDokumentblock> m_rader;
    std::unique_ptr<TDokumentblock> m_angra;
    std::unique_ptr<TMaltidsblock> m_maltidsUrklipp;
    std::unique_ptr<TDagsblock> m_dagsUrklipp;
    bool m_maltidsUrklippFinns = false;
    bool m_dagsUrklippFinns = false;
};
