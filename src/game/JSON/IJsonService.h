#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/data/Json.h"

namespace Vexo {

// JSON conversion, per call in one of two styles (engine/data/Json.h tells them apart):
// useFieldStyle true is the engine's field serialiser (saves, grid files, request bodies, deep
// copies); false is the general library with default values populated (backend answers,
// downloaded content). Errors of the serialisers (Engine::JsonError) reach the caller unchanged.
//
// The templates are the interface callers use; implementations and test doubles override the
// type-erased cores below.
class IJsonService {
public:
    virtual ~IJsonService() = default;

    template <class T>
    std::string Serialize(const T& value, bool useFieldStyle) {
        return Serialize(value, useFieldStyle, false);
    }

    // A none (empty pointer or optional) gives "" in field style and "null" in the general one.
    template <class T>
    std::string Serialize(const T& value, bool useFieldStyle, bool indented) {
        Writer writer{TypeId::Of<T>(), false, [&value](bool fieldStyle, bool indent) {
                          return Engine::Json::Serialize(value, fieldStyle, indent);
                      }};
        if constexpr (Engine::Json::detail::None<T>) writer.isNone = !value;
        return SerializeCore(writer, useFieldStyle, indented);
    }

    // Blank text gives T{} (none for a pointer); so does "null" for a pointer or optional.
    template <class T>
    T Deserialize(std::string_view json, bool useFieldStyle) {
        T out{};
        Reader reader{TypeId::Of<T>(), [&out](std::string_view text, bool fieldStyle) {
                          out = Engine::Json::Deserialize<T>(text, fieldStyle);
                      }};
        DeserializeCore(json, useFieldStyle, reader);
        return out;
    }

protected:
    struct Writer {
        TypeId type;
        bool isNone;
        std::function<std::string(bool useFieldStyle, bool indented)> write;
    };
    struct Reader {
        TypeId type;
        std::function<void(std::string_view text, bool useFieldStyle)> read;
    };

    virtual std::string SerializeCore(const Writer& writer, bool useFieldStyle, bool indented) = 0;
    // Hands `json` to the reader, which throws Engine::JsonError on text it cannot read.
    virtual void DeserializeCore(std::string_view json, bool useFieldStyle, const Reader& reader) = 0;
};

}  // namespace Vexo
