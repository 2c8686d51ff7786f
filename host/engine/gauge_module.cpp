/*
 * The constructor opens a module in one chain: the library, its two exported tables, its handle,
 * the checks of the tables and of each gauge, then the resource infos. A step that throws leaves
 * no GaugeModule, so the destructor does not run and the members built so far release themselves.
 * The init entry waits for start(), and the destructor calls deinit only after a start(). Gauges
 * whose records overlap share one residence, which tells whose image those records hold.
 */
#include "host/engine/gauge_module.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/catalogue/nearest_names.h"
#include "host/engine/module_checks.h"
#include "host/engine/module_error.h"
#include "host/engine/module_instance.h"
#include "host/engine/placement.h"
#include "host/engine/shared_library.h"
#include "host/quoted.h"
#include "platform/resource_list.h"

namespace panelhost {

namespace {

template <typename T>
T* exported(const SharedLibrary& library, const std::filesystem::path& file, const char* name) {
    void* address = library.symbol(name);
    if (address == nullptr) throw ModuleError(file, std::string("exports no ") + name);
    return static_cast<T*>(address);
}

// Counts the entries before the first null, 0 for an empty table. The null may stand in the last
// slot, MAX_GAUGES - 1, at the latest.
std::size_t gauge_count(const GAUGESLINKAGE& linkage, const std::filesystem::path& file) {
    for (std::size_t i = 0; i < MAX_GAUGES; ++i) {
        if (linkage.gauges[i] == nullptr) return i;
    }
    throw ModuleError(file, "gauge table has no terminator within " + std::to_string(MAX_GAUGES) + " entries");
}

}  // namespace

GaugeModule::GaugeModule(const std::filesystem::path& file)
    : file_(file), library_(std::make_unique<SharedLibrary>(file)) {
    import_table_ = exported<GAUGESIMPORT>(*library_, file_, "ImportTable");
    linkage_ = exported<GAUGESLINKAGE>(*library_, file_, "Linkage");
    // The member is declared after library_ and so destroyed before it: the handle is given up
    // while the library is still open.
    instance_ = std::make_unique<ModuleInstance>(*library_, file_);

    if (import_table_->panels.id != IMPORT_PANELS_ID || import_table_->end.id != 0) {
        throw ModuleError(file_, "ImportTable is not {0x0F, ...}, {0, ...}");
    }
    // Copied now because start() overwrites the panels pointer in the module's own table.
    import_as_stored_ = {{{import_table_->panels.id, import_table_->panels.pointer != nullptr},
                          {import_table_->end.id, import_table_->end.pointer != nullptr}}};
    if (linkage_->module_id != LINKAGE_MODULE_ID) {
        throw ModuleError(file_, "Linkage module id is " + std::to_string(linkage_->module_id) + ", not 19 (0x13)");
    }
    const std::size_t count = gauge_count(*linkage_, file_);
    for (std::size_t i = 0; i < count; ++i) gauges_.push_back(check_gauge(i, linkage_->gauges[i], file_));
    // Waits for the loop to end, since a push_back may move the gauges whose images are compared
    // here.
    share_residences();

    // The resource readers do not know the file, so their std::invalid_argument is turned into an
    // error that names it.
    try {
        bitmap_infos_ = module_bitmap_infos(handle());
        wave_infos_ = module_wave_infos(handle());
    } catch (const std::invalid_argument& error) {
        throw ModuleError(file_, error.what());
    }
}

GaugeModule::~GaugeModule() {
    if (started_) {
        // Called before the pointer is cleared, so the service table given to start() must live
        // until this destructor has run.
        if (linkage_->deinit != nullptr) linkage_->deinit();
        import_table_->panels.pointer = nullptr;
    }
}

MODULE_HANDLE GaugeModule::handle() const { return instance_->handle(); }

void GaugeModule::start(PANELS& services) {
    if (started_) return;
    import_table_->panels.pointer = &services;
    // Set before init is called: should init throw, the destructor still calls deinit and clears
    // the pointer. A second start() changes nothing, not even the service table.
    started_ = true;
    if (linkage_->init != nullptr) linkage_->init();
}

// Gauges with the same group number get the same residence: groups 0, 0, 2 would put the first two
// on residences_[0] and leave residences_[1] unused. The resize comes before an address is taken,
// because growing the vector could move its elements.
void GaugeModule::share_residences() {
    std::vector<const RecordImage*> images;
    for (const ModuleGauge& g : gauges_) images.push_back(&g.pristine);
    const std::vector<std::size_t> group = overlap_groups(images);
    residences_.resize(gauges_.size());
    for (std::size_t i = 0; i < gauges_.size(); ++i) gauges_[i].residence = &residences_[group[i]];
}

void GaugeModule::records_as_stored() const {
    for (const RecordResidence& residence : residences_) {
        // No resident means that the records are already as the module stored them.
        if (residence.resident != nullptr) residence.resident->move_out();
    }
}

// The first gauge of that name wins when the table repeats one. The list of names is built only
// for the error.
ModuleGauge& GaugeModule::gauge(const std::string& name) {
    for (ModuleGauge& g : gauges_) {
        if (name == g.header->name) return g;
    }
    std::vector<std::string> names;
    std::string listed;
    for (const ModuleGauge& g : gauges_) {
        names.emplace_back(g.header->name);
        listed += (listed.empty() ? "" : ", ") + panelhost::quoted(names.back());
    }
    throw ModuleError(file_, "no gauge named " + panelhost::quoted(name) + did_you_mean(name, names) + "; its gauges: " + listed);
}

const DecodedBitmap* GaugeModule::bitmap(UINT32 id) const {
    if (const auto cached = decoded_.find(id); cached != decoded_.end()) return &cached->second;
    // Relies on the infos being sorted by id, as module_bitmap_infos leaves them.
    if (!std::ranges::binary_search(bitmap_infos_, id, {}, &BitmapInfo::id)) return nullptr;
    const HeldResource resource(handle(), "BITMAP", id);
    if (!resource) return nullptr;
    // A std::map does not move its entries, so pointers handed out earlier stay valid as more
    // bitmaps are decoded.
    return &decoded_.emplace(id, decode_bitmap(id, resource.bytes())).first->second;
}

}  // namespace panelhost
