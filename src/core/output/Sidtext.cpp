/*
 * Builds a plain-text version of one laid-out page: its group key, the printout's heading when
 * there is one, then one line per page element. Text and bar elements read the printout line at
 * the element's index, bar lines being parsed into label, percent and requirement. A circle
 * element gives the real energy split found by the page's group, then always the ideal split. Info
 * elements come from the layout's own info lines; everything is joined by newlines.
 */
#include "Rapport.h"

namespace rapport {

namespace {

QString andelar(const TCirkelvarden& c)
{
    // Each share is a whole number, e.g. a protein share of 15.4 gives "Prot 15 %"; alcohol is
    // listed only when above zero.
    auto del = [](const char* namn, float v) { return QLatin1String(namn) + u' ' + QString::number(v, 'f', 0) + QStringLiteral(" %"); };
    QStringList ut{del("Prot", c.protein), del("Fett", c.fett), del("Kolh", c.kolhydrat)};
    if (c.alkohol > 0)
        ut.append(del("Alko", c.alkohol));
    return ut.join(QStringLiteral(", "));
}

} // namespace

QString Sidtext(const TUtskrift& u, const TLayout& l, int sida)
{
    // A page number outside the layout gives an empty string.
    if (sida < 0 || sida >= l.sidor.size())
        return {};
    const TSida& s = l.sidor[sida];
    // The group key is always the first line, even when it is empty.
    QStringList rader{s.grupp.trimmed()};
    if (!u.rubrik.trimmed().isEmpty())
        rader.append(u.rubrik.trimmed());
    for (const TElement& e : s.element) {
        switch (e.typ) {
        case TElement::Text: {
            // simplified() collapses the line's runs of blanks, so column padding does not reach
            // the text.
            const QString t = u.rader[e.index].del1.simplified();
            if (!t.isEmpty())
                rader.append(t);
            break;
        }
        case TElement::Stapel: {
            const TStapeldelar d = TolkaStapelrad(u.rader[e.index].del1);
            rader.append((d.etikett.simplified() + u' ' + d.procenttext().simplified() + u' ' + d.krav.simplified()).trimmed());
            break;
        }
        case TElement::Cirklar:
            // No real split is written when the printout recorded none for this group; the ideal
            // one follows either way.
            if (const TCirkelvarden* c = u.cirkelFor(s.grupp))
                rader.append(QStringLiteral("Energifördelning, VERKLIG: ") + andelar(*c));
            {
                TCirkelvarden ideal;
                ideal.protein = float(u.ideal.Protein);
                ideal.fett = float(u.ideal.Fett);
                ideal.kolhydrat = float(u.ideal.Kolhydrat);
                rader.append(QStringLiteral("Energifördelning, IDEAL: ") + andelar(ideal));
            }
            break;
        case TElement::Info:
            rader.append(l.infoRader[e.index].simplified());
            break;
        }
    }
    return rader.join(u'\n');
}

} // namespace rapport
