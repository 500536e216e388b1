#include "Qtoversattning.h"

#include "Standardtexter.h"
#include "lang/Sprakbyte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QStringList QtOversattningsfiler(int sprak)
{
    switch (sprak) {
    case SVENSKA:
        // Qt ships no qtbase_sv; qt_sv holds the Swedish file dialog and message texts.
        return {QStringLiteral("qtbase_sv"), QStringLiteral("qt_sv")};
    case DANSKA: return {QStringLiteral("qtbase_da"), QStringLiteral("qt_da")};
    // Bokmål when Qt has it; else Nynorsk, under the program's own Bokmål for the texts users see most.
    case NORSKA:
        return {QStringLiteral("qtbase_nb"), QStringLiteral("qtbase_no"), QStringLiteral("qtbase_nn")};
    default: return {};
    }
}

Qtoversattning::Qtoversattning(const int& sprak, const Sprakbyte& byte, QObject* agare) : QObject(agare)
{
    tillampa(sprak);
    connect(&byte, &Sprakbyte::bytt, this, [this, &sprak] { tillampa(sprak); });
}

Qtoversattning::Qtoversattning(int sprak)
{
    tillampa(sprak);
}

Qtoversattning::~Qtoversattning()
{
    taBort();
}

void Qtoversattning::taBort()
{
    for (QTranslator* t : std::as_const(m_installerade)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_installerade.clear();
}

void Qtoversattning::tillampa(int sprak)
{
    taBort();
    const QString mapp = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& namn : QtOversattningsfiler(sprak)) {
        auto* t = new QTranslator;
        if (t->load(namn, mapp)) {
            QCoreApplication::installTranslator(t);
            m_installerade.append(t);
            break;
        }
        delete t;
    }
    // What Qt's Swedish file lacks (the standard buttons), and Norwegian in Bokmål where Qt has only
    // Nynorsk, comes from the program; installed last, it is asked first.
    if (sprak == SVENSKA || sprak == NORSKA) {
        auto* t = new Standardtexter(sprak == NORSKA ? Standardtexter::Sprak::Bokmal : Standardtexter::Sprak::Svenska);
        QCoreApplication::installTranslator(t);
        m_installerade.append(t);
    }
}
