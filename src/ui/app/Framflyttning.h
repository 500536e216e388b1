#pragma once

class QWidget;

// Brings a window of the program to the front when another start of the program asks for it: out of
// the minimised state, raised and activated, and on X11 also asked of the window manager as a pager
// asks, which the window manager grants even to a program in the background; a window on another
// workspace moves to the one the user works on.
void HamtaFram(QWidget& fonster);
