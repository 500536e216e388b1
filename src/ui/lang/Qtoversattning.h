#pragma once

#include <QObject>
#include <QString>

class QTranslator;
class Sprakbyte;

// Qt's own texts (the standard buttons Yes, No, Cancel, Save, Open, the file dialog's labels and
// messages) in the program's language: Qt's shipped translation of the language is installed at
// start and swapped at every language switch. The translations lie in Qt's translations folder
// (Debian package qt6-translations-l10n); a language whose file is missing stays English.
class Qtoversattning : public QObject {
public:
    // sprak: the language in force (AktuelltSprak), read at every switch.
    Qtoversattning(const int& sprak, const Sprakbyte& byte, QObject* agare);
    // One language for good: the questions asked before the settings are read (the folder taken by
    // another Matlund, the first import) are Swedish, and their buttons and file dialogs follow them.
    explicit Qtoversattning(int sprak);
    ~Qtoversattning() override;

    // Installs the translation of the language (AktuelltSprak); English removes it.
    void tillampa(int sprak);

private:
    void taBort();

    QList<QTranslator*> m_installerade;
};

// The file names Qt's translation of a language is tried under, best first (without ".qm").
QStringList QtOversattningsfiler(int sprak);
