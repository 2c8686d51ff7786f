// A new copy of one gauge's records, built the way the module builds its own, so that a
// test may rewrite it without touching the module's records or another test's copy.
#pragma once

#include <memory>
#include <type_traits>

#include "frame/gauge_records.h"

template <typename Records, typename... Variant>
std::unique_ptr<Records> fresh_records(Records (*build)(Records&, const Variant&...),
                                       const std::type_identity_t<Variant>&... variant) {
    auto records = std::make_unique<Records>();
    *records = build(*records, variant...);
    return records;
}

// What the host does before it installs a placed gauge: it puts the placement's text
// (null for none) into the header and calls the gauge callback, if the header names one,
// with service id 2. The module only reads the text.
inline void host_pre_install(GAUGEHDR& header, const char* text) {
    header.parameters = const_cast<char*>(text);
    if (header.callback != nullptr) header.callback(&header, SERVICE_PRE_INSTALL, 0);
}
