#pragma once

class QWidget;

// Keeps a window inside the screen's free area: when its parts need more room than the screen has
// (large text on a small screen), they go into a scroll area, and the window is made no larger than
// the screen. A window that fits is left as it is.
void AnpassaTillSkarmen(QWidget& fonster);
