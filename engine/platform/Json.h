#pragma once
// A JSON value for the game's plain records: saved fields, task lists, host records, the remote
// configuration. Reads by field name never fail: a field that is missing or of another type reads
// as the caller's default. Parsing outside text never throws; it yields nothing instead.
// Objects keep their fields in the order they were written or parsed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    Json();  // null
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(bool value);
    Json(const char* value);
    Json(const std::string& value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();

    // Nothing for text that is not one well-formed JSON document (or nests deeper than 512 levels).
    static std::optional<Json> Parse(std::string_view text);
    // Compact text; invalid UTF-8 in a string is written as U+FFFD.
    std::string Dump() const;
    // Appends a number as Dump writes it (the shortest text that reads back to the same double;
    // null for NaN and the infinities), for records written straight to text.
    static void AppendNumber(std::string& out, double value);

    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBool() const;
    bool IsNull() const;

    // Fields of an object. A number reads as an int only when it is whole and in range.
    bool Has(const std::string& key) const;
    int GetInt(const std::string& key, int def = 0) const;
    int64_t GetInt64(const std::string& key, int64_t def = 0) const;
    double GetNumber(const std::string& key, double def = 0.0) const;
    float GetFloat(const std::string& key, float def = 0.f) const;
    bool GetBool(const std::string& key, bool def = false) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    Json Get(const std::string& key) const;  // null when missing
    std::vector<std::string> Keys() const;
    // Every field of an object with its value, in order, in one pass (Get looks a field up by
    // walking the fields, so reading all of a large object through Get is quadratic).
    std::vector<std::pair<std::string, Json>> Fields() const;
    // Null becomes an object; on any other non-object the call is refused with a warning.
    void Set(const std::string& key, Json value);

    // Elements of an array (Size also counts an object's fields). At out of range gives null.
    size_t Size() const;
    Json At(size_t index) const;
    // Null becomes an array; on any other non-array the call is refused with a warning.
    void Push(Json value);

    // This value itself, with a default when it is of another type.
    int AsInt(int def = 0) const;
    float AsFloat(float def = 0.f) const;
    std::string AsString(const std::string& def = "") const;

private:
    struct Impl;
    explicit Json(std::unique_ptr<Impl> impl);
    const Impl& Data() const;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
