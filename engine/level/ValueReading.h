#pragma once
// How each kind of setting value (engine/reflect/ValueTraits.h) is read from level data, with an error
// naming what was expected, and the checks the loader makes on what it read: bounds, list
// lengths, text formats and images.
#include <yaml-cpp/yaml.h>

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/reflect/ValueTraits.h"
#include "engine/level/ValueReader.h"

namespace Orvane::Engine {

// The reading of kind V; a kind with no Read is not level data.
template <class V, class = void>
struct ValueReading {};

// A kind that level data can hold.
template <class V>
concept LevelValue = requires(const YAML::Node& node, V& value, ValueReader& reader) {
  { ValueReading<V>::Read(node, value, reader) } -> std::same_as<bool>;
};

// Bounds a setting declares: at least `min`, at most `max`, above `above`; a list, at least
// `minCount` entries.
struct SettingBounds {
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> above;
  std::size_t minCount = 0;
  bool Any() const { return min || max || above || minCount > 0; }
  bool AnyNumber() const { return min || max || above; }
};

// "an integer above 0", "a number from 0 to 1", ... for a value outside `bounds`; empty inside.
std::string BoundsProblem(double value, bool integer, const SettingBounds& bounds);

// A composite format setting: true when the game's format module can write `format` with
// `argumentCount` arguments; else the fault goes to `reader` at `node`.
bool CheckTextFormat(const std::string& format, std::size_t argumentCount, const YAML::Node& node, ValueReader& reader);
// An image setting: true when it is empty or names an image the level may hold.
bool CheckLevelImageSetting(const std::string& path, const YAML::Node& node, ValueReader& reader);

// "at least one entry", "at least 2 entries".
std::string CountProblem(std::size_t minCount);

// Checks numbers (and lists of numbers) against bounds, and the length of lists; other kinds
// have none.
template <class V>
bool CheckBounds(const V& value, const YAML::Node& node, const SettingBounds& bounds, ValueReader& reader) {
  if constexpr (requires {
                  typename V::value_type;
                  value.size();
                } &&
                !std::is_same_v<V, std::string>) {
    if (value.size() < bounds.minCount) {
      reader.Error(node, "expected " + CountProblem(bounds.minCount) + ", got " +
                             (value.empty() ? std::string("none") : std::to_string(value.size())));
      return false;
    }
  }
  if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t> || std::is_same_v<V, float>) {
    if (!bounds.AnyNumber()) return true;
    const std::string problem = BoundsProblem(static_cast<double>(value), !std::is_same_v<V, float>, bounds);
    if (problem.empty()) return true;
    reader.Expected(node, problem);
    return false;
  } else if constexpr (requires { typename V::value_type; } &&
                       (std::is_same_v<V, std::vector<int>> || std::is_same_v<V, std::vector<std::int64_t>> ||
                        std::is_same_v<V, std::vector<float>>)) {
    if (!bounds.AnyNumber() || !node.IsSequence()) return true;
    bool ok = true;
    std::size_t index = 0;
    for (auto it = node.begin(); it != node.end() && index < value.size(); ++it, ++index)
      ok = CheckBounds(value[index], *it, bounds, reader) && ok;
    return ok;
  } else {
    return true;
  }
}

template <>
struct ValueReading<int> {
  static bool Read(const YAML::Node& node, int& value, ValueReader& reader) { return ReadInteger(node, value, reader); }
};

template <>
struct ValueReading<std::int64_t> {
  static bool Read(const YAML::Node& node, std::int64_t& value, ValueReader& reader) {
    return ReadInteger(node, value, reader);
  }
};

template <>
struct ValueReading<float> {
  static bool Read(const YAML::Node& node, float& value, ValueReader& reader) {
    return ReadNumber(node, value, reader);
  }
};

template <>
struct ValueReading<bool> {
  static bool Read(const YAML::Node& node, bool& value, ValueReader& reader) {
    return ReadBoolean(node, value, reader);
  }
};

template <>
struct ValueReading<std::string> {
  static bool Read(const YAML::Node& node, std::string& value, ValueReader& reader) {
    return ReadText(node, value, reader);
  }
};

template <glm::length_t N, class S, glm::qualifier Q>
struct ValueReading<glm::vec<N, S, Q>> {
  using Vector = glm::vec<N, S, Q>;
  static bool Read(const YAML::Node& node, Vector& value, ValueReader& reader) {
    if (!node.IsSequence() || node.size() != static_cast<std::size_t>(N)) {
      reader.Expected(node, ValueTraits<Vector>::Describe());
      return false;
    }
    bool ok = true;
    glm::length_t i = 0;
    for (auto it = node.begin(); it != node.end(); ++it, ++i) {
      if constexpr (ValueTraits<Vector>::INTEGER)
        ok = ReadInteger(*it, value[i], reader) && ok;
      else
        ok = ReadNumber(*it, value[i], reader) && ok;
    }
    return ok;
  }
};

