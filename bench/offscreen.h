#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace penmoor::bench {

// The benchmarks paint without a display: the offscreen platform, unless one is chosen.
inline void preferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace penmoor::bench
