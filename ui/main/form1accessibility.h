#pragma once

class QWidget;

namespace penmoor {

// Gives every control of the main window the name and description that a screen reader
// announces and that tests find it by. The names follow the captions, without the mnemonic.
void describeControls(QWidget& form1);

} // namespace penmoor
