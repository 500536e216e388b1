#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Splits comma-separated text (RFC 4180: quoted fields, doubled quotes, line breaks inside quotes,
// LF or CR LF line ends) into rows of fields; avgransare: ';' for the Nordic form. Returns false for a
// quote left open at the end.
bool DelaCsv(QStringView text, QVector<QStringList>& rader, QChar avgransare = u',');
