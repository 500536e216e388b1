#pragma once

#include "base/TIdealEnergi.h"

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int ANTAL_MALTIDER = 9;

// Program-wide settings. Every field starts with its default before any file is read.
struct Installningar {
    QString Landskod = QStringLiteral("S");
    QString FrukostKort = QStringLiteral("Frukost");
    QString FrukostLang = QStringLiteral("Frukost");
    QString BerakningsMapp = QStringLiteral(".");
    QString Redigeringslosenord = QStringLiteral("TALLRIK");
    // The password of the tip texts, the activity, per-kg and commercial-products tables.
    QString Underhallslosenord = QStringLiteral("TALLRIK");
    std::array<float, ANTAL_MALTIDER> Maltidsandel{0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};
    TIdealEnergi IdealEnergi;
    bool HeldagsLage = false;
    QString Startmapp;
    std::int32_t Alkoholfaktor = 2900;
    std::int32_t DygnsNaringsamne = 16;
    bool Startar = true;
    // The hosts of the product-information pages (webbadresser.txt, lines 1 and 2).
    QString LivsmedelsverketWebb = QStringLiteral("https://www7.slv.se/SokNaringsinnehall/");
    QString DabasWebb = QStringLiteral("https://www.dabas.com/");
};

// The value of Redigeringslosenord that means "ask for no password".
inline constexpr const char* FRITT_LOSENORD = "FRIA";

// True when a password prompt is needed before editing behind the given lock.
bool BehoverLosenord(const QString& lagratLosenord);
// The typed text and the stored password are compared upper-cased.
bool LosenordStammer(const QString& skrivet, const QString& lagratLosenord);
