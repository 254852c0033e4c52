#pragma once

namespace xl {

// The window that shows the active sheet.
class Window {
public:
    virtual ~Window() = default;

    // Freezing keeps the rows above and the columns left of the active cell in view while the
    // rest of the sheet scrolls; unfreezing lets everything scroll again.
    virtual bool FreezePanes() const = 0;
    virtual void setFreezePanes(bool frozen) = 0;
};

} // namespace xl