template <>
struct ValueReading<Color> {
  static bool Read(const YAML::Node& node, Color& value, ValueReader& reader);
};

template <NamedEnum E>
struct ValueReading<E> {
  static bool Read(const YAML::Node& node, E& value, ValueReader& reader) {
    if (node.IsScalar())
      if (auto found = EnumFromName<E>(node.Scalar())) {
        value = *found;
        return true;
      }
    reader.Expected(node, ValueTraits<E>::Describe());
    return false;
  }
};

// Finds the component a reference names on `target` ("Class", or the first that `fits` when
// no class is named); returns what was wrong, or nothing.
std::string FindReferencedComponent(GameObject& target, std::string_view componentName, std::string_view wanted,
                                    bool (*fits)(Component&), Component*& found);

// A reference to a component may leave out the class: "@UI" finds the first component of the
// wanted class on UI.
template <class T>
struct ValueReading<Handle<T>> {
  static bool Read(const YAML::Node& node, Handle<T>& value, ValueReader& reader) {
    value.Reset();
    if (node.IsNull()) return true;
    if (!node.IsScalar() || node.Scalar().empty() || node.Scalar().front() != '@') {
      reader.Expected(node, "a reference like \"@Path/To/Object\"");
      return false;
    }
    reader.ReferToObject(node, node.Scalar(), [&value](GameObject& target, std::string_view component) -> std::string {
      const std::string wanted(TypeRegistry::NameOf(typeid(T)));
      if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
        if (!component.empty())
          return "expected a reference to " + wanted + ", got a component '" + std::string(component) + "'";
        if constexpr (std::is_same_v<T, GameObject>)
          value = Handle<T>(&target);
        else
          value = Handle<T>(&target.GetTransform());
        return {};
      } else {
        Component* found = nullptr;
        std::string problem = FindReferencedComponent(
            target, component, wanted,
            [](Component& c) {
              if constexpr (std::is_same_v<T, Component>)
                return true;
              else
                return dynamic_cast<T*>(&c) != nullptr;
            },
            found);
        if (problem.empty()) value = Handle<T>(dynamic_cast<T*>(found));
        return problem;
      }
    });
    return true;
  }
};

template <class T>
struct ValueReading<TemplateRef<T>> {
  static bool Read(const YAML::Node& node, TemplateRef<T>& value, ValueReader& reader) {
    value.Reset();
    if (node.IsNull()) return true;
    if (!node.IsScalar() || node.Scalar().empty() || node.Scalar().front() == '@') {
      reader.Expected(node, "a template name");
      return false;
    }
    value = TemplateRef<T>::Named(node.Scalar());
    reader.ReferToTemplate(node, node.Scalar(),
                           [bound = value](const std::string& name, GameObject& root) -> std::string {
                             if constexpr (!std::is_same_v<T, GameObject>) {
                               if (!root.GetComponent<T>())
                                 return "expected a template whose root has a " +
                                        std::string(TypeRegistry::NameOf(typeid(T))) + ", '" + name + "' has none";
                             }
                             bound.Bind(root);
                             return {};
                           });
    return true;
  }
};

template <LevelValue V>
struct ValueReading<std::vector<V>> {
  static bool Read(const YAML::Node& node, std::vector<V>& values, ValueReader& reader) {
    values.clear();
    if (node.IsNull()) return true;
    if (!node.IsSequence()) {
      reader.Expected(node, "a list");
      return false;
    }
    // Sized first: references bind to the elements' final places.
    values.resize(node.size());
    bool ok = true;
    std::size_t index = 0;
    for (auto it = node.begin(); it != node.end() && index < values.size(); ++it, ++index)
      ok = ValueReading<V>::Read(*it, values[index], reader) && ok;
    return ok;
  }
};

template <LevelValue V>
struct ValueReading<std::map<std::string, V>> {
  static bool Read(const YAML::Node& node, std::map<std::string, V>& values, ValueReader& reader) {
    values.clear();
    if (node.IsNull()) return true;
    if (!node.IsMap()) {
      reader.Expected(node, "a map");
      return false;
    }
    bool ok = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (!it->first.IsScalar()) {
        reader.Expected(it->first, "a text key");
        ok = false;
        continue;
      }
      const std::string& key = it->first.Scalar();
      if (values.contains(key)) {
        reader.Error(it->first, "'" + key + "' is given twice");
        ok = false;
        continue;
      }
      ok = ValueReading<V>::Read(it->second, values[key], reader) && ok;
    }
    return ok;
  }
};

template <>
struct ValueReading<AnimationCurve> {
  static bool Read(const YAML::Node& node, AnimationCurve& value, ValueReader& reader);
};

}  // namespace Orvane::Engine
