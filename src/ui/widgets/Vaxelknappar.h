#pragma once

// Buttons that stay pressed (the meal buttons, the view and chart modes, "Visa hjälptexter") are told
// to a screen reader as what they are: one of a group of which one is pressed (a radio button, as the
// meal buttons behave) or a button that is pressed or not, with its caption as its name. Qt would call
// them check boxes. Installed once for the program; later calls change nothing.
void InstalleraVaxelknappar();
