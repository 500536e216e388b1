/*
 * Switches the program's language. ByteSprak reads the language's texts from sprak.skv in the
 * start folder into caption entries and, when the file read without fault, adds the built-in
 * entries. SattSprak then puts the built-in texts, meal names and nutrient names into the shared
 * parts. Afterwards the switch is counted, bytt is emitted and the change callback runs.
 */
#include "Sprakbyte.h"

#include "Sprakfil.h"

#include <QDir>

// SattSprak copies the built-in meal names into the calculation's texts, so both meal counts must
// agree.
static_assert(Spraktexter::MALTIDER == MALTIDER_PER_DAG);

Sprakbyte::Sprakbyte(const Delar& delar, std::function<void()> andrad) : m_(delar), m_andrad(std::move(andrad))
{
}

void Sprakbyte::SattSprak(int sprak)
{
    m_.AktuelltSprak = sprak;
    m_.Sprakord = Sprakord(sprak);
    m_.texter = InbyggdaTexter(sprak);
    // The calculation's meal names and headings follow the language.
    m_.dokumenttexter.Maltidsnamn = m_.texter.Maltidsnamn;
    m_.dokumenttexter.MaltidsRubriker = m_.texter.MaltidsRubriker;
    m_.dokumenttexter.HelaDagen = m_.texter.HelaDagen;
    m_.installningar.FrukostLang = m_.texter.FrukostLang;
    m_naringsnamn.BytSprak(m_.katalog, sprak);
}

TSprakfilResultat::Fel Sprakbyte::ByteSprak(const QString& nyckelord)
{
    const int sprak = SprakNummer(nyckelord);
    // An unknown keyword changes nothing and reports no error.
    if (sprak == 0)
        return TSprakfilResultat::Fel::Inget;
    // Later file operations with relative names start from the program's folder.
    QDir::setCurrent(m_.installningar.Startmapp);
    const TSprakfilResultat fil =
        LasSprakfil(QDir(m_.installningar.Startmapp).filePath(QStringLiteral("sprak.skv")), 2 + sprak);
    // On a file error nothing is switched; the message is shown and the error returned.
    if (fil.fel == TSprakfilResultat::Fel::Fil) {
        m_.dialoger.visaMeddelande(fil.meddelande, Dialoger::Ikon::Fel);
        return fil.fel;
    }

    m_poster.clear();
    QString frukostKort = InbyggdaTexter(SVENSKA).Maltidsnamn[0];
    for (const TSprakfilText& t : fil.texter) {
        m_poster.append({QStringLiteral("TForm1"), SprakfilMal(t.nummer), Malart::Text, 0, 0, t.text});
        if (t.nummer == 1)
            frukostKort = t.text;
    }
    // Only a file read without fault adds the built-in entries and switches to the language.
    // Otherwise the file's texts are kept, but the Swedish built-in texts are set and the message
    // is shown after the switch.
    const bool helt = fil.fel == TSprakfilResultat::Fel::Inget;
    if (helt)
        m_poster += InbyggdaPoster(sprak);
    // The first meal button's caption is also what the button shows again after whole-day mode.
    for (const TSprakpost& p : std::as_const(m_poster))
        if (p.fonster == u"TForm1" && p.mal == u"SpeedButton1" && p.art == Malart::Text)
            frukostKort = p.text;
    m_.installningar.FrukostKort = frukostKort;
    SattSprak(helt ? sprak : int(SVENSKA));
    ++m_byten;
    emit bytt();
    if (m_andrad)
        m_andrad();
    if (!helt)
        m_.dialoger.visaMeddelande(fil.meddelande, Dialoger::Ikon::Fel);
    return fil.fel;
}
