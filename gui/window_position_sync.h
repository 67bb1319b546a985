#pragma once
// Where an X window manager really put a top-level window. Qt keeps the position it last
// heard of; a window without a frame that the manager places while Qt is still mapping it
// can be left believed at the screen's corner, and every drop-down list, which Qt places
// by that belief, then opens there instead of at its field.

class QWidget;

// Asks the X server where the window lies and, when Qt believes it elsewhere, sets the
// window there, which it already is, so that Qt's belief follows. Does nothing on other
// platforms (Wayland, offscreen) or for a window that is not shown.
void syncWithServerPosition(QWidget& window);
