#include "Ensamstart.h"
#include "Overlamning.h"
#include "lang/Fyrasprak.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <sys/stat.h>

namespace {

const QByteArray SVAR_OK = QByteArrayLiteral("ok\n");
const QByteArray SVAR_NEJ = QByteArrayLiteral("nej\n");
constexpr int MAX_MEDDELANDE = 64 * 1024; // a path, never more

QString anvandarnamn()
{
    QString namn = qEnvironmentVariable("USER");
    if (namn.isEmpty())
        namn = qEnvironmentVariable("USERNAME");
    return namn;
}

// What lies in the lock's place.
enum Lasplats { Ledig, Fil, Mapp, Lank, Annat };

Lasplats lasplatsen(const QString& fil)
{
    struct stat st{};
    // lstat: a link is reported as the link, never followed to another file.
    if (lstat(QFile::encodeName(fil).constData(), &st) != 0)
        return Ledig;
    if (S_ISREG(st.st_mode))
        return Fil;
    if (S_ISDIR(st.st_mode))
        return Mapp;
    return S_ISLNK(st.st_mode) ? Lank : Annat;
}

const TFyraSprak LAS_MAPP{u8"Låsfilen %1 är en mapp, inte en fil.", u8"Låsefilen %1 er en mappe, ikke en fil.",
                          u8"The lock file %1 is a folder, not a file.", u8"Låsefilen %1 er en mappe, ikke en fil."};
const TFyraSprak LAS_LANK{u8"Låsfilen %1 är en länk till %3, inte en fil.",
                          u8"Låsefilen %1 er et link til %3, ikke en fil.",
                          u8"The lock file %1 is a link to %3, not a file.",
                          u8"Låsefilen %1 er en lenke til %3, ikke en fil."};
const TFyraSprak LAS_ANNAT{u8"Låsfilen %1 är ingen vanlig fil.", u8"Låsefilen %1 er ikke en almindelig fil.",
                           u8"The lock file %1 is not an ordinary file.", u8"Låsefilen %1 er ikke en vanlig fil."};
const TFyraSprak LAS_FRAGA{
    u8"Matlund kan därför inte låsa arbetsmappen %2. Ta bort den och starta igen.\n\nVill du öppna Matlund "
    u8"skrivskyddat? Du kan då öppna och titta på beräkningar, men ingenting sparas.",
    u8"Matlund kan derfor ikke låse arbejdsmappen %2. Slet den, og start igen.\n\nVil du åbne Matlund "
    u8"skrivebeskyttet? Du kan så åbne og se beregninger, men intet gemmes.",
    u8"Matlund therefore cannot lock the working folder %2. Remove it and start again.\n\nDo you want to open "
    u8"Matlund read-only? You can then open and look at calculations, but nothing is saved.",
    u8"Matlund kan derfor ikke låse arbeidsmappen %2. Slett den og start på nytt.\n\nVil du åpne Matlund "
    u8"skrivebeskyttet? Du kan da åpne og se på beregninger, men ingenting lagres."};

} // namespace

struct Ensamstart::Delar {
    std::unique_ptr<QLockFile> las;
    QLocalServer server;
};

Ensamstart::Ensamstart(const QString& arbetsmapp, QObject* parent)
    : QObject(parent), m_d(std::make_unique<Delar>()), m_arbetsmapp(arbetsmapp)
{
    QString fel;
    const QString mapp = overlamning::socketmapp(&fel);
    if (mapp.isEmpty())
        qWarning("No safe folder for the hand-over socket, each start runs on its own: %s", qPrintable(fel));
    else
        m_socket = QDir(mapp).filePath(servernamn(anvandarnamn(), arbetsmapp));
    // Only this user may connect: another user's start runs on its own.
    m_d->server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_d->server, &QLocalServer::newConnection, this, &Ensamstart::taEmot);
}

Ensamstart::~Ensamstart() = default;

bool Ensamstart::haller() const
{
    return m_d->las != nullptr;
}

