#pragma once

#include <string>

class QRect;
class QSize;
class QWidget;

namespace penmoor {

// Places the window in the middle of its screen's available area. A window larger than that
// area is first made smaller, as far as its minimum size allows, and a window that still does
// not fit keeps its title bar on the screen: every window opens where the user can reach it.
void CenterForm(QWidget& window);

// The top left corner and size that centre a window of outer size outer in area, shrunk to
// the area but not below the smallest outer size the window allows, and moved so that its top
// left corner stays inside the area.
QRect centredWithin(const QRect& area, QSize outer, QSize smallest);

// Makes a window that its own sizing has made larger than its screen's available area smaller,
// as far as its minimum size allows; a dialog is then placed on the screen as it shows. A window
// not sized yet is left alone: Qt sizes it within its screen when it first shows.
void shrinkToScreen(QWidget& window);

// Lays content (which has a layout) out as the whole of the window, inside a scroll area without
// a frame. Where the screen has room for the content's laid-out size, the window sizes and looks
// as if the content were laid out in it directly; where it has not (a small screen at a large
// scale factor), the window may shrink to the screen and the content scrolls within it, so every
// control stays within reach.
void layOutScrollable(QWidget& window, QWidget* content);

// Gives the window, and its labels, option buttons, check boxes and frames, the system
// colour of button faces as background. Other controls keep their colours.
void SetStandardColors(QWidget& window);

// A window's place and size as a text for the settings store, and back: a window restored
// from a text that does not hold one, or on a screen that no longer fits it, is centred.
std::string windowPlacementText(const QWidget& window);
void restoreWindowPlacement(QWidget& window, const std::string& text);

} // namespace penmoor
