#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/json_fwd.h"
#include "engine/base/math.h"

inline namespace engine {

/// Reads one value of a JSON configuration file and checks it. Any flaw throws one Error such as
///
///     config/waves.json: waves[2].count: expected a whole number from 1 to 50, found "many"
///
/// It reads bools, numbers, texts, enumerations by name, vectors ([x, y, z]), colours ("#RRGGBB"),
/// optionals, lists, arrays, maps, and any type with a `ReadConfig` function beside it:
///
///     void ReadConfig(ConfigReader& in, Wave& wave) {
///         in.Required("units", wave.units);
///         in.Required("count", wave.count, 1, 50);
///         in.Optional("delay", wave.delay);
///         in.Check(!wave.units.empty(), "units", "at least one unit");
///     }
///
/// A field that `ReadConfig` did not ask for is refused, and so is one written twice.
class ConfigReader {
public:
    /// Reads a whole document, which may have comments, into `value`; `file` names it in messages.
    template <class T>
    static void Parse(std::string_view text, std::string_view file, T& value) {
        VisitDocument(text, file, [&value](ConfigReader& root) { root.ReadWhole(value); });
    }

    template <class T>
    void Required(std::string_view name, T& field) {
        Field(name).ReadWhole(field);
    }

    /// A number, or every number of a list, must lie between `low` and `high`, both included.
    template <class T>
    void Required(std::string_view name, T& field, double low, double high) {
        ConfigReader reader = Field(name);
        reader.bounds = Bounds{low, high};
        reader.ReadWhole(field);
    }

    /// Like Required, but a missing field leaves `field` as it is.
    template <class T, class... Range>
    void Optional(std::string_view name, T& field, Range... range) {
        if (Has(name)) Required(name, field, range...);
    }

    template <class T>
    T Get(std::string_view name) {
        T field{};
        Required(name, field);
        return field;
    }

    /// This value itself, for a type that is written as a text or a list rather than a record.
    template <class T>
    T As() {
        T value{};
        Read(value);
        return value;
    }

    bool Has(std::string_view name);

    /// Fails on a field unless `holds`. The name may lead further in: "waves[2].count".
    void Check(bool holds, std::string_view name, std::string_view expected) const;

    /// Fails on this value itself.
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Bounds {
        double low;
        double high;
    };

    ConfigReader(const Json* json, std::string_view file, std::string path);

    static void VisitDocument(std::string_view text, std::string_view file,
                              const std::function<void(ConfigReader&)>& visit);
    void VisitEntries(const std::function<void(ConfigReader& key, ConfigReader& value)>& visit);
    ConfigReader Field(std::string_view name);
    ConfigReader Element(std::size_t index) const;
    std::string PathTo(std::string_view name) const;
    std::size_t Length(std::optional<std::size_t> required = {}) const;
    std::string_view TextOrEmpty() const;
    bool IsNull() const;
    bool IsWithinBounds(double number) const;
    std::string DescribeNumber(std::string_view kind) const;
    void RefuseUnknownFields() const;

    template <class T>
    void ReadWhole(T& value) {
        Read(value);
        RefuseUnknownFields();
    }

    void Read(bool& value);
    void Read(int& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(double& value);
    void Read(std::string& value);
    void Read(Color& value);

    template <glm::length_t N>
    void Read(glm::vec<N, float>& vector) {
        const std::size_t length = Length(N);
        for (std::size_t i = 0; i < length; ++i) Element(i).Read(vector[static_cast<int>(i)]);
    }

    template <class T>
    void Read(std::optional<T>& value) {
        value.reset();
        if (!IsNull()) Read(value.emplace());
    }

    template <class T, std::size_t N>
    void Read(std::array<T, N>& array) {
        const std::size_t length = Length(N);
        for (std::size_t i = 0; i < length; ++i) Element(i).ReadWhole(array[i]);
    }

    template <class T>
    void Read(std::vector<T>& list) {
        list.clear();
        for (std::size_t i = 0, length = Length(); i < length; ++i) {
            T element{};
            Element(i).ReadWhole(element);
            list.push_back(std::move(element));
        }
    }

    template <class T>
    void Read(T& value) {
        if constexpr (NamedEnum<T>) {
            ReadName(value);
        } else if constexpr (requires { typename T::mapped_type; }) {
            value.clear();
            VisitEntries([&value](ConfigReader& key, ConfigReader& entry) {
                entry.ReadWhole(value[key.As<typename T::key_type>()]);
            });
        } else {
            ReadConfig(*this, value);
        }
    }

    template <NamedEnum E>
    void ReadName(E& value) {
        const std::optional<E> named = ValueNamed<E>(TextOrEmpty());
        if (!named) {
            std::string names;
            for (const EnumName<E>& row : NamesOf(E{})) {
                names.append(names.empty() ? "one of " : ", ").append(row.name);
            }
            Fail(names);
        }
        value = *named;
    }

    const Json* json;  // Null where the field is missing.
    std::string_view file;
    std::string path;
    std::optional<Bounds> bounds;
    std::vector<std::string> knownFields;
    bool isMapKey = false;
};

}  // namespace engine
