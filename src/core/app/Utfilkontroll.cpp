#include "Utfilkontroll.h"

#include "base/Filnamn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

std::filesystem::path sokvag(const QString& fil)
{
    const QByteArray namn = QFile::encodeName(fil);
    return std::filesystem::path(std::string(namn.constData(), std::size_t(namn.size())));
}

// The full name with every link of its folder resolved; for a file that is not there yet, too.
QString kanonisk(const QString& fil)
{
    const QFileInfo info(fil);
    if (info.exists()) {
        const QString namn = info.canonicalFilePath();
        if (!namn.isEmpty())
            return namn;
    }
    const QString mapp = QDir(info.absolutePath()).canonicalPath();
    return mapp.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(mapp).filePath(info.fileName());
}

// The names the program reads from its working folder, as wildcard patterns (case ignored, as a
// Windows-made folder may spell them otherwise).
const QStringList& arbetsmappsmonster()
{
    static const QStringList monster{
        QStringLiteral("*.db"),         QStringLiteral("*.db-*"),      QStringLiteral("*.txt"),
        QStringLiteral("*.para"),       QStringLiteral("*.norm"),      QStringLiteral("*.lock"),
        QStringLiteral("sprak.skv"),    QStringLiteral("normer.csv"),  QStringLiteral("normkroppsvikt.csv"),
        QStringLiteral("hushallsmatt.csv"), QStringLiteral("aterstallning.*")};
    return monster;
}

} // namespace

QStringList Berakningsfamilj(const QString& diet)
{
    QStringList filer{diet};
    for (const char* andelse : {".txt", ".norm", ".akt", ".enorm", ".harris", ".pers", ".kropp", ".ketogen"})
        filer.append(MedAndelse(diet, QLatin1String(andelse)));
    return filer;
}

bool ArArbetsmappsfil(const QString& namn)
{
    for (const QString& m : arbetsmappsmonster()) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(namn).hasMatch())
            return true;
    }
    return false;
}

Utfilkontroll::Utfilkontroll(const QString& utfil)
    : m_utfil(utfil), m_kanonisk(kanonisk(utfil)), m_sokvag(sokvag(utfil)), m_finns(QFileInfo::exists(utfil))
{
}

bool Utfilkontroll::sammaFil(const QString& annan) const
{
    if (annan.isEmpty())
        return false;
    if (kanonisk(annan) == m_kanonisk)
        return true;
    // Two names of one file (a hard link) only when the output is there already.
    std::error_code fel;
    return m_finns && std::filesystem::equivalent(m_sokvag, sokvag(annan), fel);
}

void Utfilkontroll::krock(Slag slag, const QString& fil, const QString& agare)
{
    m_slag = slag;
    m_krock = fil;
    m_agare = agare;
}

Utfilkontroll& Utfilkontroll::lases(const QString& indata)
{
    if (ok() && sammaFil(indata))
        krock(Slag::Indata, indata);
    return *this;
}

Utfilkontroll& Utfilkontroll::lasesBerakning(const QString& diet)
{
    for (const QString& fil : Berakningsfamilj(diet)) {
        if (!ok())
            break;
        if (sammaFil(fil))
            krock(fil == diet ? Slag::Indata : Slag::Familj, fil, diet);
    }
    return *this;
}

Utfilkontroll& Utfilkontroll::arbetsmapp(const QString& mapp)
{
    if (!ok() || mapp.isEmpty())
        return *this;
    const QString egen = kanonisk(mapp);
    const QFileInfo ut(m_kanonisk);
    // By name: a file of the folder itself, there or not yet (a table the next start would create),
    // or anything below its help pages.
    const QString relativ = QDir(egen).relativeFilePath(m_kanonisk);
    if ((ut.path() == egen && ArArbetsmappsfil(ut.fileName())) || relativ.startsWith(QStringLiteral("hjalp/"))) {
        krock(Slag::Arbetsmapp, m_utfil);
        return *this;
    }
    // By the file: another name of one of the folder's own files.
    if (!m_finns)
        return *this;
    const QDir dir(mapp);
    for (const QString& namn : dir.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (ArArbetsmappsfil(namn) && sammaFil(dir.filePath(namn))) {
            krock(Slag::Arbetsmapp, dir.filePath(namn));
            break;
        }
    }
    return *this;
}

QString Utfilkontroll::orsak() const
{
    if (ok())
        return {};
    const QString ut = QDir::toNativeSeparators(m_utfil), fil = QDir::toNativeSeparators(m_krock);
    switch (m_slag) {
    case Slag::Indata:
        return QStringLiteral("Skriver inte %1: det är samma fil som %2, som kommandot läser.").arg(ut, fil);
    case Slag::Familj:
        return QStringLiteral("Skriver inte %1: det är samma fil som %2, som hör till beräkningen %3.")
            .arg(ut, fil, QDir::toNativeSeparators(m_agare));
    case Slag::Arbetsmapp:
        break;
    }
    return m_krock == m_utfil
               ? QStringLiteral("Skriver inte %1: det är en av arbetsmappens egna filer, som programmet läser.").arg(ut)
               : QStringLiteral("Skriver inte %1: det är samma fil som %2, en av arbetsmappens egna filer.").arg(ut, fil);
}
