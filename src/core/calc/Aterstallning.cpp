#include "Aterstallning.h"

#include "base/Filnamn.h"
#include "base/TextFil.h"
#include "norms/Standardnorm.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString ATERSTALL_UPPTAGEN = QStringLiteral(
    "En annan Matlund skyddar redan osparat arbete i mappen %1. I detta fönster sparas osparade ändringar "
    "inte undan, så de kan inte återställas om programmet skulle krascha.");
const QString ATERSTALL_OSKRIVBAR = QStringLiteral(
    "Matlund får inte skriva i mappen %1. Osparade ändringar sparas därför inte undan och kan inte "
    "återställas om programmet skulle krascha.");

} // namespace

Aterstallning::Aterstallning(const Delar& delar, const QString& arbetsmapp, std::function<void()> omrakna)
    : m_(delar), m_arbetsmapp(arbetsmapp), m_omrakna(std::move(omrakna))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(FORDROJNING_MS);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_.berakning.Andrad)
            Spara();
        else
            TaBort();
    });
}

Aterstallning::~Aterstallning()
{
    if (m_las)
        TaBort();
}

QString Aterstallning::fil(const QString& andelse) const
{
    return QDir(m_arbetsmapp).filePath(QStringLiteral("aterstallning") + andelse);
}

QString Aterstallning::dietfil() const
{
    return fil(QStringLiteral(".diet"));
}

QString Aterstallning::normfil() const
{
    return fil(QStringLiteral(".norm"));
}

void Aterstallning::BerakningAndrad()
{
    // While the files are being restored, the emptied calculation must not remove them.
    if (!m_las || m_aterstaller)
        return;
    if (!m_.berakning.Andrad) {
        m_timer.stop();
        TaBort();
    } else if (!m_timer.isActive()) {
        // At most one write every few seconds, and never on the edit itself.
        m_timer.start();
    }
}

bool Aterstallning::Spara(QString* fel)
{
    // The norm and what it was made from first: a crash between the files leaves a calculation whose
    // norm is not older than its rows.
    if (!textfil::skrivRader(normfil(), SkrivNormfil(m_.norm), fel))
        return false;
    // A companion that cannot be written costs its inputs, not the rows: the rest is written still.
    QString kompanjonsfel;
    for (const Berakningsfiler::Kompanjonsfil& k : m_.kompanjonsfiler)
        if (k.normtyp == m_.norm.Normtyp && k.spara)
            k.spara(fil(k.andelse), &kompanjonsfel);
    if (m_.texter.Anteckningar.isEmpty())
        QFile::remove(fil(QStringLiteral(".txt")));
    else if (!textfil::skrivRader(fil(QStringLiteral(".txt")), m_.texter.Anteckningar, fel))
        return false;
    if (!textfil::skrivRader(
            dietfil(), SkrivDietfil(m_.berakning, m_.diabetes, m_.installningar.HeldagsLage,
                                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))),
            fel))
        return false;
    if (kompanjonsfel.isEmpty())
        return true;
    if (fel)
        *fel = kompanjonsfel;
    return false;
}

void Aterstallning::TaBort()
{
    QFile::remove(dietfil());
    QFile::remove(normfil());
    QFile::remove(fil(QStringLiteral(".txt")));
    for (const Berakningsfiler::Kompanjonsfil& k : m_.kompanjonsfiler)
        QFile::remove(fil(k.andelse));
}

void Aterstallning::ErbjudVidStart()
{
    // Only the program that went through start-up keeps recovery files (not matlund-cli), and only one
    // program per working folder: a second one neither writes nor offers the first one's files.
    auto lasfil = std::make_unique<QLockFile>(QDir(m_arbetsmapp).filePath(QStringLiteral("aterstallning.lock")));
    lasfil->setStaleLockTime(0); // a running program's lock never ages out; a dead one's is taken over
    if (!lasfil->tryLock(0)) {
        // Said once, at start: from here on this run's unsaved work is not kept anywhere.
        m_.dialoger.visaMeddelande(
            (lasfil->error() == QLockFile::LockFailedError ? ATERSTALL_UPPTAGEN : ATERSTALL_OSKRIVBAR)
                .arg(QDir::toNativeSeparators(m_arbetsmapp)),
            Dialoger::Ikon::Varning);
        return;
    }
    m_las = std::move(lasfil);
    if (!QFileInfo::exists(dietfil()))
        return;
    const auto rader = textfil::lasRader(dietfil());
    if (!rader || rader->size() < 3) {
        // Nothing usable: keep it aside for whoever wants to look, but never stop the start for it.
        const QString undan = QDir(m_arbetsmapp).filePath(
            QStringLiteral("aterstallning-%1.diet").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
        QFile::rename(dietfil(), undan);
        TaBort();
        m_.dialoger.visaMeddelande(
            QStringLiteral("Den osparade beräkningen från förra gången kunde inte läsas. Filen har lagts undan som %1.")
                .arg(QDir::toNativeSeparators(undan)),
            Dialoger::Ikon::Varning);
        return;
    }
    if (m_.dialoger.fragaJaNej(ATERSTALL_FRAGA) != Dialoger::Svar::Ja) {
        TaBort();
        return;
    }
    m_aterstaller = true;
    m_.dokument.RensaDokument();
    // The norm as it was, with the inputs its producer's window showed, as opening a calculation does.
    if (const auto norm = textfil::lasRader(normfil())) {
        if (LasNormfil(*norm, m_.norm) > 0)
            m_.dialoger.visaMeddelande(QStringLiteral("Normfilen har orimliga värden; de räknas som inget behov."),
                                       Dialoger::Ikon::Varning);
        for (const Berakningsfiler::Kompanjonsfil& k : m_.kompanjonsfiler)
            if (k.normtyp == m_.norm.Normtyp && k.las)
                k.las(fil(k.andelse), QFileInfo::exists(fil(k.andelse)));
        if (UppdateraIdealEnergi(m_.norm, m_.installningar, m_.installningsceller))
            emit installningarAndrade();
    }
    if (const auto anteckningar = textfil::lasRader(fil(QStringLiteral(".txt")))) {
        m_.texter.Anteckningar = *anteckningar;
        emit m_.dokument.anteckningarAndrade();
    }
    const TDietlasning las = LasDietfil({m_.berakning, m_.diabetes, m_.installningar.HeldagsLage, m_.uppslag}, *rader);
    if (!las.ok)
        m_.dialoger.visaMeddelande(
            QStringLiteral("Beräkningen kunde bara delvis återställas: det som gick att läsa visas."),
            Dialoger::Ikon::Varning);
    for (const QString& meddelande : las.okandaKoder)
        m_.dialoger.visaMeddelande(meddelande);
    m_.texter.Dokumenttitel = QStringLiteral("Återställd beräkning");
    // Still unsaved: closing asks, and the recovery files stay until the user saves or starts anew.
    m_.berakning.Andrad = true;
    m_aterstaller = false;
    m_omrakna();
}
