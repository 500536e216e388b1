#pragma once

#include "TLivsmedelLista.h"
#include "Tabellager.h"

#include <functional>

// Builds the lists of livdb100, fabrikant and egna, and the food-group list. Lists are in name
// order (Swedish alphabet: Å Ä Ö after Z).
bool ByggLivsmedelslistor(Tabellager& tabeller, Livsmedelslistor& listor, QString* fel = nullptr);

// Builds DabasLista and the company list; framsteg gets the running count after every record.
bool ByggDabasLista(Tabellager& tabeller, Livsmedelslistor& listor, const std::function<void(int)>& framsteg = {},
                    QString* fel = nullptr);

// Reads one table in name order into a list.
bool LasLista(Tabellager& tabeller, Livsmedelstabell t, TLivsmedelLista& lista, bool medGrupp, QString* fel);

// Portionsstorlek as the list shows it: "100", "12.5".
QString PortionsText(double portion);
