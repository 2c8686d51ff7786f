// Every bitmap a module's resource script names is there, in the form and at the size its
// gauges are laid out for, and the script names exactly the module's bitmaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bmp_reader.h"

namespace {

const std::filesystem::path RESOURCES{RESOURCES_DIR};

enum class Drawn { background, over_others };  // over others, black is see-through

struct ExpectedBitmap {
    unsigned id;
    int width_px;
    int height_px;
    Drawn drawn;
    int bits_per_pixel = 8;  // 24: true colour, no palette
};

struct Module {
    const char* folder;
    const char* script;
    std::vector<ExpectedBitmap> bitmaps;
};

const Module AIRSPEED{"velmora",
                      "velmora.rc",
                      {
                          // id     size        role
                          {4096, 302, 302, Drawn::background},   // dial face with the speed scale
                          {8192, 166, 11, Drawn::over_others},   // needle, pivot (33, 5)
                          {12288, 302, 302, Drawn::over_others}, // overlay with the range arcs
                      }};

const Module ENGINE{"engine",
                    "Brisel_Engine.rc",
                    {
                        {10, 306, 300, Drawn::background},  // TIT/EGT face, °F
                        {20, 306, 300, Drawn::background},  // TIT/EGT face, °C
                        {30, 175, 16, Drawn::over_others},  // TIT/EGT needle
                        {40, 306, 300, Drawn::over_others}, // TIT/EGT bezel
                        {50, 300, 164, Drawn::background},  // cylinder-head and oil face
                        {70, 75, 8, Drawn::over_others},    // bar pointer
                        {80, 300, 164, Drawn::over_others}, // frame with rivets
                        {100, 270, 270, Drawn::background}, // EGT face
                        {110, 135, 10, Drawn::over_others}, // EGT needle
                        {120, 270, 270, Drawn::over_others},// EGT bezel, no screws
                        {130, 270, 270, Drawn::over_others},// EGT bezel, two screws
                        {140, 300, 300, Drawn::background}, // manifold pressure and fuel flow face
                        {150, 118, 22, Drawn::over_others}, // manifold pressure needle M
                        {160, 110, 22, Drawn::over_others}, // fuel flow needle FF
                        {170, 300, 300, Drawn::over_others},// bezel ring, no screws
                        {180, 300, 300, Drawn::over_others},// bezel ring, four screws
                        {200, 200, 200, Drawn::background}, // suction face with unlit lamps
                        {210, 80, 24, Drawn::over_others},  // suction needle
                        {220, 27, 27, Drawn::over_others},  // source lamp off
                        {221, 27, 27, Drawn::over_others},  // source lamp lit
                        {230, 200, 200, Drawn::over_others},// bezel ring, no screws
                        {240, 200, 200, Drawn::over_others},// bezel ring, four screws
                    }};

const Module INSTRUMENT{"instrument",
                        "Navrel_Instruments.rc",
                        {
                            {10, 302, 302, Drawn::background},   // radio altimeter dial, unlit DH lamp, knob
                            {20, 112, 25, Drawn::over_others},   // height needle
                            {30, 132, 21, Drawn::over_others},   // decision-height marker
                            {40, 34, 34, Drawn::over_others},    // DH lamp lit yellow
                            {41, 34, 34, Drawn::over_others},    // DH lamp lit red
                            {50, 302, 302, Drawn::over_others},  // bezel and knob
                            {190, 30, 36, Drawn::background},    // switch, lever down
                            {200, 30, 36, Drawn::over_others},   // switch, lever up
                            {460, 143, 143, Drawn::background},  // tachometer face, hour meter window
                            {470, 66, 13, Drawn::over_others},   // tachometer needle
                            {480, 143, 143, Drawn::over_others}, // tachometer bezel
                            {490, 8, 132, Drawn::over_others},   // hour drum strip, light on dark
                            {491, 8, 12, Drawn::over_others},    // its window
                            {1000, 8, 132, Drawn::over_others},  // tenths drum strip, dark on light
                            {1001, 8, 12, Drawn::over_others},   // its window
                            {1010, 8, 132, Drawn::over_others},  // running drum strip, hourglasses
                            {1011, 8, 12, Drawn::over_others},   // its window
                            {1320, 88, 88, Drawn::background},   // clock face
                            {1330, 98, 98, Drawn::background},   // timer face
                            {1340, 250, 250, Drawn::background}, // outside-air temperature face
                            {1350, 140, 30, Drawn::over_others}, // its needle
                            {1360, 250, 250, Drawn::over_others},// its bezel
                            {2010, 232, 59, Drawn::background},  // the two fuel scales
                            {2020, 31, 6, Drawn::over_others},   // fuel needle
                            {2030, 232, 59, Drawn::over_others}, // fuel cover with the tank labels
                            {2200, 150, 25, Drawn::background},  // registration placard, all black
                            {340, 306, 309, Drawn::background},  // vertical speed face
                            {350, 138, 21, Drawn::over_others},  // its needle
                            {360, 306, 309, Drawn::over_others}, // its bezel
                            {1020, 158, 158, Drawn::background}, // airspeed face
                            {1030, 70, 13, Drawn::over_others},  // its needle
                            {1040, 158, 158, Drawn::over_others},// its bezel and knob
                            {1050, 158, 158, Drawn::over_others},// true-airspeed ring
                            {1051, 158, 158, Drawn::over_others},// its mask
                            {1060, 225, 17, Drawn::over_others}, // pressure-altitude strip
                            {1061, 24, 15, Drawn::over_others},  // its window
                            {1250, 158, 158, Drawn::background}, // altimeter face
                            {1260, 22, 431, Drawn::over_others}, // setting drum
                            {1261, 20, 20, Drawn::over_others},  // its window
                            {1270, 91, 11, Drawn::over_others},  // hundreds pointer
                            {1280, 52, 17, Drawn::over_others},  // thousands pointer
                            {1290, 69, 15, Drawn::over_others},  // ten-thousands pointer
                            {1300, 158, 158, Drawn::over_others},// bezel
                            {1310, 27, 27, Drawn::over_others},  // setting knob
                            {1070, 52, 75, Drawn::background},   // flap panel
                            {1080, 24, 9, Drawn::over_others},   // flap handle
                            {1090, 8, 14, Drawn::over_others},   // flap pointer
                            {1100, 201, 82, Drawn::background},  // throttle quadrant
                            {1110, 54, 59, Drawn::over_others},  // mixture knob
                            {1120, 56, 56, Drawn::over_others},  // propeller knob
                            {1130, 55, 57, Drawn::over_others},  // throttle knob
                            {1370, 108, 135, Drawn::background}, // gear panel
                            {1380, 33, 110, Drawn::over_others}, // gear handle up
                            {1381, 33, 110, Drawn::over_others}, // gear handle down
                            {1390, 28, 28, Drawn::over_others},  // gear-locked lamp lit
                            {1400, 28, 28, Drawn::over_others},  // gear-unsafe lamp lit
                            {1410, 250, 85, Drawn::background},  // rudder trim housing
                            {1420, 250, 85, Drawn::over_others}, // its cover
                            {1430, 4, 15, Drawn::over_others, 4},  // rudder trim mark, the one 16-colour image
                            {1441, 200, 40, Drawn::over_others}, // rudder trim wheel, six frames
                            {1442, 200, 40, Drawn::over_others},
                            {1443, 200, 40, Drawn::over_others},
                            {1444, 200, 40, Drawn::over_others},
                            {1445, 200, 40, Drawn::over_others},
                            {1446, 200, 40, Drawn::over_others},
                            {1450, 100, 270, Drawn::background}, // elevator trim housing
                            {1460, 100, 270, Drawn::over_others},// its cover
                            {1470, 15, 3, Drawn::over_others},   // elevator trim mark
                            {1481, 35, 230, Drawn::over_others}, // elevator trim wheel, six frames
                            {1482, 35, 230, Drawn::over_others},
                            {1483, 35, 230, Drawn::over_others},
                            {1484, 35, 230, Drawn::over_others},
                            {1485, 35, 230, Drawn::over_others},
                            {1486, 35, 230, Drawn::over_others},
                            {1490, 100, 220, Drawn::background}, // cowl flap panel
                            {2000, 60, 46, Drawn::over_others},  // cowl flap lever
                            {2100, 220, 90, Drawn::background},  // fuel selector placard
                            {2110, 220, 90, Drawn::over_others}, // selector handle: both on
                            {2111, 220, 90, Drawn::over_others}, // left
                            {2112, 220, 90, Drawn::over_others}, // right
                            {210, 186, 177, Drawn::background},  // HSI case, glide-slope scales
                            {220, 134, 134, Drawn::over_others}, // HSI compass card
                            {230, 24, 13, Drawn::over_others},   // TO/FROM pointer
                            {240, 19, 15, Drawn::over_others},   // heading bug
                            {250, 98, 110, Drawn::over_others},  // course pointer and dot scale
                            {260, 99, 113, Drawn::over_others},  // deviation bar
                            {261, 186, 177, Drawn::over_others}, // its mask: lubber line, ring, aircraft
                            {270, 6, 11, Drawn::over_others},    // right glide-slope pointer
                            {280, 6, 11, Drawn::over_others},    // left glide-slope pointer
                            {290, 37, 19, Drawn::over_others},   // NAV flag
                            {300, 30, 30, Drawn::over_others},   // heading knob
                            {310, 30, 30, Drawn::over_others},   // course knob
                            {320, 37, 19, Drawn::over_others, 24},  // HDG flag, the one true-colour image
                            {410, 186, 177, Drawn::background},  // attitude case
                            {420, 186, 177, Drawn::over_others}, // bank disc
                            {421, 165, 123, Drawn::over_others}, // its mask, all window
                            {430, 134, 134, Drawn::over_others}, // pitch disc
                            {431, 129, 97, Drawn::over_others},  // its mask: aircraft symbol, band
                            {440, 186, 177, Drawn::over_others}, // command bars
                            {441, 165, 123, Drawn::over_others}, // their mask, all window
                            {450, 16, 32, Drawn::over_others},   // bank pointer
                            {1170, 158, 158, Drawn::background}, // turn coordinator face, painted flag
                            {1180, 25, 94, Drawn::over_others},  // aircraft symbol
                            {1190, 16, 20, Drawn::over_others},  // ball
                            {1200, 158, 158, Drawn::over_others},// tube centre lines
                            {1210, 15, 17, Drawn::over_others},  // flag cover
                            {1220, 158, 158, Drawn::over_others},// bezel
                            {1230, 77, 44, Drawn::background},   // compass case
                            {1240, 492, 40, Drawn::over_others}, // compass card strip
                            {1241, 77, 44, Drawn::over_others},  // its mask: lubber line
                        }};

void PrintTo(const Module& module, std::ostream* os) { *os << module.folder; }

// The header of an uncompressed 24-bit file: rows of three bytes a pixel, no palette.
struct TrueColourHeader {
    int width_px;
    int height_px;
    int bits_per_pixel;
    std::uint32_t colours_used;
    std::size_t file_bytes;
};

TrueColourHeader true_colour_header(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = file_bytes(path);
    const auto u32 = [&bytes](std::size_t at) {
        return static_cast<std::uint32_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                          bytes.at(at + 3) << 24);
    };
    EXPECT_EQ(bytes.at(0), 'B');
    EXPECT_EQ(bytes.at(1), 'M');
    EXPECT_EQ(u32(10), 54u) << "pixels follow the headers";
    EXPECT_EQ(u32(30), 0u) << "uncompressed";
    return {static_cast<int>(u32(18)), static_cast<int>(u32(22)), bytes.at(28) | bytes.at(29) << 8, u32(46),
            bytes.size()};
}

