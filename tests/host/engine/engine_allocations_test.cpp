// The update cycle allocates nothing once a panel has had its first update, so that its
// cost stays that of the gauges' own work. This file replaces the program's operator
// new and delete to count allocations while a test asks for it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <set>
#include <string>

#include "host/engine/engine.h"

namespace {

bool counting = false;
std::size_t allocations = 0;

void* allocate(std::size_t bytes) noexcept {
    if (counting) ++allocations;
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void* allocate_or_throw(std::size_t bytes) {
    if (void* memory = allocate(bytes)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form that a sanitizer would otherwise pair with its own.
void* operator new(std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new[](std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace panelhost {
namespace {

// Allocations made by `body`.
template <typename Body>
std::size_t allocations_in(Body body) {
    allocations = 0;
    counting = true;
    body();
    counting = false;
    return allocations;
}

class EngineAllocations : public ::testing::Test {
protected:
    EngineAllocations() {
        for (const char* file : {TEST_GAUGES_MODULE, VELMORA_MODULE}) {
            GaugeModule& module = engine.load(file);
            for (const ModuleGauge& gauge : module.gauges()) {
                // Ids too long for a string's own inline room.
                engine.place({.id = "the placement of " + module.name() + "/" + gauge.header->name,
                              .module = module.name(),
                              .gauge = gauge.header->name});
            }
        }
        for (const auto& placement : engine.placements()) {
            for (const ElementDisplay& element : placement->elements()) {
                tokens.insert(element.tokens.begin(), element.tokens.end());
            }
        }
        tokens.erase(0);
        tokens.erase(TOKEN_PLAY);
        engine.update();
    }

    // Every token the gauges read moves, as in flight, and the engine updates.
    void update_moving(int cycles) {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            ++step;
            for (const SINT32 token : tokens) engine.tokens().set(token, 50.0 + 40.0 * std::sin(step * 0.3 + token));
            engine.update();
        }
    }

    static constexpr SINT32 TOKEN_PLAY = 120;  // the Sound gauge plays while it is above 0
    Engine engine;
    std::set<SINT32> tokens;
    int step = 0;
};

TEST_F(EngineAllocations, AnUpdateCycleAllocatesNothingAfterTheFirst) {
    EXPECT_EQ(allocations_in([&] { update_moving(36); }), 0u);
}

TEST_F(EngineAllocations, NorWhileFailuresRestAndHideElements) {
    engine.set_failure(3, true);  // the Elements gauge's needle: hidden
    engine.set_failure(4, true);  // and at rest
    EXPECT_EQ(allocations_in([&] { update_moving(36); }), 0u);
}

}  // namespace
}  // namespace panelhost
