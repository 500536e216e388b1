#pragma once

#include <QByteArray>
#include <QString>

// What the hand-over between two starts of the same user relies on: a socket folder nobody else can put a
// socket in, a peer that runs as this user, and a path that arrives byte for byte whatever it holds.
namespace overlamning {

// The folder for this user's sockets: $XDG_RUNTIME_DIR when it is this user's own and closed to everyone
// else, otherwise /tmp/matlund-<uid> (made with mode 0700 when missing). Empty, with the reasons, when
// neither is safe: then there is no hand-over and each start runs on its own.
QString socketmapp(QString* fel = nullptr);

// True when the path is a folder itself (not a link to one), owned by this user, that no group or other
// user may enter or write; otherwise false with what is wrong.
bool arEgenMapp(const QString& mapp, QString* fel = nullptr);

// True when the process at the other end of a connected local socket runs as this user.
bool sammaAnvandare(qintptr socket);

// One line of the hand-over: the path's bytes in base64, so a name with a newline or any other byte
// arrives as itself. An empty path (only bring the program to the front) is an empty line.
QByteArray kodaSokvag(const QString& sokvag);
// The path of a line (without its newline); false when the line is no hand-over.
bool avkodaSokvag(const QByteArray& rad, QString& sokvag);

} // namespace overlamning
