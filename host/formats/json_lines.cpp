#include "host/formats/json_lines.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "host/formats/format_error.h"
#include "host/formats/text_input.h"
#include "host/quoted.h"

namespace panelhost::formats {

namespace {

// nlohmann's messages open with "[json.exception.parse_error.101] parse error at line 3,
// column 7: "; the line is given our way, so only the column and the reason remain. The
// reason may end with the input last read, any bytes of any length: those are escaped
// and cut.
std::string parse_error_reason(const nlohmann::json::exception& error) {
    std::string_view what = error.what();
    if (std::size_t bracket = what.find("] "); bracket != std::string_view::npos) what.remove_prefix(bracket + 2);
    if (std::size_t column = what.find("column "); column != std::string_view::npos) what.remove_prefix(column);
    constexpr std::string_view last_read = "last read: '";
    const std::size_t read_at = what.find(last_read);
    if (read_at == std::string_view::npos || !what.ends_with('\'')) return std::string(what);
    const std::size_t input_at = read_at + last_read.size();
    return std::string(what.substr(0, input_at)) + escaped(what.substr(input_at, what.size() - input_at - 1)) + "'";
}

// The parser's byte is the count of bytes read, the last one the fault.
int line_at_byte(std::string_view text, std::size_t byte) {
    std::string_view before = text.substr(0, std::min(byte > 0 ? byte - 1 : 0, text.size()));
    return static_cast<int>(std::ranges::count(before, '\n')) + 1;
}

// The parser tells a number too large for a double ("number overflow parsing '1e400'")
// without its place: the line of the first such number outside the texts, 0 if none.
int line_of_overflowing_number(std::string_view text, std::string_view reason) {
    const std::size_t open = reason.find('\'');
    const std::size_t close = reason.rfind('\'');
    if (open == std::string_view::npos || close <= open + 1) return 0;
    const std::string_view number = reason.substr(open + 1, close - open - 1);
    const auto ends_token = [&](std::size_t at) {
        return at >= text.size() || std::string_view(",]} \t\r\n").find(text[at]) != std::string_view::npos;
    };
    bool in_text = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (in_text) {
            if (text[at] == '\\') ++at;
            else if (text[at] == '"') in_text = false;
        } else if (text[at] == '"') {
            in_text = true;
        } else if (text.substr(at, number.size()) == number && ends_token(at + number.size()) &&
                   (at == 0 || std::string_view(",[: \t\r\n").find(text[at - 1]) != std::string_view::npos)) {
            return line_at_byte(text, at + 1);
        }
    }
    return 0;
}

// "/a~1b/0" gives "a/b", "0"; "" gives none.
std::vector<std::string> pointer_tokens(std::string_view pointer) {
    std::vector<std::string> tokens;
    while (!pointer.empty()) {
        pointer.remove_prefix(1);  // '/'
        std::size_t end = pointer.find('/');
        std::string token;
        for (std::size_t i = 0; i < std::min(end, pointer.size()); ++i) {
            if (pointer[i] == '~' && i + 1 < pointer.size()) {
                token += pointer[++i] == '1' ? '/' : '~';
            } else {
                token += pointer[i];
            }
        }
        tokens.push_back(std::move(token));
        pointer.remove_prefix(std::min(end, pointer.size()));
    }
    return tokens;
}

// Walks the text towards one value, stepping over everything else without recursion,
// so that deep nesting elsewhere cannot exhaust the call stack.
class ValueFinder {
public:
    explicit ValueFinder(std::string_view text) : text_(text) {}

    int line_of(const std::vector<std::string>& tokens) { return find(tokens) ? line_ : 0; }

    std::vector<int> element_lines(const std::vector<std::string>& tokens) {
        std::vector<int> lines;
        if (!find(tokens) || next() != '[') return lines;
        ++position_;
        for (skip_space(); !at_end() && next() != ']'; skip_space()) {
            lines.push_back(line_);
            skip_value();
            skip_space();
            if (next() == ',') ++position_;
        }
        return lines;
    }

private:
    // Leaves the position at the start of the value at `tokens`; false when there is none.
    bool find(const std::vector<std::string>& tokens) {
        skip_space();
        for (const std::string& token : tokens) {
            bool found = false;
            if (next() == '{') {
                found = enter_member(token);
            } else if (next() == '[') {
                std::optional<std::size_t> index = parse_integer<std::size_t>(token);
                found = index && enter_element(*index);
            }
            if (!found) return false;
        }
        return !at_end();
    }

    bool at_end() const { return position_ >= text_.size(); }
    char next() const { return at_end() ? '\0' : text_[position_]; }

    void skip_space() {
        while (!at_end() && std::isspace(static_cast<unsigned char>(text_[position_]))) {
            if (text_[position_] == '\n') ++line_;
            ++position_;
        }
    }

    std::string_view string_literal() {
        std::size_t start = position_++;
        while (!at_end() && text_[position_] != '"') position_ += text_[position_] == '\\' ? 2 : 1;
        position_ = std::min(position_ + 1, text_.size());
        return text_.substr(start, position_ - start);
    }

    void skip_value() {
        int depth = 0;
        do {
            skip_space();
            char c = next();
            if (c == '"') {
                string_literal();
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') --depth;
            if (depth == 0 && c != '}' && c != ']' && c != '{' && c != '[') {
                while (!at_end() && std::string_view(",]} \t\r\n").find(next()) == std::string_view::npos) ++position_;
                continue;
            }
            ++position_;
        } while (depth > 0 && !at_end());
    }

    // Leaves the position at the value of the member named `key`; false when there is none.
    // Of repeated keys the last counts, as it does in the parsed document.
    bool enter_member(const std::string& key) {
        std::optional<std::pair<std::size_t, int>> last_match;  // position and line
        ++position_;
        for (skip_space(); next() == '"'; skip_space()) {
            bool match = nlohmann::json::parse(string_literal()).get<std::string>() == key;
            skip_space();
            ++position_;  // ':'
            skip_space();
            if (match) last_match = {position_, line_};
            skip_value();
            skip_space();
            if (next() != ',') break;
            ++position_;
        }
        if (last_match) std::tie(position_, line_) = *last_match;
        return last_match.has_value();
    }

    bool enter_element(std::size_t index) {
        ++position_;
        skip_space();
        if (next() == ']') return false;
        for (std::size_t i = 0; i < index; ++i) {
            skip_value();
            skip_space();
            if (next() != ',') return false;
            ++position_;
        }
        skip_space();
        return true;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

}  // namespace

nlohmann::json parse_json(std::string_view json_text, const std::string& file) {
    // The parser takes a NUL for the end of its input and would accept whatever follows.
    if (const std::size_t nul = json_text.find('\0'); nul != std::string_view::npos) {
        throw FormatError(file, line_at_byte(json_text, nul + 1), "a NUL byte");
    }
    try {
        return nlohmann::json::parse(json_text);
    } catch (const nlohmann::json::parse_error& error) {
        throw FormatError(file, line_at_byte(json_text, error.byte), parse_error_reason(error));
    } catch (const nlohmann::json::exception& error) {
        const std::string reason = parse_error_reason(error);
        throw FormatError(file, line_of_overflowing_number(json_text, reason), reason);
    }
}

int json_value_line(std::string_view json_text, const std::string& pointer) {
    return ValueFinder(json_text).line_of(pointer_tokens(pointer));
}

std::vector<int> json_element_lines(std::string_view json_text, const std::string& pointer) {
    return ValueFinder(json_text).element_lines(pointer_tokens(pointer));
}

}  // namespace panelhost::formats