QString Ensamstart::servernamn(const QString& anvandare, const QString& arbetsmapp)
{
    QString mapp = QFileInfo(arbetsmapp).canonicalFilePath();
    if (mapp.isEmpty())
        mapp = QDir::cleanPath(QFileInfo(arbetsmapp).absoluteFilePath());
    // A hash keeps the name short (socket paths are limited) and free of the folder's characters.
    const QByteArray nyckel = QCryptographicHash::hash((anvandare + u'\n' + mapp).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("matlund-") + QString::fromLatin1(nyckel.toHex().left(32));
}

QString Ensamstart::socket() const
{
    return m_socket;
}

QString Ensamstart::lasfil() const
{
    return QDir(m_arbetsmapp).filePath(QStringLiteral("matlund.lock"));
}

QString Ensamstart::lasfel(int sprak) const
{
    const TFyraSprak& vad = m_ogiltigtLas == Mapp ? LAS_MAPP : m_ogiltigtLas == Lank ? LAS_LANK : LAS_ANNAT;
    QString text = vad.pa(sprak).arg(QDir::toNativeSeparators(lasfil()));
    if (m_ogiltigtLas == Lank)
        text = text.arg(m_lanken.isEmpty() ? QStringLiteral("?") : QDir::toNativeSeparators(m_lanken));
    return text + u' ' + LAS_FRAGA.pa(sprak).arg(QDir::toNativeSeparators(m_arbetsmapp));
}

Ensamstart::Lage Ensamstart::starta(const QString& fil, int vantaMs)
{
    if (lamnaOver(fil, vantaMs))
        return Lage::Overlamnad;
    // QLockFile would take a folder or a link in the lock's place for a lock held for ever.
    const Lasplats plats = lasplatsen(lasfil());
    if (plats == Mapp || plats == Lank || plats == Annat) {
        m_ogiltigtLas = plats;
        m_lanken = QFile::symLinkTarget(lasfil());
        return Lage::Ogiltig;
    }
    auto las = std::make_unique<QLockFile>(lasfil());
    // A lock held by a running program never ages out, however long it runs or hangs.
    las->setStaleLockTime(0);
    // A lock left by a program that died is taken over (QLockFile checks its process and host).
    bool tagen = las->tryLock(0);
    if (!tagen && las->error() == QLockFile::LockFailedError && plats == Fil) {
        // A lock that names no program at all (empty or cut short by a power cut) is taken over too,
        // after a moment in which a program that is just writing its lock would have finished.
        qint64 pid = 0;
        QString varddator, program;
        if (!las->getLockInfo(&pid, &varddator, &program)) {
            QThread::msleep(200);
            if (!las->getLockInfo(&pid, &varddator, &program) && lasplatsen(lasfil()) == Fil) {
                QFile::remove(lasfil()); // removes the file itself; a regular file, so nothing is followed
                tagen = las->tryLock(0);
            }
        }
    }
    if (tagen) {
        m_d->las = std::move(las);
        lyssna();
        return Lage::Forst;
    }
    if (las->error() == QLockFile::PermissionError) {
        // A folder nobody may write: nothing to guard; the writers say so themselves.
        lyssna();
        return Lage::Forst;
    }
    // The holder may have started in between: one more try to hand over before giving up.
    return lamnaOver(fil, vantaMs) ? Lage::Overlamnad : Lage::Upptagen;
}

bool Ensamstart::lamnaOver(const QString& fil, int vantaMs)
{
    if (m_socket.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socket);
    if (!socket.waitForConnected(vantaMs))
        return false;
    // Whoever listens there must be this user: a file's path tells what the user works on.
    if (!overlamning::sammaAnvandare(socket.socketDescriptor())) {
        qWarning("The hand-over socket %s belongs to another user: nothing handed over", qPrintable(m_socket));
        return false;
    }
    const QString sokvag = fil.isEmpty() ? QString() : QFileInfo(fil).absoluteFilePath();
    socket.write(overlamning::kodaSokvag(sokvag) + '\n');
    if (!socket.waitForBytesWritten(vantaMs))
        return false;
    QByteArray svar;
    while (!svar.endsWith('\n')) {
        if (!socket.waitForReadyRead(vantaMs))
            return false; // connected but silent: the program hangs
        svar += socket.readAll();
    }
    return svar == SVAR_OK;
}

void Ensamstart::lyssna()
{
    if (m_socket.isEmpty())
        return;
    // A socket file left by a program that died would block the name; the folder is the user's own.
    QLocalServer::removeServer(m_socket);
    if (!m_d->server.listen(m_socket))
        qWarning("No hand-over socket %s: %s", qPrintable(m_socket), qPrintable(m_d->server.errorString()));
}

void Ensamstart::taEmot()
{
    while (QLocalSocket* socket = m_d->server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only this user's own starts hand anything over.
        if (!overlamning::sammaAnvandare(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto las = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MAX_MEDDELANDE)
                    socket->abort();
                return;
            }
            QString fil;
            const bool forstadd = overlamning::avkodaSokvag(socket->readLine().chopped(1), fil);
            socket->write(forstadd ? SVAR_OK : SVAR_NEJ);
            socket->flush();
            socket->disconnectFromServer();
            if (forstadd)
                emit filOnskas(fil);
        };
        connect(socket, &QLocalSocket::readyRead, this, las);
        // The line may have arrived with the connection.
        QMetaObject::invokeMethod(socket, las, Qt::QueuedConnection);
    }
}
