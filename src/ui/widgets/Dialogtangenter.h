#pragma once

class QAbstractButton;
class QWidget;

// The keys of a dialog for a side window that stays open beside the main window: Enter presses
// standard (while it is shown and enabled), Esc presses avbryt, or closes the window when there is
// none. Keys a control uses itself (Enter in a text box or a grid, Esc in a list) never get here.
void KopplaDialogtangenter(QWidget& fonster, QAbstractButton* standard, QAbstractButton* avbryt);
