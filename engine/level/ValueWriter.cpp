/*
 * Spells object references and floats as level data text, for the value writers to emit.
 */
#include "engine/level/ValueWriter.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>

#include "engine/level/ObjectPath.h"

namespace Orvane::Engine {

std::string ValueWriter::ReferenceTo(const GameObject& target) const {
  if (scope) {
    const std::string relative = RelativePath(*scope, target);
    // An empty relative path means the target cannot be reached from the scope, so the path from
    // the root follows, marked by "@/".
    if (!relative.empty()) return "@" + relative;
    return "@/" + target.Path();
  }
  return "@" + target.Path();
}

std::string NumberText(float value) {
  if (std::isnan(value)) return ".nan";
  if (std::isinf(value)) return value > 0 ? ".inf" : "-.inf";
  return fmt::format("{}", value);
}

void WriteNumber(YAML::Emitter& out, float value) { out << NumberText(value); }

}  // namespace Orvane::Engine
