#pragma once

#include "base/Dialoger.h"

#include <QString>

// The pages shipped with the program in hjalp/: the user manual and the page about the program, its
// data sources and their licences. Both are read from disk, so they need no network.
inline const QString HJALPSIDA_MANUAL = QStringLiteral("index.html");
inline const QString HJALPSIDA_OM = QStringLiteral("om.html");

// The page in the program's language where one is shipped (the English manual is "index_en.html"); the
// other languages read the Swedish pages, which Danish and Norwegian readers follow more easily.
QString HjalpsidaPaSprak(const QString& sida, int sprak);

// The page's file: the working folder's hjalp/ (the build folder), then the installation's
// share/matlund/hjalp/ beside the program's bin/. Empty when neither has it.
QString HittaHjalpsida(const QString& arbetsmapp, const QString& programmapp, const QString& sida);

// Opens the page in the browser, or says where the page should have been (also what the help
// window says when it has no page to show).
void OppnaHjalpsida(const QString& arbetsmapp, const QString& programmapp, const QString& sida, Dialoger& dialoger);

