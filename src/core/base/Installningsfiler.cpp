#include "Installningsfiler.h"

#include "TextFil.h"

void SattFrukostnamn(Installningar& inst)
{
    const QString& kod = inst.Landskod;
    if (kod == u"S" || kod == u"X") {
        inst.FrukostKort = QStringLiteral("Frukost");
        inst.FrukostLang = QStringLiteral("Frukost");
    } else if (kod == u"D") {
        inst.FrukostKort = QStringLiteral("M-mad");
        inst.FrukostLang = QStringLiteral("Morgenmad");
    } else if (kod == u"E") {
        inst.FrukostKort = QStringLiteral("B-fast");
        inst.FrukostLang = QStringLiteral("Breakfast");
    }
    // "N" and other letters: the language switch at the end of start-up names the meals.
}

int SprakForLandskod(const QString& land)
{
    return land == u"E" ? 2 : land == u"D" ? 3 : land == u"N" ? 4 : 1;
}

void LasLandskod(const QString& sokvag, Installningar& inst)
{
    const auto rader = textfil::lasRader(sokvag);
    if (rader) // an opened but empty file reads as an empty first line
        inst.Landskod = rader->value(0).trimmed().toUpper();
    SattFrukostnamn(inst);
}

void LasInitdir(const QString& sokvag, Installningar& inst)
{
    inst.BerakningsMapp = QStringLiteral(".");
    if (const auto rader = textfil::lasRader(sokvag))
        inst.BerakningsMapp = rader->value(0);
}

QString LasLosenordsfil(const QString& sokvag)
{
    QString losenord = QStringLiteral("TALLRIK");
    if (const auto rader = textfil::lasRader(sokvag)) {
        for (const QString& rad : *rader)
            losenord = rad;
    }
    return losenord;
}

void LasWebbadresser(const QString& sokvag, Installningar& inst)
{
    const auto rader = textfil::lasRader(sokvag);
    if (!rader)
        return;
    if (!rader->value(0).trimmed().isEmpty())
        inst.LivsmedelsverketWebb = rader->value(0).trimmed();
    if (!rader->value(1).trimmed().isEmpty())
        inst.DabasWebb = rader->value(1).trimmed();
}

std::optional<TPicklista> LasParfil(const QString& sokvag)
{
    const auto rader = textfil::lasRader(sokvag);
    if (!rader)
        return std::nullopt;
    TPicklista lista;
    for (qsizetype i = 0; i + 1 < rader->size(); i += 2)
        lista.laggTill(rader->at(i), rader->at(i + 1));
    return lista;
}

bool SparaParfil(const QString& sokvag, const TPicklista& lista)
{
    QStringList rader;
    for (qsizetype i = 0; i < lista.antal(); ++i) {
        rader.append(lista.synlig.at(i));
        rader.append(lista.dold.at(i));
    }
    return textfil::skrivRader(sokvag, rader);
}

bool LasSenasteFiler(const QString& sokvag, QStringList& lista)
{
    const auto rader = textfil::lasRader(sokvag);
    if (!rader)
        return false;
    lista = QStringList{STANG_POST};
    for (const QString& rad : *rader) {
        if (!rad.isEmpty())
            lista.append(rad);
    }
    return true;
}

bool SparaSenasteFiler(const QString& sokvag, const QStringList& lista)
{
    if (lista.size() <= 1)
        return true;
    return textfil::skrivRader(sokvag, lista.mid(1, MAX_SPARADE_BERAKNINGAR));
}
