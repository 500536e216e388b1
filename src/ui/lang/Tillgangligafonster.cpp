#include "Tillgangligafonster.h"

#include "lang/Tillgangliganamn.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include <algorithm>

void SattTillgangligaNamn(QWidget& fonster, int sprak)
{
    const QByteArray fonsternamn = fonster.objectName().toLatin1();
    for (const TTillgangligtNamn& n : TillgangligaNamn()) {
        if (*n.fonster && fonsternamn != n.fonster)
            continue;
        const QString namn = n.namn.pa(sprak);
        for (QWidget* w : fonster.findChildren<QWidget*>(QLatin1String(n.kontroll))) {
            if (w->window() == &fonster)
                w->setAccessibleName(namn);
        }
    }
}

QString UtanMnemonic(const QString& text)
{
    QString ut;
    ut.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&')
                ut += text[++i];
            continue;
        }
        ut += text[i];
    }
    return ut;
}

QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] == u'&')
            ++i;
        else if (text[i] == u'&')
            return text[i + 1].toLower();
    }
    return {};
}

namespace {

QString medMnemonic(const QString& ren, qsizetype plats)
{
    QString ut;
    for (qsizetype i = 0; i < ren.size(); ++i) {
        if (i == plats)
            ut += u'&';
        ut += ren[i];
        if (ren[i] == u'&')
            ut += u'&';
    }
    return ut;
}

// Where the mnemonic of a caption goes: the first free letter that starts a word, else the first
// free letter anywhere; -1 when every letter is taken.
qsizetype valjBokstav(const QString& ren, const QSet<QChar>& tagna)
{
    for (qsizetype i = 0; i < ren.size(); ++i) {
        const bool ordstart = i == 0 || !ren[i - 1].isLetterOrNumber();
        if (ordstart && ren[i].isLetter() && !tagna.contains(ren[i].toLower()))
            return i;
    }
    for (qsizetype i = 0; i < ren.size(); ++i)
        if (ren[i].isLetter() && !tagna.contains(ren[i].toLower()))
            return i;
    return -1;
}

// The visible entries choose first; a hidden one (shown only at times) takes a letter left over.
// Captions with few letters choose before long ones, so that "Exit" still finds a letter of its own.
void markera(const QList<QAction*>& poster)
{
    auto bokstaver = [](const QString& ren) {
        QSet<QChar> b;
        for (QChar c : ren)
            if (c.isLetter())
                b.insert(c.toLower());
        return b.size();
    };
    QList<QAction*> ordning;
    for (QAction* a : poster)
        if (!a->isSeparator() && !a->text().isEmpty())
            ordning.append(a);
    std::stable_sort(ordning.begin(), ordning.end(), [&](QAction* x, QAction* y) {
        if (x->isVisible() != y->isVisible())
            return x->isVisible();
        return bokstaver(UtanMnemonic(x->text())) < bokstaver(UtanMnemonic(y->text()));
    });
    QSet<QChar> tagna;
    for (QAction* a : std::as_const(ordning)) {
        const QString ren = UtanMnemonic(a->text());
        const qsizetype plats = valjBokstav(ren, tagna);
        if (plats >= 0)
            tagna.insert(ren[plats].toLower());
        const QString text = plats >= 0 ? medMnemonic(ren, plats) : ren;
        if (text != a->text())
            a->setText(text);
    }
}

} // namespace

void SattMnemonics(QWidget& fonster)
{
    for (QMenuBar* rad : fonster.findChildren<QMenuBar*>())
        markera(rad->actions());
    for (QMenu* meny : fonster.findChildren<QMenu*>())
        markera(meny->actions());
}