std::map<unsigned, std::string> script_bitmaps(const Module& module) {
    std::ifstream script(RESOURCES / module.folder / module.script);
    EXPECT_TRUE(script) << module.script;
    const std::regex bitmap_line(R"re(^\s*(\d+)\s+BITMAP\s+"([^"]+)")re");
    std::map<unsigned, std::string> files;
    std::string line;
    while (std::getline(script, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, bitmap_line)) continue;
        EXPECT_TRUE(files.emplace(static_cast<unsigned>(std::stoul(m[1])), m[2]).second) << "id twice: " << line;
    }
    return files;
}

class BitmapInventory : public ::testing::TestWithParam<Module> {};

TEST_P(BitmapInventory, ScriptNamesExactlyTheModulesBitmaps) {
    const Module& module = GetParam();
    std::set<unsigned> expected;
    for (const auto& b : module.bitmaps) expected.insert(b.id);
    std::set<unsigned> named;
    for (const auto& [id, file] : script_bitmaps(module)) named.insert(id);
    EXPECT_EQ(named, expected);
}

TEST_P(BitmapInventory, EveryBitmapIsAPaletteFileOfItsSizeAndDepth) {
    const Module& module = GetParam();
    const auto files = script_bitmaps(module);
    for (const ExpectedBitmap& expected : module.bitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(expected.id));
        const auto file = files.find(expected.id);
        if (file == files.end()) {
            ADD_FAILURE() << "not in " << module.script;
            continue;
        }
        const std::filesystem::path path = RESOURCES / module.folder / file->second;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        if (expected.bits_per_pixel == 24) {
            const TrueColourHeader header = true_colour_header(path);
            EXPECT_EQ(header.width_px, expected.width_px);
            EXPECT_EQ(header.height_px, expected.height_px);
            EXPECT_EQ(header.bits_per_pixel, 24);
            EXPECT_EQ(header.colours_used, 0u) << "no palette";
            EXPECT_EQ(header.file_bytes, 54u + (expected.width_px * 3u + 3u) / 4u * 4u * expected.height_px);
            continue;
        }
        const PaletteBitmap bitmap = read_palette_bmp(path);
        EXPECT_EQ(bitmap.width_px, expected.width_px);
        EXPECT_EQ(bitmap.height_px, expected.height_px);
        EXPECT_EQ(bitmap.bits_per_pixel, expected.bits_per_pixel);
        if (expected.drawn == Drawn::over_others) {
            // Black is the see-through colour: only index 0 may carry it.
            for (std::uint8_t index : bitmap.indices) {
                if (index != 0 && bitmap.palette[index] == PaletteColour{0, 0, 0}) {
                    ADD_FAILURE() << "a drawn pixel is pure black, so it would not be seen";
                    break;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, BitmapInventory, ::testing::Values(AIRSPEED, ENGINE, INSTRUMENT),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
