#pragma once

class QWidget;
class QString;
class QChar;

// Gives the controls of one window whose own text says nothing their accessible name in the
// language by its number (see lang/Tillgangliganamn.h); the language switch calls it again.
void SattTillgangligaNamn(QWidget& fonster, int sprak);

// Puts a mnemonic ("&Arkiv") on every entry of the window's menu bar and menus, a letter that no
// other visible entry of the same menu has; again after every switch, as the captions change.
void SattMnemonics(QWidget& fonster);

// The caption without its mnemonic mark ("&&" stays a single "&").
QString UtanMnemonic(const QString& text);

// The mnemonic letter of a caption, lower case ("&Arkiv" gives 'a'); a null QChar when it has none.
QChar Mnemonic(const QString& text);
