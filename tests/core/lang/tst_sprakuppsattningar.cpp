/*
 * Checks that the built-in language tables agree across Swedish, Danish, English and Norwegian. It
 * checks four things: the caption rows, the caption sets as applied per language, every text
 * member of Spraktexter, and the message rows with their placeholders. It also checks that
 * OversattMeddelande turns sample Swedish messages into the chosen language, keeping the numbers
 * and paths in them. Spraktexter is walked as a flat array of QString, which is only sound while
 * the static_assert below holds.
 */
#include "lang/Meddelandekatalog.h"
#include "lang/Sprakrader.h"
#include "lang/Sprakuppsattningar.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <type_traits>

namespace {

// Spraktexter holds texts only (QString and arrays of QString): seen as one row of texts, member by member.
static_assert(std::is_standard_layout_v<Spraktexter> && sizeof(Spraktexter) % sizeof(QString) == 0);
// Count of QString slots in Spraktexter: a struct of three QString and one array of five would
// give 8.
constexpr qsizetype ANTAL_TEXTER = qsizetype(sizeof(Spraktexter) / sizeof(QString));

// Reads slot i by viewing the struct as an array of QString; i must be below ANTAL_TEXTER.
const QString& text(const Spraktexter& t, qsizetype i)
{
    return reinterpret_cast<const QString*>(&t)[i];
}

// Collects single-digit placeholders as a set, so order and repeats don't count: "%1 av %2 (%1)"
// gives {%1, %2}, and "%12" counts as %1.
QSet<QString> markeringar(const QString& text)
{
    static const QRegularExpression markering(QStringLiteral("%\\d"));
    QSet<QString> m;
    for (auto i = markering.globalMatch(text); i.hasNext();)
        m.insert(i.next().captured());
    return m;
}

// Identifies a caption entry by window, target, kind and the a and b fields, leaving out the text
// so that entries of different languages compare equal.
QString nyckel(const TSprakpost& p)
{
    return QStringLiteral("%1/%2/%3/%4/%5").arg(p.fonster, p.mal).arg(int(p.art)).arg(p.a).arg(p.b);
}

// The three non-Swedish languages with DANSKA first; the caption-set comparison takes the first
// language as the reference.
const int UTLANDSKA[] = {DANSKA, ENGELSKA, NORSKA};

} // namespace

// The built-in sets of the four languages hold the same texts: a text added in one language and
// forgotten in another would show Swedish (or nothing) there.
class TstSprakuppsattningar : public QObject {
    Q_OBJECT
private slots:
    void fonstrensTexterFinnsPaAllaSprak();
    void spraktexternaArSattaPaAllaSprak();
    void meddelandenaFinnsPaAllaSprakMedSammaDelar();
    void meddelandenVisasPaSpraket_data();
    void meddelandenVisasPaSpraket();
};

void TstSprakuppsattningar::fonstrensTexterFinnsPaAllaSprak()
{
    for (auto rader : {SprakraderHuvud(), SprakraderFonster(), SprakraderOvriga()})
        for (const TSprakrad& r : rader) {
            // The three foreign entries of each row are read as truth values and must agree, so a
            // caption given in one foreign language is given in all three.
            const bool da = *r.dansk, en = *r.engelsk, no = *r.norsk;
            QVERIFY2(da == en && en == no, qPrintable(QStringLiteral("%1/%2 %3").arg(r.fonster, r.mal).arg(r.a)));
        }
    // The sets as applied: the same targets in every language but the visibility rules, which differ by
    // design (Danish hides the per-kg and DABAS features).
    QSet<QString> forsta;
    // Visibility and check-box entries are left out, then each language's keys must equal
    // Danish's; Danish is stored first, so its own comparison always passes.
    for (int sprak : UTLANDSKA) {
        QSet<QString> nycklar;
        for (const TSprakpost& p : InbyggdaPoster(sprak))
            if (p.art != Malart::Synlig && p.art != Malart::Kryss)
                nycklar.insert(nyckel(p));
        if (sprak == DANSKA)
            forsta = nycklar;
        QCOMPARE(nycklar, forsta);
    }
}

