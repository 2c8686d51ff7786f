#include "host/formats/panel_config.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "host/formats/format_error.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::formats {

namespace {

constexpr std::string_view gauge_line_form = "expected 'Module!Gauge, x, y[, width[, height[, parameters]]]'";

// "Window03" with prefix "window" gives 3; none unless the name is the prefix (in any
// case) followed by decimal digits only.
std::optional<int> numbered_name(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || !equals_ignoring_case(name.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(prefix.size());
    if (!std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    return parse_integer<int>(digits);
}

class PanelReader {
public:
    explicit PanelReader(std::string file) : file_(std::move(file)) {}

    void read_line(std::string_view raw_line, int line_number) {
        line_ = line_number;
        std::string_view line = trim(raw_line);
        if (line.empty() || line.starts_with(';') || line.starts_with("//")) return;
        if (line.starts_with('[')) {
            open_section(line);
            return;
        }
        std::size_t equals = line.find('=');
        std::string_view key = trim(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) fail("expected 'key=value' or '[section]'");
        read_key(key, trim(line.substr(equals + 1)));
    }

    PanelConfig finish() && {
        PanelConfig config{.file = file_, .windows = {}, .unused_sections = std::move(unused_sections_)};
        for (auto& [number, window] : windows_) {
            if (auto title = titles_.find(number); title != titles_.end()) window.title = title->second;
            std::ranges::sort(window.gauges, {}, &GaugePlacement::number);
            config.windows.push_back(std::move(window));
        }
        return config;
    }

private:
    enum class Section { none, window, titles, other };

    [[noreturn]] void fail(const std::string& message) const { throw FormatError(file_, line_, message); }

    void open_section(std::string_view line) {
        if (!line.ends_with(']')) fail("expected '[section]'");
        std::string_view name = trim(line.substr(1, line.size() - 2));
        if (equals_ignoring_case(name, "Window Titles")) {
            section_ = Section::titles;
        } else if (std::optional<int> number = numbered_name(name, "window")) {
            auto [at, added] = windows_.try_emplace(*number, PanelWindow{.number = *number, .line = line_});
            if (!added) fail("[" + escaped(name) + "]: already given on line " + std::to_string(at->second.line));
            section_ = Section::window;
            window_ = &at->second;
            window_settings_.clear();
        } else {
            section_ = Section::other;
            unused_sections_.push_back({.name = std::string(name), .line = line_});
        }
    }

    void read_key(std::string_view key, std::string_view value) {
        std::optional<int> gauge_number = numbered_name(key, "gauge");
        if (gauge_number && section_ != Section::window) {
            fail(std::string(key) + ": gauge line outside a [WindowNN] section");
        }
        switch (section_) {
            case Section::none:
                fail(escaped(key) + ": key before the first [section]");
            case Section::titles:
                read_title(key, value);
                return;
            case Section::other:
                return;
            case Section::window:
                if (gauge_number) {
                    read_gauge(key, value, *gauge_number);
                } else {
                    read_window_key(key, value);
                }
                return;
        }
    }

    void read_title(std::string_view key, std::string_view value) {
        std::optional<int> number = numbered_name(key, "window");
        if (!number) fail(std::string(key) + ": expected 'WindowNN=title' in [Window Titles]");
        if (!titles_.emplace(*number, value).second) fail(std::string(key) + ": title already given");
    }

    void read_window_key(std::string_view key, std::string_view value) {
        std::string name = lower_case(key);
        if (name == "size" || name == "size_mm") {
            claim_setting("size", key);
            window_->size_px = parse_size(key, value);
        } else if (name == "background_color") {
            claim_setting(name, key);
            window_->background = parse_colour(key, value);
        } else if (name == "file") {
            claim_setting(name, key);
            if (value.empty()) fail(std::string(key) + ": expected the name of a bitmap file");
            window_->background_file = BackgroundFile{.name = std::string(value), .line = line_};
        } else {
            window_->unused_keys.push_back({.key = name, .value = std::string(value), .line = line_});
        }
    }

    // A window setting may be given once, under whichever of its spellings.
    void claim_setting(const std::string& setting, std::string_view key) {
        auto [at, added] = window_settings_.try_emplace(setting, line_);
        if (!added) {
            fail(std::string(key) + ": the window's " + setting + " is already given on line " +
                 std::to_string(at->second));
        }
    }

    PixelSize parse_size(std::string_view key, std::string_view value) const {
        std::vector<std::string_view> fields = split_fields(value);
        std::optional<int> width, height;
        if (fields.size() == 2) {
            width = parse_integer<int>(fields[0]);
            height = parse_integer<int>(fields[1]);
        }
        const auto in_range = [](std::optional<int> side) { return side && *side >= 1 && *side <= max_extent_px; };
        if (!in_range(width) || !in_range(height)) {
            fail(std::string(key) + ": expected 'W,H' with integers from 1 to " + std::to_string(max_extent_px) +
                 ", got '" + std::string(value) + "'");
        }
        return {*width, *height};
    }

    Rgb parse_colour(std::string_view key, std::string_view value) const {
        std::vector<std::string_view> fields = split_fields(value);
        std::uint8_t parts[3]{};
        bool valid = fields.size() == 3;
        for (std::size_t i = 0; valid && i < 3; ++i) {
            std::optional<std::uint8_t> part = parse_integer<std::uint8_t>(fields[i]);
            valid = part.has_value();
            parts[i] = part.value_or(0);
        }
        if (!valid) {
            fail(std::string(key) + ": expected 'R,G,B' with integers from 0 to 255, got '" + std::string(value) +
                 "'");
        }
        return {parts[0], parts[1], parts[2]};
    }

    void read_gauge(std::string_view key, std::string_view value, int number) {
        const std::string context = std::string(key) + ": ";
        for (const GaugePlacement& earlier : window_->gauges) {
            if (earlier.number == number) {
                fail(context + "gauge number already used on line " + std::to_string(earlier.line));
            }
        }
        std::vector<std::string_view> fields = split_fields(value, 6);
        std::size_t bang = fields[0].find('!');
        if (fields.size() < 3 || bang == std::string_view::npos) fail(context + std::string(gauge_line_form));
        std::string_view module = trim(fields[0].substr(0, bang));
        std::string_view gauge_name = trim(fields[0].substr(bang + 1));
        if (module.empty() || gauge_name.empty()) fail(context + std::string(gauge_line_form));
        // The module name becomes a file name: a path in it would load a library from anywhere.
        if (module.find_first_of("/\\") != std::string_view::npos || module.find("..") != std::string_view::npos) {
            fail(context + "module name '" + std::string(module) + "': expected a name without '/', '\\' or '..'");
        }
        window_->gauges.push_back({
            .number = number,
            .line = line_,
            .module = std::string(module),
            .gauge = std::string(gauge_name),
            .x_px = coordinate(context, "x", fields[1]),
            .y_px = coordinate(context, "y", fields[2]),
            .width_px = fields.size() > 3 ? optional_extent(context, "width", fields[3]) : std::nullopt,
            .height_px = fields.size() > 4 ? optional_extent(context, "height", fields[4]) : std::nullopt,
            .parameters = fields.size() > 5 ? std::optional<std::string>(fields[5]) : std::nullopt,
        });
    }

    int coordinate(const std::string& context, std::string_view name, std::string_view field) const {
        std::optional<int> value = parse_integer<int>(field);
        if (!value || *value < -max_coordinate_px || *value > max_coordinate_px) {
            fail(context + std::string(name) + ": expected an integer from " + std::to_string(-max_coordinate_px) +
                 " to " + std::to_string(max_coordinate_px) + ", got '" + std::string(field) + "'");
        }
        return *value;
    }

    // An empty field leaves the extent to the host, so that parameters can follow.
    std::optional<int> optional_extent(const std::string& context, std::string_view name,
                                       std::string_view field) const {
        if (field.empty()) return std::nullopt;
        std::optional<int> value = parse_integer<int>(field);
        if (!value || *value < 1 || *value > max_extent_px) {
            fail(context + std::string(name) + ": expected an integer from 1 to " + std::to_string(max_extent_px) +
                 ", got '" + std::string(field) + "'");
        }
        return value;
    }

    std::string file_;
    int line_ = 0;
    Section section_ = Section::none;
    std::map<int, PanelWindow> windows_;
    std::map<int, std::string> titles_;
    std::vector<UnusedSection> unused_sections_;
    PanelWindow* window_ = nullptr;
    std::map<std::string, int> window_settings_;  // setting -> line it was given on
};

}  // namespace

PanelConfig parse_panel_config(std::string_view text, const std::string& file_name) {
    PanelReader reader(file_name);
    std::vector<std::string_view> lines = split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) reader.read_line(lines[i], static_cast<int>(i) + 1);
    return std::move(reader).finish();
}

PanelConfig read_panel_config(const std::filesystem::path& path) {
    return parse_panel_config(read_text_file(path), path.string());
}

std::vector<Warning> unused_parts(const PanelConfig& config) {
    std::vector<Warning> warnings;
    for (const UnusedSection& section : config.unused_sections) {
        warnings.push_back(
            {config.file, section.line, "[" + escaped(section.name) + "]: panelhost does not read this section"});
    }
    for (const PanelWindow& window : config.windows) {
        const std::string name = "[Window" + std::to_string(window.number) + "]";
        if (window.gauges.empty()) warnings.push_back({config.file, window.line, name + ": no gauge is placed in it"});
        for (const UnusedKey& key : window.unused_keys) {
            warnings.push_back(
                {config.file, key.line, escaped(key.key) + ": panelhost does not use this key of " + name});
        }
    }
    std::ranges::sort(warnings, {}, &Warning::line);
    return warnings;
}

}  // namespace panelhost::formats
