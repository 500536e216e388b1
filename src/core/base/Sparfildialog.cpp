#include "Sparfildialog.h"

#include "Filnamn.h"

#include <QDir>
#include <QFileInfo>

QString ErsattFraga(const QString& fil)
{
    return QStringLiteral("%1 finns redan.\nVill du ersätta den?").arg(QDir::toNativeSeparators(fil));
}

QString SparaFilMedAndelse(Dialoger& dialoger, const QString& rubrik, const QString& mapp, const QString& filter,
                           const QString& andelse, const QString& forslag)
{
    for (;;) {
        const QString vald = dialoger.sparaFil(rubrik, mapp, filter, forslag);
        if (vald.isEmpty())
            return {};
        const QString fil = MedAndelse(vald, andelse);
        // The dialog asked about the name it returned; a name it never saw is asked about here.
        if (QFileInfo(fil) == QFileInfo(vald) || !QFileInfo::exists(fil) ||
            dialoger.fragaJaNej(ErsattFraga(fil)) == Dialoger::Svar::Ja)
            return fil;
    }
}
