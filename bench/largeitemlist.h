#pragma once

#include "bench/plan.h"
#include "model/memorysettingsstore.h"
#include "model/memorywindowview.h"
#include "model/options.h"

#include <string>

namespace penmoor::bench {

// The item list of a plan of `size` items (planItemNames), loaded as a start of the program
// would load it.
struct LargeItemList {
    explicit LargeItemList(int size)
    {
        int position = 0;
        for (const std::string& name : planItemNames(size)) {
            store.write("Field" + std::to_string(++position), name);
        }
        store.write("System Value - Rows", std::to_string(size));
        store.write("System Value - Saved", "True");
        options.LoadOptions(LoadMode::FromStore);
    }

    MemorySettingsStore store;
    MemoryWindowView view;
    Options options { store, view, [] { return 2031; } };
};

} // namespace penmoor::bench
