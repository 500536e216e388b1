#pragma once

#include "Meddelandekatalog.h"
#include "base/Dialoger.h"

// The program's dialogs in its current language: every text handed to a message, a question, an
// input box or a file dialog's caption is looked up in the message catalogue and shown in the
// language the program speaks now; the answers come back unchanged.
class Sprakdialoger : public Dialoger {
public:
    Sprakdialoger(Dialoger& dialoger, const int& sprak) : m_d(dialoger), m_sprak(sprak) {}

    void visaMeddelande(const QString& text, Ikon ikon) override { m_d.visaMeddelande(tr(text), ikon); }
    Svar fragaJaNej(const QString& text) override { return m_d.fragaJaNej(tr(text)); }
    Svar fragaJaNejAvbryt(const QString& text) override { return m_d.fragaJaNejAvbryt(tr(text)); }
    std::optional<QString> lasText(const QString& rubrik, const QString& ledtext, const QString& startvarde,
                                   bool losenord) override
    {
        return m_d.lasText(tr(rubrik), tr(ledtext), startvarde, losenord);
    }
    QString oppnaFil(const QString& rubrik, const QString& mapp, const QString& filter) override
    {
        return m_d.oppnaFil(tr(rubrik), mapp, filter);
    }
    QString sparaFil(const QString& rubrik, const QString& mapp, const QString& filter,
                     const QString& forslag) override
    {
        return m_d.sparaFil(tr(rubrik), mapp, filter, forslag);
    }
    QString valjMapp(const QString& rubrik, const QString& mapp) override { return m_d.valjMapp(tr(rubrik), mapp); }
    void oppnaWebbadress(const QUrl& adress) override { m_d.oppnaWebbadress(adress); }

    // The dialogs it shows through.
    Dialoger& underliggande() { return m_d; }

private:
    QString tr(const QString& text) const { return OversattMeddelande(text, m_sprak); }

    Dialoger& m_d;
    const int& m_sprak;
};
