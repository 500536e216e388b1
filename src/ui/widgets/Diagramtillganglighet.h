#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The bar chart as a screen reader meets it: a table with a heading row and one row per shown bar
// (nutrient, amount, percent of the norm, the segments with their shares), read from the chart's own
// figures. Qt asks the factory for the interface of every object; it answers for the bar chart.
QAccessibleInterface* StapeldiagramFabrik(const QString& klass, QObject* objekt);

// Installs the factory once (the chart's constructor calls it).
void InstalleraDiagramtillganglighet();
