/*
 * Turns YAML nodes into colours, curve keys and curves, and finds the component a reference means,
 * wording a message where the data does not fit. The readers report to the ValueReader they are
 * given and return false, so a caller can go on and gather further errors. BoundsProblem and
 * FindReferencedComponent report nothing themselves: they return the message, or an empty text
 * when all is well, and their callers pass it on. Reading a curve goes through ReadKey for each
 * entry, and ReadKey reads each part as a number.
 */
#include "engine/level/ValueReading.h"

#include <fmt/format.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/ImageFile.h"
#include "engine/text/Format.h"

namespace Orvane::Engine {

bool CheckTextFormat(const std::string& format, std::size_t argumentCount, const YAML::Node& node,
                     ValueReader& reader) {
  const std::optional<std::string> problem = Text::CheckComposite(format, argumentCount);
  if (!problem) return true;
  reader.Error(node, "expected a text format of " + std::to_string(argumentCount) +
                         " value(s) that the game can write: " + *problem);
  return false;
}

bool CheckLevelImageSetting(const std::string& path, const YAML::Node& node, ValueReader& reader) {
  // An empty path means no image, so it passes before the level folder is looked at.
  if (path.empty()) return true;
  const Render::ImageCheck check = Render::CheckLevelImage(reader.LevelFolder(), path);
  if (!check.problem) return true;
  reader.Error(node, *check.problem);
  return false;
}

namespace {

std::string BoundText(double bound, bool integer) {
  if (integer) return fmt::format("{}", static_cast<long long>(bound));
  return fmt::format("{}", bound);
}

// The class name of the component or of one of its registered base classes.
bool IsOfClass(const Component& component, std::string_view className) {
  const ComponentType* type = TypeRegistry::Instance().Find(typeid(component));
  // A type the registry does not know has no bases to follow, so its own name is compared alone.
  if (!type) return component.TypeName() == className;
  // Climbs from the class itself to its bases and ends at a base that is not registered. The guard
  // gives up after 64 steps, so bases that form a loop cannot hang the load.
  for (int guard = 0; type && guard < 64; ++guard) {
    if (type->name == className) return true;
    type = type->base ? TypeRegistry::Instance().Find(*type->base) : nullptr;
  }
  return false;
}

// Fills `key` from the list or the map form. Parts that are not given keep what the caller's key
// held, so [0, 1] sets time and value and leaves both tangents alone. A list of 3 is refused like
// any other shape.
bool ReadKey(const YAML::Node& node, Keyframe& key, ValueReader& reader) {
  static constexpr const char* EXPECTED =
      "a key [time, value], [time, value, inTangent, outTangent] or {time, value, inTangent, outTangent}";
  if (node.IsSequence() && (node.size() == 2 || node.size() == 4)) {
    float* parts[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    bool ok = true;
    std::size_t index = 0;
    // The read stands before `&& ok`, so an earlier failure does not skip the later parts and each
    // bad one is reported. Indexes 2 and 3 are the tangents, which pass true here just as in the
    // map form.
    for (auto it = node.begin(); it != node.end() && index < 4; ++it, ++index)
      ok = ReadNumber(*it, *parts[index], reader, index >= 2) && ok;
    return ok;
  }
  if (node.IsMap()) {
    bool ok = true;
    bool hasTime = false, hasValue = false;
    for (auto it = node.begin(); it != node.end(); ++it) {
      // A name that is not a scalar becomes an empty text and ends in the unknown part error
      // below.
      const std::string name = it->first.IsScalar() ? it->first.Scalar() : std::string();
      if (name == "time") {
        hasTime = true;
        ok = ReadNumber(it->second, key.time, reader) && ok;
      } else if (name == "value") {
        hasValue = true;
        ok = ReadNumber(it->second, key.value, reader) && ok;
      } else if (name == "inTangent") {
        ok = ReadNumber(it->second, key.inTangent, reader, true) && ok;
      } else if (name == "outTangent") {
        ok = ReadNumber(it->second, key.outTangent, reader, true) && ok;
      } else {
        reader.Error(it->first, "unknown part '" + name + "' of a key; expected time, value, inTangent or outTangent");
        ok = false;
      }
    }
    // Missing parts are reported only when the given ones read well; otherwise an error has
    // already been made for this key.
    if (ok && (!hasTime || !hasValue)) {
      reader.Expected(node, EXPECTED);
      return false;
    }
    return ok;
  }
  reader.Expected(node, EXPECTED);
  return false;
}

}  // namespace

std::string BoundsProblem(double value, bool integer, const SettingBounds& bounds) {
  // `min` and `max` are themselves allowed values, `above` is not: 0 is inside min 0 but outside
  // above 0.
  const bool outside = (bounds.min && value < *bounds.min) || (bounds.max && value > *bounds.max) ||
                       (bounds.above && value <= *bounds.above);
  if (!outside) return {};
  const std::string noun = integer ? "an integer" : "a number";
  // In the wording `above` takes precedence over `min`. The integer 0 with above 0 and max 10
  // gives "an integer above 0 and at most 10".
  if (bounds.above && bounds.max)
    return noun + " above " + BoundText(*bounds.above, integer) + " and at most " + BoundText(*bounds.max, integer);
  if (bounds.above) return noun + " above " + BoundText(*bounds.above, integer);
  if (bounds.min && bounds.max)
    return noun + " from " + BoundText(*bounds.min, integer) + " to " + BoundText(*bounds.max, integer);
  if (bounds.min) return noun + " of at least " + BoundText(*bounds.min, integer);
  // Some bound was broken and neither `above` nor `min` is set, so `max` holds a value here.
  return noun + " of at most " + BoundText(*bounds.max, integer);
}

std::string CountProblem(std::size_t minCount) {
  return minCount == 1 ? "at least one entry" : "at least " + std::to_string(minCount) + " entries";
}

std::string FindReferencedComponent(GameObject& target, std::string_view componentName, std::string_view wanted,
                                    bool (*fits)(Component&), Component*& found) {
  found = nullptr;
  if (!componentName.empty()) {
    // Remembers that the class was present though it did not fit, which separates "wrong kind of
    // component" from "no such component" in the message.
    bool named = false;
    for (const auto& component : target.Components()) {
      if (!component->IsAlive() || !IsOfClass(*component, componentName)) continue;
      named = true;
      // A component of the named class that does not fit does not end the search; a later one may.
      if (fits(*component)) {
        found = component.get();
        return {};
      }
    }
    if (named)
      return "expected a reference to " + std::string(wanted) + ", got " + std::string(componentName) + " on '" +
             target.Path() + "'";
    return "'" + target.Path() + "' has no component '" + std::string(componentName) + "'";
  }
  // Without a class name the order of the object's components decides: the first living one that
  // fits is taken.
  for (const auto& component : target.Components())
    if (component->IsAlive() && fits(*component)) {
      found = component.get();
      return {};
    }
  return "expected a reference to " + std::string(wanted) + ", '" + target.Path() + "' has none";
}

bool ValueReading<Color>::Read(const YAML::Node& node, Color& value, ValueReader& reader) {
  static constexpr const char* EXPECTED = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
  if (node.IsScalar()) {
    // A text that is not a colour falls through to the error at the end.
    if (auto parsed = Color::TryParse(node.Scalar())) {
      value = *parsed;
      return true;
    }
  } else if (node.IsSequence() && (node.size() == 3 || node.size() == 4)) {
    // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
    float channels[4] = {0, 0, 0, 1};
    bool ok = true;
    std::size_t index = 0;
    for (auto it = node.begin(); it != node.end() && index < 4; ++it, ++index)
      ok = ReadNumber(*it, channels[index], reader) && ok;
    // Assigned only when every channel was read, so a failure leaves the caller's colour as it
    // was.
    if (ok) value = Color(channels[0], channels[1], channels[2], channels[3]);
    return ok;
  }
  reader.Expected(node, EXPECTED);
  return false;
}

bool ValueReading<AnimationCurve>::Read(const YAML::Node& node, AnimationCurve& value, ValueReader& reader) {
  // Cleared first, so a null node gives an empty curve and a wrong shape leaves no old keys
  // behind.
  value = AnimationCurve();
  if (node.IsNull()) return true;
  if (!node.IsSequence()) {
    reader.Expected(node, "a curve: a list of keys [time, value, inTangent, outTangent]");
    return false;
  }
  std::vector<Keyframe> keys;
  keys.reserve(node.size());
  bool ok = true;
  for (auto it = node.begin(); it != node.end(); ++it) {
    Keyframe key;
    if (ReadKey(*it, key, reader))
      keys.push_back(key);
    else
      ok = false;
  }
  // Keys that were read are kept even when others failed; the false result tells the caller that
  // the curve is incomplete.
  value = AnimationCurve(std::move(keys));
  return ok;
}

}  // namespace Orvane::Engine
