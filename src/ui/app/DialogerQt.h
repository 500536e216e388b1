#pragma once

#include "base/Dialoger.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Aktiveringsordning;

// Message boxes, input boxes and file dialogs of the desktop. Every dialog opens above the window
// that asked for it (see FragandeFonster), also when that window stays on top or is maximised.
class DialogerQt : public Dialoger {
public:
    DialogerQt();
    ~DialogerQt() override;
    DialogerQt(const DialogerQt&) = delete;
    DialogerQt& operator=(const DialogerQt&) = delete;

    // The window dialogs open above when no window of the program is active (the main window).
    void sattForalder(QWidget* foralder) { m_foralder = foralder; }

    // The language the save dialog's own question about replacing a file is asked in (the program's
    // current language, read each time); Swedish until it is set.
    void sattSprak(const int* sprak) { m_sprak = sprak; }

    // The window a dialog opens above: a dialog already open, else the active window, else the
    // window the user activated last that is still shown, else the one given by sattForalder.
    QWidget* FragandeFonster() const;

    void visaMeddelande(const QString& text, Ikon ikon) override;
    Svar fragaJaNej(const QString& text) override;
    Svar fragaJaNejAvbryt(const QString& text) override;
    std::optional<QString> lasText(const QString& rubrik, const QString& ledtext, const QString& startvarde,
                                   bool losenord) override;
    QString oppnaFil(const QString& rubrik, const QString& mapp, const QString& filter) override;
    QString sparaFil(const QString& rubrik, const QString& mapp, const QString& filter, const QString& forslag) override;
    QString valjMapp(const QString& rubrik, const QString& mapp) override;
    void oppnaWebbadress(const QUrl& adress) override;

private:
    // A text of the dialogs' own in the language set by sattSprak.
    QString pa(const QString& svensk) const;

    QPointer<QWidget> m_foralder;
    const int* m_sprak = nullptr;
    std::unique_ptr<Aktiveringsordning> m_ordning;
};

// Makes a modal dialog (made with its asking window as parent, not yet shown) open above every window
// of the program, the ones that stay on top included. Every modal dialog of the program goes through it.
void StallOverAllaFonster(QWidget& dialog);

// What an input box shows above its field: the question in full, then the hint under it.
QString Inmatningsledtext(const QString& rubrik, const QString& ledtext);
