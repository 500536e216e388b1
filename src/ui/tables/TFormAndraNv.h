#pragma once

#include "app/Program.h"
#include "tables/Tabellunderhall.h"

#include "ui/widgets/Sidodialog.h"

class QTableWidget;

// "Ändra i livsmedelstabell": the descriptive fields and the 72 nutrients of one food of any table.
// A national food's values that are the user's own are marked, with the imported value in the tip.
// Esc is "Avbryt"; Enter presses no button ("Verkställ" saves and is pressed on purpose only).
class TFormAndraNv : public Sidodialog {
    Q_OBJECT
public:
    explicit TFormAndraNv(Program& program, QWidget* parent = nullptr);

    void visa(const TAndraLivsmedel& livsmedel);
    QStringList celler() const;

private:
    Program& m_program;
    QTableWidget* m_grid;
    QStringList m_godkanda; // each value cell as last accepted
};
