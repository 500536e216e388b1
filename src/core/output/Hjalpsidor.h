#pragma once

#include "base/Dialoger.h"

#include <QString>

// The pages shipped with the program in hjalp/: the user manual and the page about the program, its
// data sources and their licences. Both are read from disk, so they need no network.
inline const QString HJALPSIDA_MANUAL = QStringLiteral("index.html");
inline const QString HJALPSIDA_OM = QStringLiteral("om.html");

// The page's file: the working folder's hjalp/ (the build folder), then the installation's
// share/matlund/hjalp/ beside the program's bin/. Empty when neither has it.
QString HittaHjalpsida(const QString& arbetsmapp, const QString& programmapp, const QString& sida);

// Opens the page in the browser, or says where the page should have been.
void OppnaHjalpsida(const QString& arbetsmapp, const QString& programmapp, const QString& sida, Dialoger& dialoger);

// "Maila beräkning": the program sends no mail; it tells how to send the saved file.
inline const QString MAILA_BERAKNING =
    QStringLiteral("För att maila en beräkning, sparar du den först under ett namn, t.ex. KALLE. Därefter startar du "
                   "ditt mailprogram och mailar filen KALLE.DIET till mottagaren.");
