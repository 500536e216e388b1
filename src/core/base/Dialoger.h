#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Every message, question and dialog of the program goes through this interface, so that core
// code never touches a widget and tests can answer dialogs from a script.
class Dialoger {
public:
    enum class Svar { Ja, Nej, Avbryt };
    enum class Ikon { Information, Varning, Fel };

    virtual ~Dialoger() = default;

    virtual void visaMeddelande(const QString& text, Ikon ikon = Ikon::Information) = 0;
    // Yes / No.
    virtual Svar fragaJaNej(const QString& text) = 0;
    // Yes / No / Cancel.
    virtual Svar fragaJaNejAvbryt(const QString& text) = 0;
    // A one-line input box; nothing when the user cancels. A password box does not echo.
    virtual std::optional<QString> lasText(const QString& rubrik, const QString& ledtext,
                                           const QString& startvarde = {}, bool losenord = false) = 0;
    // File and folder choices; an empty text when the user cancels.
    virtual QString oppnaFil(const QString& rubrik, const QString& mapp, const QString& filter) = 0;
    virtual QString sparaFil(const QString& rubrik, const QString& mapp, const QString& filter,
                             const QString& forslag = {}) = 0;
    virtual QString valjMapp(const QString& rubrik, const QString& mapp) = 0;
    virtual void oppnaWebbadress(const QUrl& adress) = 0;
};
