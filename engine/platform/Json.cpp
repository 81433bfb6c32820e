/*
 * Wraps one value of the nlohmann library behind a private pointer, so users of the class compile
 * without that library. Reads go through Data, which also covers a moved-from object, then through
 * Field and the number helpers, which turn a missing or unsuitable value into the caller's
 * default. Writes work on the pointer directly and create the value first when it is gone. Values
 * handed out by Get, At and Fields are deep copies, so changing one leaves its parent as it was
 * until it is stored back with Set.
 */
#include "engine/platform/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

using Value = nlohmann::ordered_json;

struct Json::Impl {
    Value value;
};

namespace {

// Deeper documents are refused: writing and copying a value recurse once per level.
constexpr int kMaxDepth = 512;

// Runs before the parser and counts open brackets only, leaving well-formedness to the parser. 512
// open levels pass and the 513th is refused. Stray closing brackets can take the depth below zero,
// which is harmless because the parser rejects such text.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A character after a backslash is skipped, so in "a\"[" the escaped quote does not
            // end the string and the bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// One shared null with static lifetime lets Field return a reference even when there is no field
// to refer to.
const Value& NullValue() {
    static const Value null;
    return null;
}

std::optional<int64_t> WholeNumber(const Value& v) {
    // Unsigned values must be tested first, because the library's integer test is true for them
    // too and reading 9223372036854775808 as signed would wrap to a negative number.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 is exact in a double; anything at or beyond it does not fit.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return std::nullopt;
        // The range check above makes this cast well defined. 3.0 gives 3, while 3.5 gives
        // nothing.
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

int ToInt(const Value& v, int def) {
    const std::optional<int64_t> n = WholeNumber(v);
    // Checked before narrowing, so 2147483648 yields the default instead of wrapping.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(*n);
}

// The result points into v or at the shared null, so it must be used before v is changed or
// destroyed.
const Value& Field(const Value& v, const std::string& key) {
    if (!v.is_object()) return NullValue();
    const auto it = v.find(key);
    return it == v.end() ? NullValue() : *it;
}

}  // namespace

// A moved-from Json reads as null.
const Json::Impl& Json::Data() const {
    static const Impl null;
    return _impl ? *_impl : null;
}

Json::Json() : Json(std::make_unique<Impl>()) {}
Json::Json(int value) : Json(std::make_unique<Impl>(Impl{value})) {}
Json::Json(int64_t value) : Json(std::make_unique<Impl>(Impl{value})) {}
// Widening keeps the float's exact value, so 0.1f is written as 0.10000000149011612, not 0.1.
Json::Json(float value) : Json(std::make_unique<Impl>(Impl{static_cast<double>(value)})) {}
Json::Json(double value) : Json(std::make_unique<Impl>(Impl{value})) {}
Json::Json(bool value) : Json(std::make_unique<Impl>(Impl{value})) {}
Json::Json(const char* value) : Json(std::make_unique<Impl>()) {
    // A null pointer leaves the value as JSON null; an empty text becomes an empty string.
    if (value) _impl->value = value;
}
Json::Json(const std::string& value) : Json(std::make_unique<Impl>(Impl{value})) {}
Json::Json(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Json::Json(const Json& other) : Json(std::make_unique<Impl>(Impl{other.Data().value})) {}
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) {
    // The copy is completed before the move, so if copying throws, this object keeps its old
    // value.
    if (this != &other) *this = Json(other);
    return *this;
}
Json& Json::operator=(Json&& other) noexcept = default;
// Defaulted here rather than in the header because destroying the pointer needs the complete Impl.
Json::~Json() = default;

Json Json::Object() { return Json(std::make_unique<Impl>(Impl{Value::object()})); }
Json Json::Array() { return Json(std::make_unique<Impl>(Impl{Value::array()})); }

std::optional<Json> Json::Parse(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    try {
        // The last argument turns off parse exceptions, so bad text comes back as a discarded
        // value. The catch below covers what can still throw, such as a failed allocation.
        Value value = Value::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return Json(std::make_unique<Impl>(Impl{std::move(value)}));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    return Data().value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void Json::AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[64];  // the writer's own buffer size
    // to_chars accepts finite values only, hence the check above, and returns the end of the text
    // without a terminating zero, so the range form of append is required.
    out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}

bool Json::IsObject() const { return Data().value.is_object(); }
bool Json::IsArray() const { return Data().value.is_array(); }
bool Json::IsNumber() const { return Data().value.is_number(); }
bool Json::IsString() const { return Data().value.is_string(); }
bool Json::IsBool() const { return Data().value.is_boolean(); }
bool Json::IsNull() const { return Data().value.is_null(); }

bool Json::Has(const std::string& key) const {
    const Value& v = Data().value;
    // A field holding null counts as present, although Get returns null for it just as for a
    // missing one.
    return v.is_object() && v.contains(key);
}

int Json::GetInt(const std::string& key, int def) const { return ToInt(Field(Data().value, key), def); }

int64_t Json::GetInt64(const std::string& key, int64_t def) const {
    return WholeNumber(Field(Data().value, key)).value_or(def);
}

double Json::GetNumber(const std::string& key, double def) const {
    const Value& f = Field(Data().value, key);
    // Integers are accepted too, but beyond 2^53 they may round: 9007199254740993 reads as
    // 9007199254740992.
    return f.is_number() ? f.get<double>() : def;
}

float Json::GetFloat(const std::string& key, float def) const {
    return static_cast<float>(GetNumber(key, static_cast<double>(def)));
}

bool Json::GetBool(const std::string& key, bool def) const {
    const Value& f = Field(Data().value, key);
    return f.is_boolean() ? f.get<bool>() : def;
}

std::string Json::GetString(const std::string& key, const std::string& def) const {
    const Value& f = Field(Data().value, key);
    return f.is_string() ? f.get<std::string>() : def;
}

Json Json::Get(const std::string& key) const {
    return Json(std::make_unique<Impl>(Impl{Field(Data().value, key)}));
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    const Value& v = Data().value;
    if (!v.is_object()) return keys;
    for (const auto& item : v.items()) keys.push_back(item.key());
    return keys;
}

std::vector<std::pair<std::string, Json>> Json::Fields() const {
    std::vector<std::pair<std::string, Json>> fields;
    const Value& v = Data().value;
    if (!v.is_object()) return fields;
    fields.reserve(v.size());
    for (const auto& item : v.items()) fields.emplace_back(item.key(), Json(std::make_unique<Impl>(Impl{item.value()})));
    return fields;
}

void Json::Set(const std::string& key, Json value) {
    if (!_impl) _impl = std::make_unique<Impl>();
    if (!_impl->value.is_null() && !_impl->value.is_object()) {
        LogWarning("Json: cannot set field '", key, "' on a ", _impl->value.type_name());
        return;
    }
    // A new key goes to the end, while an existing key keeps its place and gets the new value.
    // Since the argument is its own copy, setting an object as a field of itself stores a
    // snapshot, not a cycle.
    _impl->value[key] = value._impl ? std::move(value._impl->value) : Value();
}

size_t Json::Size() const {
    const Value& v = Data().value;
    return v.is_array() || v.is_object() ? v.size() : 0;
}

Json Json::At(size_t index) const {
    const Value& v = Data().value;
    // The library does not check the index on a const array, so the bound is tested first. An
    // object gives null here even though Size counts its fields.
    return Json(std::make_unique<Impl>(Impl{v.is_array() && index < v.size() ? v[index] : Value()}));
}

void Json::Push(Json value) {
    if (!_impl) _impl = std::make_unique<Impl>();
    if (!_impl->value.is_null() && !_impl->value.is_array()) {
        LogWarning("Json: cannot append to a ", _impl->value.type_name());
        return;
    }
    // An array is added as one element, not merged: pushing [2,3] onto [1] gives [1,[2,3]].
    _impl->value.push_back(value._impl ? std::move(value._impl->value) : Value());
}

int Json::AsInt(int def) const { return ToInt(Data().value, def); }

float Json::AsFloat(float def) const {
    const Value& v = Data().value;
    return v.is_number() ? static_cast<float>(v.get<double>()) : def;
}

std::string Json::AsString(const std::string& def) const {
    const Value& v = Data().value;
    return v.is_string() ? v.get<std::string>() : def;
}

}  // namespace engine
