/*
 * Checks one gauge table entry at a time and copies its records, and reads a module's resources of
 * one kind into a sorted list. The helpers throw std::invalid_argument; check_gauge adds the file,
 * the entry and the gauge name to it, while the resource functions pass it on to their caller.
 */
#include "host/engine/module_checks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/engine/element_tree.h"
#include "host/engine/module_error.h"
#include "host/engine/mouse_areas.h"
#include "host/quoted.h"
#include "platform/resource_list.h"

namespace panelhost {

namespace {

// Every resource of `type` the platform lists, read by `read(id, bytes)`.
template <typename Info>
std::vector<Info> read_resources(MODULE_HANDLE module, const char* type,
                                 Info (*read)(std::uint32_t, std::span<const unsigned char>)) {
    std::vector<Info> infos;
    for (const std::uint32_t id : platform_resource_id_list(module, type)) {
        // An id that is listed but whose resource cannot be held is left out without an error.
        if (const HeldResource resource(module, type, id); resource) infos.push_back(read(id, resource.bytes()));
    }
    std::ranges::sort(infos, {}, &Info::id);
    return infos;
}

}  // namespace

ModuleGauge check_gauge(std::size_t index, GAUGEHDR_610* header, const std::filesystem::path& file) {
    const std::string entry = "gauge table entry " + std::to_string(index);
    // The version comes first, before another field of the header is read.
    if (header->version != GAUGE_HEADER_VERSION_610 && header->version != GAUGE_HEADER_VERSION_700) {
        throw ModuleError(file, entry + ": header version " + std::to_string(header->version) + ", not 610 or 700");
    }
    if (header->name == nullptr) throw ModuleError(file, entry + ": no gauge name");
    const std::string gauge = entry + " (" + panelhost::quoted(header->name) + ")";
    if (header->elements == nullptr || *header->elements == nullptr) throw ModuleError(file, gauge + ": no root element");
    try {
        auto elements = flatten_element_tree(*header->elements);
        // Run only for what it throws; the areas are dropped. The size 0 x 0 does not weaken the
        // check, because the sums it tests use only the x and y of an outer box.
        resolve_mouse_areas(mouse_records(*header), {0, 0});
        RecordImage pristine(gauge_record_ranges(*header, elements));
        // The elements are moved only now, after the record ranges were taken from them. The
        // residence stays null until share_residences() sets it.
        return {index, header, std::move(elements), std::move(pristine)};
    } catch (const std::invalid_argument& error) {
        throw ModuleError(file, gauge + ": " + error.what());
    }
}

std::vector<BitmapInfo> module_bitmap_infos(MODULE_HANDLE module) { return read_resources(module, "BITMAP", read_bitmap_info); }

std::vector<WaveInfo> module_wave_infos(MODULE_HANDLE module) { return read_resources(module, "WAVE", read_wave_info); }

}  // namespace panelhost
