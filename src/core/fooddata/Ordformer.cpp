#include "Ordformer.h"

#include "TLivsmedelLista.h"
#include "base/Stavning.h"

#include <libstemmer.h>

#include <array>
#include <memory>

namespace {

struct StemmerBort {
    void operator()(sb_stemmer* s) const { sb_stemmer_delete(s); }
};

// One stemmer per language and thread: a stemmer keeps its result in its own buffer.
sb_stemmer* stemmer(Namnsprak sprak)
{
    thread_local std::array<std::unique_ptr<sb_stemmer, StemmerBort>, ANTAL_NAMNSPRAK> stemmers;
    auto& s = stemmers[size_t(sprak)];
    if (!s) {
        static const char* const namn[ANTAL_NAMNSPRAK] = {"swedish", "norwegian", "danish"};
        s.reset(sb_stemmer_new(namn[int(sprak)], "UTF_8"));
    }
    return s.get();
}

} // namespace

Namnsprak SprakForNamn(QStringView namnVersal)
{
    const QStringView n = namnVersal.trimmed();
    if (n.endsWith(u"/NO"))
        return Namnsprak::Norska;
    if (n.endsWith(u"/DK"))
        return Namnsprak::Danska;
    return Namnsprak::Svenska;
}

QStringView UtanMarkering(QStringView namn)
{
    const QStringView n = namn.trimmed();
    if (n.endsWith(u"/NO", Qt::CaseInsensitive) || n.endsWith(u"/DK", Qt::CaseInsensitive))
        return n.first(n.size() - 3);
    return namn;
}

QString Ordstam(const QString& ord, Namnsprak sprak)
{
    const QByteArray utf8 = ord.toLower().toUtf8();
    sb_stemmer* s = stemmer(sprak);
    if (!s || utf8.isEmpty())
        return VikStavning(ord.toUpper());
    const sb_symbol* stam = sb_stemmer_stem(s, reinterpret_cast<const sb_symbol*>(utf8.constData()), int(utf8.size()));
    const int langd = sb_stemmer_length(s);
    if (!stam || langd <= 0)
        return VikStavning(ord.toUpper());
    return VikStavning(QString::fromUtf8(reinterpret_cast<const char*>(stam), langd).toUpper());
}

QString StamordFor(const QString& namnVersal)
{
    const Namnsprak sprak = SprakForNamn(namnVersal);
    QString ut;
    ForVarjeOrd(UtanMarkering(namnVersal), [&](QStringView ord) {
        if (!ut.isEmpty())
            ut += u' ';
        ut += Ordstam(ord.toString(), sprak);
    });
    return ut;
}

void SattSokformer(TLivsmedelPost& p)
{
    p.NamnVersal = p.Namn.toUpper();
    p.NamnVikt = VikStavning(p.NamnVersal);
    p.Stamord = StamordFor(p.NamnVersal);
    p.Avtryck = Bokstavsavtryck::For(p.NamnVikt);
}
