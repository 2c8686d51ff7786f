// One gauge module file, opened and checked: its records, its resources and its gauges.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/engine/bitmap.h"
#include "host/engine/element_tree.h"
#include "host/engine/record_image.h"
#include "host/engine/wave_info.h"

namespace panelhost {

class ModuleInstance;
class SharedLibrary;
class Placement;

// Whose image the records of a group of gauges hold between calls: none (the records
// as the module stored them) or the placement called last. Gauges whose records overlap
// share one.
struct RecordResidence {
    Placement* resident = nullptr;
};

struct ImportEntryAsStored {
    UINT32 id;
    bool pointer_set;
};

// One entry of the gauge table with what the host worked out from it at load.
struct ModuleGauge {
    std::size_t index;
    GAUGEHDR_610* header;
    std::vector<TreeElement> elements;
    RecordImage pristine;  // the gauge's records as the module stored them
    RecordResidence* residence = nullptr;

    bool has_parameters_field() const { return header->version == GAUGE_HEADER_VERSION_700; }
    GAUGEHDR& header_700() const { return *static_cast<GAUGEHDR*>(header); }
};

class GaugeModule {
public:
    // Opens and checks the file, and registers its resources with the platform
    // library. Throws ModuleError for anything that is not a gauge module.
    explicit GaugeModule(const std::filesystem::path& file);
    ~GaugeModule();
    GaugeModule(const GaugeModule&) = delete;
    GaugeModule& operator=(const GaugeModule&) = delete;

    // Writes the service table into ImportTable entry 1 and calls the init entry;
    // the destructor then calls the deinit entry before unloading.
    void start(PANELS& services);

    const std::filesystem::path& file() const { return file_; }
    std::string name() const { return file_.stem().string(); }
    const GAUGESLINKAGE& linkage() const { return *linkage_; }
    const std::array<ImportEntryAsStored, 2>& import_table_as_stored() const { return import_as_stored_; }
    MODULE_HANDLE handle() const;

    std::span<ModuleGauge> gauges() { return gauges_; }
    std::span<const ModuleGauge> gauges() const { return gauges_; }
    // Throws ModuleError naming the file when no gauge has that name.
    ModuleGauge& gauge(const std::string& name);

    std::span<const BitmapInfo> bitmaps() const { return bitmap_infos_; }  // sorted by id
    std::span<const WaveInfo> waves() const { return wave_infos_; }        // sorted by id
    // Decoded once, on first use; null when the module has no bitmap of that id.
    const DecodedBitmap* bitmap(UINT32 id) const;

    // Leaves every gauge's records as the module stored them, for reading them outside a
    // call; the placement whose records they held takes them back first.
    void records_as_stored() const;

private:
    void share_residences();

    std::filesystem::path file_;
    std::unique_ptr<SharedLibrary> library_;
    std::unique_ptr<ModuleInstance> instance_;
    GAUGESIMPORT* import_table_ = nullptr;
    GAUGESLINKAGE* linkage_ = nullptr;
    std::array<ImportEntryAsStored, 2> import_as_stored_{};
    std::vector<ModuleGauge> gauges_;
    std::vector<RecordResidence> residences_;  // one per gauge, some unused; never resized
    std::vector<BitmapInfo> bitmap_infos_;
    std::vector<WaveInfo> wave_infos_;
    mutable std::map<UINT32, DecodedBitmap> decoded_;
    bool started_ = false;
};

}  // namespace panelhost
