// What the loader checks of a module once it is mapped: each gauge's records and the
// resources it carries. They read only memory, never the library, so records and
// resources built in memory can be checked as a loaded module's are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "frame/gauge_records.h"
#include "host/engine/bitmap.h"
#include "host/engine/gauge_module.h"
#include "host/engine/wave_info.h"

namespace panelhost {

// The gauge at `index` of the gauge table, its element tree flattened and its records
// copied as stored. Throws ModuleError naming `file`, the entry and what is wrong.
ModuleGauge check_gauge(std::size_t index, GAUGEHDR_610* header, const std::filesystem::path& file);

// Every resource of the kind the platform finds for `module`, sorted by id. Throw
// std::invalid_argument for a resource that is not what its kind promises.
std::vector<BitmapInfo> module_bitmap_infos(MODULE_HANDLE module);
std::vector<WaveInfo> module_wave_infos(MODULE_HANDLE module);

}  // namespace panelhost
