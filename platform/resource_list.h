// A host's view of a module's resources through the platform: every id of one type,
// and a resource held while its bytes are read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

inline std::vector<std::uint32_t> platform_resource_id_list(void* module, const char* type) {
    std::vector<std::uint32_t> ids(platform_resource_ids(module, type, nullptr, 0));
    ids.resize(platform_resource_ids(module, type, ids.data(), ids.size()));
    return ids;
}

// A resource as the platform finds it, let go of at the end of its scope.
class HeldResource {
public:
    HeldResource(void* module, const char* type, std::uint32_t id)
        : found_(platform_find_resource(module, type, id, &resource_)) {}
    ~HeldResource() {
        if (found_) platform_free_resource(&resource_);
    }
    HeldResource(const HeldResource&) = delete;
    HeldResource& operator=(const HeldResource&) = delete;

    explicit operator bool() const { return found_; }
    std::span<const unsigned char> bytes() const { return {resource_.bytes, resource_.size}; }

private:
    PlatformResource resource_{};
    bool found_;
};
