#pragma once

#include <QString>

// A heading of the registration grid as the chosen language shows it. The registration file keeps its
// Swedish headings (the summary and the statistics find their columns by them); only what the grid
// shows changes. A heading that is none of the program's own, such as a nutrient name the user wrote
// himself, stays as it is.
QString VisadRegistreringsrubrik(const QString& svensk, int sprak);
