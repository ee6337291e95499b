/*
 * Turns JSON text into values and back. The parser reports events to a builder, which keeps one
 * level for each open list or object and adds each closed one as a value to the level around it.
 * An event that returns false stops the parse, and the caller then gets nothing instead of a
 * partial value.
 */
#include "engine/io/json.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

/// Builds a value from the parser's events. The library's own builder knows no depth limit, searches all earlier
/// keys for each new one, and copies whole members whenever an object grows.
class Builder final : public Json::json_sax_t {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // The parser reports integers without a minus sign here. 9223372036854775807 stays an integer,
    // while 9223372036854775808 becomes a double.
    bool number_unsigned(uint64_t value) override {
        const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return fits ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    bool start_array(size_t) override { return Open(); }
    bool end_array() override { return Close(std::move(m_levels.back().values)); }

    bool start_object(size_t) override { return Open(); }
    bool key(std::string& name) override {
        m_levels.back().keys.push_back(std::move(name));
        return true;
    }
    // For {"a":1,"b":2,"a":3} this gives a=3, b=2: a repeated key keeps its first place and takes
    // the last value. `seen` points into `members`, so the reserve is essential, as growing would
    // move them.
    bool end_object() override {
        auto& [keys, values] = m_levels.back();
        Json::object_t members;
        members.reserve(keys.size());
        std::unordered_map<std::string_view, Json*> seen(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            Json*& value = seen[keys[i]];
            if (!value) value = &members.emplace_back(keys[i], nullptr).second;
            *value = std::move(values[i]);
        }
        return Close(std::move(members));
    }

private:
    struct Level {
        std::vector<std::string> keys;
        Json::array_t values;
    };

    // The 128th level still opens; the 129th stops the parse.
    bool Open() {
        m_levels.emplace_back();
        return m_levels.size() <= kMaxJsonDepth;
    }

    bool Close(Json value) {
        m_levels.pop_back();
        return Add(std::move(value));
    }

    // Within an object each value follows its key, so keys[i] and values[i] belong together.
    bool Add(Json value) {
        if (m_levels.empty())
            result = std::move(value);
        else
            m_levels.back().values.push_back(std::move(value));
        return true;
    }

    std::vector<Level> m_levels;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    Builder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(builder.result));
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
