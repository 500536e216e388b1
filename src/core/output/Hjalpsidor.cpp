#include "Hjalpsidor.h"

#include "lang/Sprakuppsattningar.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HjalpsidaPaSprak(const QString& sida, int sprak)
{
    if (sprak == ENGELSKA && sida == HJALPSIDA_MANUAL)
        return QStringLiteral("index_en.html");
    return sida;
}

QString HittaHjalpsida(const QString& arbetsmapp, const QString& programmapp, const QString& sida)
{
    const QStringList mappar{QDir(arbetsmapp).filePath(QStringLiteral("hjalp")),
                             QDir(programmapp).filePath(QStringLiteral("hjalp")),
                             QDir(programmapp).filePath(QStringLiteral("../share/matlund/hjalp"))};
    for (const QString& mapp : mappar) {
        const QFileInfo fil(QDir(mapp).filePath(sida));
        if (fil.isFile())
            return QDir::cleanPath(fil.absoluteFilePath());
    }
    return {};
}

void OppnaHjalpsida(const QString& arbetsmapp, const QString& programmapp, const QString& sida, Dialoger& dialoger)
{
    const QString fil = HittaHjalpsida(arbetsmapp, programmapp, sida);
    if (fil.isEmpty()) {
        dialoger.visaMeddelande(QStringLiteral("Hjälpsidan %1 finns inte. Den ska ligga i mappen hjalp i %2.")
                                    .arg(sida, QDir::toNativeSeparators(arbetsmapp)),
                                Dialoger::Ikon::Varning);
        return;
    }
    dialoger.oppnaWebbadress(QUrl::fromLocalFile(fil));
}
