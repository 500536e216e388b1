#pragma once

#include "Dialoger.h"

// The question before a file is replaced.
QString ErsattFraga(const QString& fil);

// The save dialog for files of one kind (andelse with its dot, ".nvval"): the returned name carries
// that extension, and when it was added after the dialog (a name typed without it, or with another
// one) and such a file exists, the user is asked before it is replaced. Empty when cancelled.
QString SparaFilMedAndelse(Dialoger& dialoger, const QString& rubrik, const QString& mapp, const QString& filter,
                           const QString& andelse, const QString& forslag = {});