void TstSprakuppsattningar::spraktexternaArSattaPaAllaSprak()
{
    // Texts that read the same in the language as in Swedish; any other text left Swedish is forgotten.
    const QSet<QString> lika{
        QStringLiteral("Lunch"), QStringLiteral("Prot"), QStringLiteral("Insulin"), QStringLiteral("RDI"),
        QStringLiteral("Frukost"), QStringLiteral("Middag"), QStringLiteral("Minuter"), QStringLiteral("Dag"),
        QStringLiteral("dag"), QStringLiteral("Intag"), QStringLiteral("Mm1"),
        QStringLiteral("Pris "), QStringLiteral("--- DABAS ---"), QStringLiteral("Fett"), QStringLiteral("Matfett"),
        QStringLiteral("Måltider"), QStringLiteral("% av normen")};
    const Spraktexter svenska = InbyggdaTexter(SVENSKA);
    for (int sprak : UTLANDSKA) {
        const Spraktexter t = InbyggdaTexter(sprak);
        QStringList svenskaKvar;
        // A slot is flagged only when Swedish has text there, the foreign text is identical, and
        // the text is not listed as reading the same; an empty Swedish slot is never flagged.
        for (qsizetype i = 0; i < ANTAL_TEXTER; ++i)
            if (!text(svenska, i).isEmpty() && text(t, i) == text(svenska, i) && !lika.contains(text(t, i)))
                svenskaKvar.append(text(t, i));
        // The failure names the language and joins every flagged text, so one run lists all texts
        // left untranslated.
        QVERIFY2(svenskaKvar.isEmpty(), qPrintable(Sprakord(sprak) + QStringLiteral(": ") + svenskaKvar.join(QStringLiteral(" | "))));
    }
}

void TstSprakuppsattningar::meddelandenaFinnsPaAllaSprakMedSammaDelar()
{
    QSet<QString> svenska;
    // Each message row's Swedish text must be unique, since a repeat would make the lookup
    // ambiguous.
    for (const TFyraSprak& r : Meddelanderader()) {
        const QString sv = Utf8Text(r.svensk);
        QVERIFY2(!svenska.contains(sv), qPrintable(sv));
        svenska.insert(sv);
        for (int sprak : UTLANDSKA) {
            // Each foreign text must be non-empty and use the same placeholders as the Swedish
            // one: "%1 rader" may become "%1 rækker", but not "rækker".
            const QString t = r.pa(sprak);
            QVERIFY2(!t.isEmpty(), qPrintable(sv));
            QCOMPARE(markeringar(t), markeringar(sv));
        }
    }
}

void TstSprakuppsattningar::meddelandenVisasPaSpraket_data()
{
    QTest::addColumn<QString>("svensk");
    QTest::addColumn<int>("sprak");
    QTest::addColumn<QString>("visas");
    // Numbers taken from a message stay as they were while the words around them are translated,
    // also with more words after the unit.
    QTest::newRow("gräns en") << "Vikt ska ligga mellan 0 och 500 kg." << int(ENGELSKA)
                              << "Weight must lie between 0 and 500 kg.";
    QTest::newRow("gräns no") << "Ålder ska ligga mellan 0 och 120 år." << int(NORSKA)
                              << "Alder skal ligge mellom 0 og 120 år.";
    QTest::newRow("gräns utan enhet da") << "Ratio ska ligga mellan 0 och 10." << int(DANSKA)
                                         << "Ratio skal ligge mellem 0 og 10.";
    QTest::newRow("gräns med flera ord en") << "Energi ska ligga mellan 0 och 20000 kcal per dag." << int(ENGELSKA)
                                            << "Energy must lie between 0 and 20000 kcal per day.";
    // A count in front of the words is kept: "1 rader" becomes "1 rækker" and not a singular form.
    QTest::newRow("rader da") << "1 rader sparade." << int(DANSKA) << "1 rækker gemt.";
    QTest::newRow("lösenord no") << "Ange lösenord" << int(NORSKA) << "Oppgi passord";
    // "Wrong password!" is treated as a source text too: Danish translates it, Swedish returns it
    // unchanged.
    QTest::newRow("egna livsmedlens lösenord da") << "Wrong password!" << int(DANSKA) << "Forkert adgangskode!";
    QTest::newRow("egna livsmedlens lösenord sv") << "Wrong password!" << int(SVENSKA) << "Wrong password!";
    // A file path before the known words and a line break inside the message are both carried
    // over.
    QTest::newRow("ersätta fil no") << "/tmp/a.diet finns redan.\nVill du ersätta den?" << int(NORSKA)
                                    << "/tmp/a.diet finnes allerede.\nVil du erstatte den?";
    // A text with no entry in the catalogue is returned as given.
    QTest::newRow("okänd text") << "Banan, rå" << int(ENGELSKA) << "Banan, rå";
    QTest::newRow("svenska") << "Spara beräkning" << int(SVENSKA) << "Spara beräkning";
    // Only the nutrient word changes; the decimal comma and the numbers stay.
    QTest::newRow("anmärkning en") << "fett 120,0 g per 100 g" << int(ENGELSKA) << "fat 120,0 g per 100 g";
}

void TstSprakuppsattningar::meddelandenVisasPaSpraket()
{
    QFETCH(QString, svensk);
    QFETCH(int, sprak);
    QTEST(OversattMeddelande(svensk, sprak), "visas");
}

QTEST_MAIN(TstSprakuppsattningar)
#include "tst_sprakuppsattningar.moc"
