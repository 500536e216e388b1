#pragma once

#include "FakeDialoger.h"
#include "Fixtur.h"
#include "base/Installningar.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TLivsmedelLista.h"

#include <QSqlQuery>
#include <memory>

// A fixture folder with an opened table store, the catalogue and scripted dialogs: what the food
// table maintenance works on.
struct Tabellmiljo {
    Fixtur f;
    FakeDialoger dialoger;
    Installningar installningar;
    TNvKatalog katalog;
    Livsmedelslistor listor;
    std::unique_ptr<Tabellager> tabeller;
    std::unique_ptr<Livsmedelsuppslag> uppslag;

    // Adds the foods, then opens the store as the program does.
    void oppna(const QMap<Livsmedelstabell, QList<FixturLivsmedel>>& livsmedel = {})
    {
        for (auto it = livsmedel.cbegin(); it != livsmedel.cend(); ++it)
            f.laggTill(it.key(), it.value());
        LasNvKatalog(f.fil(QStringLiteral("nvnamn.txt")), katalog);
        tabeller = std::make_unique<Tabellager>(f.mapp());
        QString fel;
        if (!tabeller->oppna(&fel))
            qFatal("%s", qPrintable(fel));
        uppslag = std::make_unique<Livsmedelsuppslag>(*tabeller);
    }
    void stang()
    {
        uppslag.reset();
        tabeller.reset();
    }
    // One value of a record, read straight from the store.
    QVariant varde(Livsmedelstabell t, const QString& kod, const QString& kolumn)
    {
        QSqlQuery q(tabeller->db());
        q.prepare(QStringLiteral("SELECT \"%1\" FROM \"%2\".\"%2\" WHERE Kod = ?").arg(kolumn, Tabellnamn(t)));
        q.addBindValue(kod);
        return q.exec() && q.next() ? q.value(0) : QVariant(QStringLiteral("(ingen post)"));
    }
    int antal(Livsmedelstabell t)
    {
        QSqlQuery q(tabeller->db());
        q.exec(QStringLiteral("SELECT count(*) FROM \"%1\".\"%1\"").arg(Tabellnamn(t)));
        q.next();
        return q.value(0).toInt();
    }
};
