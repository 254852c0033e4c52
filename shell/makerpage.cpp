/*
 * Opens the user guide from the program folder only on a start whose draw passes isMakerPageDraw,
 * through the opener the caller supplies.
 */
#include "shell/makerpage.h"

#include <cmath>

namespace penmoor {

std::filesystem::path userGuidePath(const std::filesystem::path& programFolder)
{
    return programFolder / kUserGuideFile;
}

bool isMakerPageDraw(double r)
{
    // Only draws in [0.06, 0.07) pass: r = 0.065 gives floor(6.5) + 1 = 7.
    const int n = static_cast<int>(std::floor(r * 100)) + 1;
    return n == 7;
}

void OpenMakerPage(const UnitRandom& random, const std::filesystem::path& programFolder, const PageOpener& open)
{
    if (isMakerPageDraw(random())) {
        open(userGuidePath(programFolder));
    }
}

} // namespace penmoor
