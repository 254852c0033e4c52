#pragma once

#include <QApplication>

namespace penmoor {

// The busy pointer over every window of the program for as long as it lives: a build's whole
// run, whatever window the pointer is over and however the build ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace penmoor
