/*
 * Reads scalar values of level data strictly and reports what does not fit, with its place in the
 * file. References are only noted while reading, each with the scope and place current at that
 * moment; ResolveReferences later looks up the targets and passes them to the stored binders.
 * BeginSlot comes before a setting's references, so that reading the setting again cancels the
 * earlier ones.
 */
#include "engine/level/ValueReader.h"
#include "engine/platform/StdCompat.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Orvane::Engine {

ValueReader::ValueReader(LevelErrors& errors, std::string file) : errors(errors), file(std::move(file)) {}

LevelError ValueReader::PlaceOf(const YAML::Node& at) const {
  LevelError place;
  place.file = file;
  const YAML::Mark mark = at.Mark();
  // yaml-cpp counts lines and columns from 0 and gives -1 for a node without a place, so both 0
  // and -1 become 1.
  place.line = std::max(mark.line, 0) + 1;
  place.column = std::max(mark.column, 0) + 1;
  place.objectPath = objectPath;
  place.setting = setting;
  return place;
}

void ValueReader::Error(const YAML::Node& at, std::string message) {
  LevelError error = PlaceOf(at);
  error.message = std::move(message);
  errors.Add(std::move(error));
}

void ValueReader::Warning(const YAML::Node& at, std::string message) {
  LevelError warning = PlaceOf(at);
  warning.message = std::move(message);
  errors.AddWarning(std::move(warning));
}

void ValueReader::Expected(const YAML::Node& at, std::string_view what) {
  Error(at, "expected " + std::string(what) + ", got " + TextOf(at));
}

// A text over 60 characters is cut to 57 plus "...", and an empty one shows as '' so that the
// message does not end in a blank.
std::string ValueReader::TextOf(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Scalar: {
      const std::string& text = node.Scalar();
      // Messages stay one short line whatever the file holds.
      if (text.size() > 60) return "'" + text.substr(0, 57) + "...'";
      return text.empty() ? "''" : text;
    }
    case YAML::NodeType::Sequence: return "a list";
    case YAML::NodeType::Map: return "a map";
    default: return "nothing";
  }
}

void ValueReader::BeginSlot(const void* value) {
  slot = value;
  if (auto it = pendingBySlot.find(value); it != pendingBySlot.end()) {
    // Entries are marked dead, not erased: the indices held for other slots must keep pointing at
    // the same entries.
    for (std::size_t index : it->second) pending[index].live = false;
    it->second.clear();
  }
}

void ValueReader::Remember(Pending entry) {
  // References read before any BeginSlot belong to no slot, so nothing can cancel them later.
  if (slot) pendingBySlot[slot].push_back(pending.size());
  pending.push_back(std::move(entry));
}

// "@/Level/Bank:Storage" becomes the path "Level/Bank" in the file's scope with component
// "Storage"; without the '/' after '@', the current scope is used. The '@' itself may be absent.
void ValueReader::ReferToObject(const YAML::Node& at, std::string_view text, ObjectBinder bind) {
  Pending entry;
  entry.place = PlaceOf(at);
  entry.written = std::string(text);
  // Copied now, because the reader's scope may have changed by the time references are resolved.
  entry.scope = scope;
  std::string_view path = text;
  if (!path.empty() && path.front() == '@') path.remove_prefix(1);
  if (!path.empty() && path.front() == '/') {
    entry.scope = fileScope;
    path.remove_prefix(1);
  }
  if (const auto colon = path.find(':'); colon != std::string_view::npos) {
    entry.component = std::string(path.substr(colon + 1));
    path = path.substr(0, colon);
  }
  entry.path = std::string(path);
  entry.bindObject = std::move(bind);
  Remember(std::move(entry));
}

void ValueReader::ReferToTemplate(const YAML::Node& at, std::string_view name, TemplateBinder bind) {
  Pending entry;
  entry.place = PlaceOf(at);
  entry.written = std::string(name);
  entry.path = std::string(name);
  entry.bindTemplate = std::move(bind);
  Remember(std::move(entry));
}

void ValueReader::ResolveReferences(bool templatesLater) {
  // A template lookup may read other files; this reader's list is taken out first so that
  // nothing it does can disturb the walk.
  std::vector<Pending> batch = std::move(pending);
  pending.clear();
  pendingBySlot.clear();
  slot = nullptr;
  for (Pending& entry : batch) {
    if (!entry.live) continue;
    std::string problem;
    // The place, name and binder are moved out of the entry, so the walk must go on to the next
    // one without touching it again.
    if (entry.bindTemplate && templatesLater) {
      laterTemplates.push_back({std::move(entry.place), std::move(entry.path), std::move(entry.bindTemplate)});
      continue;
    }
    if (entry.bindTemplate) {
      std::string lookupError;
      // A failed lookup that leaves its error empty has been reported already; `problem` then
      // stays empty too, and no second error is added below.
      GameObject* root = findTemplate ? findTemplate(entry.path, lookupError) : nullptr;
      if (!root) {
        if (!findTemplate) lookupError = "unknown template '" + entry.path + "'";
        problem = std::move(lookupError);
      } else {
        problem = entry.bindTemplate(entry.path, *root);
      }
    } else {
      const std::vector<GameObject*> found = FindByPath(entry.scope, entry.path);
      if (found.empty())
        problem = "'" + entry.written + "' resolves to nothing";
      else if (found.size() > 1)
        problem = "'" + entry.written + "' is ambiguous: " + std::to_string(found.size()) + " objects have the path '" +
                  entry.path + "'";
      else
        problem = entry.bindObject(*found.front(), entry.component);
    }
    if (!problem.empty()) {
      entry.place.message = std::move(problem);
      errors.Add(std::move(entry.place));
    }
  }
}

