#include "game/JSON/JsonService.h"

namespace Vexo {

std::string JsonService::SerializeCore(const Writer& writer, bool useFieldStyle, bool indented) {
    if (writer.isNone) return useFieldStyle ? std::string() : std::string("null");
    const auto style = useFieldStyle ? Engine::JsonStyle::Field : Engine::JsonStyle::General;
    return Engine::Json::Dump(writer.write(style), indented, useFieldStyle ? 4 : 2);
}

void JsonService::DeserializeCore(std::string_view json, bool useFieldStyle, const Reader& reader) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    reader.read(Engine::Json::Parse(json),
                useFieldStyle ? Engine::JsonStyle::Field : Engine::JsonStyle::General);
}

}  // namespace Vexo
