/*
 * Runs the typed closure that the interface's templates packed into the writer or reader, so this
 * class never needs the value's type.
 */
#include "game/JSON/JsonService.h"

namespace Vexo {

std::string JsonService::SerializeCore(const Writer& writer, bool useFieldStyle, bool indented) {
    return writer.write(useFieldStyle, indented);
}

void JsonService::DeserializeCore(std::string_view json, bool useFieldStyle, const Reader& reader) {
    reader.read(json, useFieldStyle);
}

}  // namespace Vexo