// The leading '+' is removed because from_chars does not accept one. The whole text must be used
// up, so "12kg" is not a number.
bool ParseNumberText(std::string_view text, double& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = Compat::FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

namespace {

// The whole number `node` holds, when it lies within [lowest, highest]; else the error names
// the range.
template <class T>
bool ReadIntegerWithin(const YAML::Node& node, T& out, ValueReader& reader) {
  // Parsing goes through a long long whatever T is, so a value too big for T is still recognised
  // as an integer and gets the error that names the range. `out` is written only on success.
  constexpr T LOWEST = std::numeric_limits<T>::lowest();
  constexpr T HIGHEST = std::numeric_limits<T>::max();
  if (!node.IsScalar()) {
    reader.Expected(node, "an integer");
    return false;
  }
  std::string_view text = node.Scalar();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long wide = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, wide);
  bool whole = ec == std::errc() && ptr == end && !text.empty();
  // Digits beyond even a long long count as too large, not as malformed text.
  bool tooLarge = ec == std::errc::result_out_of_range;
  if (!whole && !tooLarge) {
    // Also take whole numbers written as 1e3; anything else is not an integer.
    double number = 0;
    if (!ParseNumberText(node.Scalar(), number) || !std::isfinite(number) || std::floor(number) != number) {
      reader.Expected(node, "an integer");
      return false;
    }
    // Converting a double outside the range of long long is undefined, and 9.0e18 lies just below
    // its limit of about 9.22e18. "1e3" passes and gives 1000, "1e19" is too large, and "1.5" was
    // rejected above.
    if (std::abs(number) < 9.0e18) {
      wide = static_cast<long long>(number);
      whole = true;
    } else {
      tooLarge = true;
    }
  }
  if (tooLarge || wide < LOWEST || wide > HIGHEST) {
    reader.Expected(node, "an integer from " + std::to_string(LOWEST) + " to " + std::to_string(HIGHEST));
    return false;
  }
  out = static_cast<T>(wide);
  return true;
}

}  // namespace

bool ReadInteger(const YAML::Node& node, int& out, ValueReader& reader) { return ReadIntegerWithin(node, out, reader); }

bool ReadInteger(const YAML::Node& node, std::int64_t& out, ValueReader& reader) {
  return ReadIntegerWithin(node, out, reader);
}

bool ReadNumber(const YAML::Node& node, float& out, ValueReader& reader, bool allowInfinite) {
  if (!node.IsScalar()) {
    reader.Expected(node, "a number");
    return false;
  }
  const std::string& text = node.Scalar();
  // Infinity is accepted only in these spellings and only when the caller allows it; otherwise the
  // text falls through to the finite check below.
  if (allowInfinite) {
    if (text == ".inf" || text == "+.inf" || text == ".Inf" || text == "inf") {
      out = std::numeric_limits<float>::infinity();
      return true;
    }
    if (text == "-.inf" || text == "-.Inf" || text == "-inf") {
      out = -std::numeric_limits<float>::infinity();
      return true;
    }
  }
  double number = 0;
  if (!ParseNumberText(text, number) || !std::isfinite(number)) {
    reader.Expected(node, "a number");
    return false;
  }
  // Checked before the cast, which is undefined for values a float cannot hold: 1e39 is a valid
  // double but is refused here.
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    reader.Expected(node, "a number within the range of a 32-bit float");
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

// Only the listed spellings count, so "YES" or "1" is an error and `out` keeps its value.
bool ReadBoolean(const YAML::Node& node, bool& out, ValueReader& reader) {
  if (node.IsScalar()) {
    const std::string& text = node.Scalar();
    if (text == "true" || text == "True" || text == "TRUE" || text == "yes" || text == "on") {
      out = true;
      return true;
    }
    if (text == "false" || text == "False" || text == "FALSE" || text == "no" || text == "off") {
      out = false;
      return true;
    }
  }
  reader.Expected(node, "true or false");
  return false;
}

bool ReadText(const YAML::Node& node, std::string& out, ValueReader& reader) {
  // A key written with no value reads as an empty text, not as an error.
  if (node.IsNull()) {
    out.clear();
    return true;
  }
  if (!node.IsScalar()) {
    reader.Expected(node, "a text");
    return false;
  }
  out = node.Scalar();
  return true;
}

}  // namespace Orvane::Engine
