#pragma once

#include "Dialoger.h"

#include <cstdio>

// Dialogs for runs without anybody to ask (command line, benchmarks): messages go to standard
// error, questions get the cautious answer, choices are cancelled.
class TystaDialoger : public Dialoger {
public:
    explicit TystaDialoger(bool skrivMeddelanden = false) : m_skriv(skrivMeddelanden) {}
    void visaMeddelande(const QString& text, Ikon) override
    {
        if (m_skriv)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    Svar fragaJaNej(const QString&) override { return Svar::Nej; }
    Svar fragaJaNejAvbryt(const QString&) override { return Svar::Nej; }
    std::optional<QString> lasText(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString oppnaFil(const QString&, const QString&, const QString&) override { return {}; }
    QString sparaFil(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString valjMapp(const QString&, const QString&) override { return {}; }
    void oppnaWebbadress(const QUrl&) override {}

private:
    bool m_skriv;
};
