#include "Overlamning.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace overlamning {

namespace {

const QByteArray PREFIX = QByteArrayLiteral("B64 ");

QString systemfel(int fel)
{
    return QString::fromLocal8Bit(std::strerror(fel));
}

} // namespace

bool arEgenMapp(const QString& mapp, QString* fel)
{
    struct stat st{};
    auto svara = [&](const QString& orsak) {
        if (fel)
            *fel = mapp + QStringLiteral(": ") + orsak;
        return false;
    };
    // lstat: a link planted in the folder's place is not followed to wherever it points.
    if (lstat(QFile::encodeName(mapp).constData(), &st) != 0)
        return svara(systemfel(errno));
    if (!S_ISDIR(st.st_mode))
        return svara(S_ISLNK(st.st_mode) ? QStringLiteral("a link, not a folder") : QStringLiteral("not a folder"));
    if (st.st_uid != geteuid())
        return svara(QStringLiteral("owned by user %1").arg(st.st_uid));
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return svara(QStringLiteral("mode %1, open to other users").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return true;
}

QString socketmapp(QString* fel)
{
    QStringList orsaker;
    QString orsak;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        if (arEgenMapp(runtime, &orsak))
            return runtime;
        orsaker.append(orsak);
    }
    const QString egen = QStringLiteral("/tmp/matlund-%1").arg(geteuid());
    // mkdir never follows a link and never reuses what is there: whatever is there is checked below.
    if (mkdir(QFile::encodeName(egen).constData(), 0700) != 0 && errno != EEXIST)
        orsaker.append(egen + QStringLiteral(": ") + systemfel(errno));
    else if (arEgenMapp(egen, &orsak))
        return egen;
    else
        orsaker.append(orsak);
    if (fel)
        *fel = orsaker.join(QStringLiteral("; "));
    return {};
}

bool sammaAnvandare(qintptr socket)
{
    ucred peer{};
    socklen_t langd = sizeof(peer);
    if (getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &peer, &langd) != 0 || langd != sizeof(peer))
        return false;
    return peer.uid == geteuid();
}

QByteArray kodaSokvag(const QString& sokvag)
{
    return PREFIX + QFile::encodeName(sokvag).toBase64();
}

bool avkodaSokvag(const QByteArray& rad, QString& sokvag)
{
    if (!rad.startsWith(PREFIX))
        return false;
    const auto avkodad =
        QByteArray::fromBase64Encoding(rad.mid(PREFIX.size()), QByteArray::AbortOnBase64DecodingErrors);
    if (!avkodad)
        return false;
    sokvag = QFile::decodeName(*avkodad);
    return true;
}

} // namespace overlamning
