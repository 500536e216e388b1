#pragma once

#include "base/Dialoger.h"

#include <QQueue>
#include <QStringList>
#include <QTest>

// A scripted Dialoger: records every text shown and returns queued answers. A message or question
// that the test did not expect fails the test.
class FakeDialoger : public Dialoger {
public:
    QStringList visade;      // every message and question, in order
    QQueue<Svar> svar;       // answers for the questions
    QQueue<std::optional<QString>> inmatningar;
    QQueue<QString> filnamn; // answers for the file and folder dialogs
    bool tillatMeddelanden = false;
    QList<QUrl> oppnadeAdresser;

    void forvanta(const QString& text) { m_forvantade.append(text); }

    void visaMeddelande(const QString& text, Ikon) override { notera(text); }
    Svar fragaJaNej(const QString& text) override { return fraga(text); }
    Svar fragaJaNejAvbryt(const QString& text) override { return fraga(text); }
    QStringList textrubriker; // the captions of the text prompts, in order
    std::optional<QString> lasText(const QString& rubrik, const QString& ledtext, const QString&, bool) override
    {
        textrubriker.append(rubrik);
        notera(ledtext);
        return inmatningar.isEmpty() ? std::nullopt : inmatningar.dequeue();
    }
    QString oppnaFil(const QString&, const QString&, const QString&) override { return nastaFil(); }
    QString sparaFil(const QString&, const QString&, const QString&, const QString&) override { return nastaFil(); }
    QString valjMapp(const QString&, const QString&) override { return nastaFil(); }
    void oppnaWebbadress(const QUrl& adress) override { oppnadeAdresser.append(adress); }

private:
    void notera(const QString& text)
    {
        visade.append(text);
        if (tillatMeddelanden)
            return;
        if (m_forvantade.isEmpty() || m_forvantade.first() != text)
            QTest::qFail(qPrintable(QStringLiteral("oväntat meddelande: ") + text), __FILE__, __LINE__);
        else
            m_forvantade.removeFirst();
    }
    Svar fraga(const QString& text)
    {
        notera(text);
        return svar.isEmpty() ? Svar::Avbryt : svar.dequeue();
    }
    QString nastaFil() { return filnamn.isEmpty() ? QString() : filnamn.dequeue(); }

    QStringList m_forvantade;
};
