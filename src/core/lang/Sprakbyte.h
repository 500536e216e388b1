#pragma once

#include "Naringsnamn.h"
#include "Sprakfil.h"
#include "Sprakuppsattningar.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "calc/Dokumenttexter.h"

#include <QObject>
#include <functional>

// The language switch: sprak.skv's column for the language, then the language's built-in set.
// Every switch starts from the Swedish texts, so what the windows show never depends on the
// languages chosen before. The windows apply poster() when told by bytt(), and a window made
// later applies the same list when it is made.
class Sprakbyte : public QObject {
    Q_OBJECT
public:
    struct Delar {
        Spraktexter& texter;
        int& AktuelltSprak;
        QString& Sprakord;
        Installningar& installningar;
        TDokumenttexter& dokumenttexter;
        Dialoger& dialoger;
        TNvKatalog& katalog; // its nutrient names follow the language
    };
    Sprakbyte(const Delar& delar, std::function<void()> andrad);

    // Switches to the language of the key word ("svenska", "engelska", "danska", "norska").
    // When sprak.skv cannot be read, its message is shown and nothing changes (Fel::Fil); when a
    // line has no integer entry number, its message is shown and the program is Swedish with the
    // captions of the lines before it (Fel::Tal).
    TSprakfilResultat::Fel ByteSprak(const QString& nyckelord);

    // What the current language sets on the windows, in order: sprak.skv's captions of the main
    // window, then the built-in set. Starts empty (the windows are made in Swedish).
    const QVector<TSprakpost>& poster() const { return m_poster; }
    // How many switches have reached the windows: a window that took fewer is behind.
    int byten() const { return m_byten; }
    // The current language by its number (SVENSKA, ENGELSKA, DANSKA, NORSKA).
    int sprak() const { return m_.AktuelltSprak; }
    // The texts in the language's built-in set, the calculation's meal names and headings and the nutrient
    // names included; no captions and no language file. Alone, it serves work without windows (the command line).
    void SattSprak(int sprak);

signals:
    // The windows restore their Swedish texts and apply poster().
    void bytt();

private:
    Delar m_;
    std::function<void()> m_andrad;
    QVector<TSprakpost> m_poster;
    Naringsnamn m_naringsnamn;
    int m_byten = 0;
};
