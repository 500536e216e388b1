#pragma once

#include "fooddata/NvIndex.h"
#include "fooddata/TabellSchema.h"
#include "fooddata/Tabellager.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A small food for a fixture table: descriptive fields and some nutrients; the rest stay null.
struct FixturLivsmedel {
    QString kod;
    QString namn;
    QString grupp;
    QMap<NvIndex, double> varden;
    QString grossartnr;
    double portion = 100.0;
    QString enhet = QStringLiteral("100g");
    QVariantMap falt; // further columns by name, e.g. "enhet1", "port1", "Avfall _%_", "www"
};

// A temporary working folder with the delivered nvnamn.txt and an opened table store.
class Fixtur {
public:
    Fixtur();
    QString mapp() const { return m_dir.path(); }
    QString fil(const QString& namn) const;
    void skrivFil(const QString& namn, const QByteArray& innehall) const;
    QByteArray lasFil(const QString& namn) const;

    // Opens the table store once (creating the empty tables) and adds the foods.
    void laggTill(Livsmedelstabell t, const QList<FixturLivsmedel>& livsmedel);

private:
    QTemporaryDir m_dir;
};

// The folder of the delivered data files (data/ of the source tree).
QString DataKalla();
