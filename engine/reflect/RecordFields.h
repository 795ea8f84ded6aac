#pragma once
// Plain records as setting values: a struct whose fields level data give as a map, e.g. one
// entry of a list of upgrade levels, `{level: 2, model: "@Models/Level2"}`. A record becomes a
// level data kind by declaring, beside its definition, a description found by argument lookup:
//
//   struct StoreHouseCellUpgradeInfo { int level = 1; Handle<GameObject> model; };
//   void DescribeRecord(Orvane::Engine::RecordFields<StoreHouseCellUpgradeInfo>& r);
//
// and defining it in the record's source file, which includes this header (a header that only
// declares DescribeRecord needs no more than engine/reflect/Reflection.h):
//
//   void DescribeRecord(RecordFields<StoreHouseCellUpgradeInfo>& r) {
//     r.Field("level", &StoreHouseCellUpgradeInfo::level).Min(1);
//     r.Field("model", &StoreHouseCellUpgradeInfo::model);
//   }
//
// A field marked Required() must be given by every entry: one left out is an error at the
// entry, where otherwise it would silently keep the struct's default. An integer field marked
// CountsUp() numbers the entries of a list (a table of levels): an entry the inspector adds as
// a copy of the last takes the last one's number plus one.
//
// The inspector shows a record field by field, each under its own bounds.
#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/persist/ValueJson.h"
#include "engine/editor/InspectValue.h"
#include "engine/editor/ListEdit.h"
#include "engine/reflect/ValueTraits.h"
#include "engine/level/NearestName.h"
#include "engine/level/ValueReading.h"
#include "engine/level/ValueWriting.h"

namespace Orvane::Engine {

template <class R>
class RecordFields {
 public:
  struct Entry {
    std::string name;
    std::string typeName;
    SettingBounds bounds;
    bool required = false;
    bool countsUp = false;
    std::function<bool(R&, const YAML::Node&, const SettingBounds&, ValueReader&)> read;
    std::function<void(YAML::Emitter&, const R&, const ValueWriter&)> write;
    std::function<void(JsonWriter&, const R&, const ValueWriter&)> writeJson;
    std::function<void(R&, const RemapTable&)> remap;
    std::function<void(R&)> countUp;  // integers: one more, stopping at the top of the range
    std::function<bool(R&, const FieldInfo&)> inspect;
  };

  template <class V>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved; the check misses moves in templates.
  requires LevelValue<V> RecordFields& Field(std::string name, V R::*member) {
    Entry entry;
    entry.name = std::move(name);
    entry.typeName = ValueTraits<V>::Describe();
    entry.read = [member](R& record, const YAML::Node& node, const SettingBounds& bounds, ValueReader& reader) {
      V& value = record.*member;
      if (!ValueReading<V>::Read(node, value, reader)) return false;
      return CheckBounds(value, node, bounds, reader);
    };
    entry.write = [member](YAML::Emitter& out, const R& record, const ValueWriter& writer) {
      ValueWriting<V>::Write(out, record.*member, writer);
    };
    entry.writeJson = [member](JsonWriter& out, const R& record, const ValueWriter& writer) {
      ValueJson<V>::WriteJson(out, record.*member, writer);
    };
    entry.remap = [member](R& record, const RemapTable& table) { ValueTraits<V>::Remap(record.*member, table); };
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>)
      entry.countUp = [member](R& record) {
        if (record.*member < std::numeric_limits<V>::max()) ++(record.*member);
      };
#if ORVANE_EDITOR
    entry.inspect = [member](R& record, const FieldInfo& field) {
      return InspectValue(field.name.c_str(), record.*member, field);
    };
#endif
    entries.push_back(std::move(entry));
    return *this;
  }
  RecordFields& Min(double value) {
    Last().bounds.min = value;
    return *this;
  }
  RecordFields& Range(double low, double high) {
    Last().bounds.min = low;
    Last().bounds.max = high;
    return *this;
  }
  RecordFields& Above(double value) {
    Last().bounds.above = value;
    return *this;
  }
  RecordFields& Required() {
    Last().required = true;
    return *this;
  }
  RecordFields& CountsUp() {
    if (!Last().countUp) throw std::logic_error("only an integer field of a record counts up: '" + Last().name + "'");
    Last().countsUp = true;
    return *this;
  }

  const std::vector<Entry>& Entries() const { return entries; }
  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries)
      if (entry.name == name) return &entry;
    return nullptr;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
  }

  // The record's description, made once.
  static const RecordFields& Of();

 private:
  Entry& Last() {
    if (entries.empty()) throw std::logic_error("a setting option comes before any field of a record");
    return entries.back();
  }
  std::vector<Entry> entries;
};

template <class R>
concept LevelRecord = std::is_class_v<R> && requires(RecordFields<R>& fields) {
  DescribeRecord(fields);
};

template <class R>
const RecordFields<R>& RecordFields<R>::Of() {
  static const RecordFields described = [] {
    RecordFields fields;
    DescribeRecord(fields);
    return fields;
  }();
  return described;
}

template <LevelRecord R>
struct ValueTraits<R> {
  static std::string Describe() { return DemangledName(typeid(R).name()); }
  static void Remap(R& value, const RemapTable& table) {
    for (const auto& entry : RecordFields<R>::Of().Entries()) entry.remap(value, table);
  }
};

template <LevelRecord R>
struct ValueReading<R> {
  static bool Read(const YAML::Node& node, R& value, ValueReader& reader) {
    const RecordFields<R>& fields = RecordFields<R>::Of();
    const bool anyRequired =
        std::any_of(fields.Entries().begin(), fields.Entries().end(), [](const auto& entry) { return entry.required; });
    if (node.IsNull() && !anyRequired) return true;
    if (!node.IsMap()) {
      reader.Expected(node, "a map of " + ValueTraits<R>::Describe() + " settings");
      return false;
    }
    std::vector<const typename RecordFields<R>::Entry*> seen;
    bool ok = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string key = it->first.IsScalar() ? it->first.Scalar() : std::string();
      const auto* entry = fields.Find(key);
      if (!entry) {
        reader.Error(it->first, "unknown setting '" + key + "' of " + ValueTraits<R>::Describe() +
                                    DidYouMean(key, fields.Names()));
        ok = false;
        continue;
      }
      if (std::find(seen.begin(), seen.end(), entry) != seen.end()) {
        reader.Error(it->first, "'" + key + "' is given twice");
        ok = false;
        continue;
      }
      seen.push_back(entry);
      ok = entry->read(value, it->second, entry->bounds, reader) && ok;
    }
    for (const auto& entry : fields.Entries()) {
      if (!entry.required || std::find(seen.begin(), seen.end(), &entry) != seen.end()) continue;
      reader.Error(node, "expected every entry to give '" + entry.name + "', this one leaves it out");
      ok = false;
    }
    return ok;
  }
};

template <LevelRecord R>
struct ValueWriting<R> {
  static void Write(YAML::Emitter& out, const R& value, const ValueWriter& writer) {
    out << YAML::Flow << YAML::BeginMap;
    for (const auto& entry : RecordFields<R>::Of().Entries()) {
      out << YAML::Key << entry.name << YAML::Value;
      entry.write(out, value, writer);
    }
    out << YAML::EndMap;
  }
};

template <LevelRecord R>
struct ValueJson<R> {
  static void WriteJson(JsonWriter& out, const R& value, const ValueWriter& writer) {
    out.BeginObject();
    for (const auto& entry : RecordFields<R>::Of().Entries()) {
      out.Key(entry.name);
      entry.writeJson(out, value, writer);
    }
    out.EndObject();
  }
};

// An entry added to a list of records as a copy of the last counts up its numbering fields.
template <class R>
requires LevelRecord<R>
struct ListEntries<R, void> {
  static void Added(R& entry) {
    for (const auto& field : RecordFields<R>::Of().Entries())
      if (field.countsUp) field.countUp(entry);
  }
};

#if ORVANE_EDITOR
// A record folds out into one row a field, each edited under its own bounds.
template <class R>
requires LevelRecord<R>
bool InspectValue(const char* label, R& record, const FieldInfo& field) {
  if (!BeginRecordRows(label, field)) return false;
  bool changed = false;
  for (const auto& entry : RecordFields<R>::Of().Entries()) {
    if (!entry.inspect) continue;
    FieldInfo part;
    part.name = entry.name;
    part.typeName = entry.typeName;
    part.min = entry.bounds.min;
    part.max = entry.bounds.max;
    part.above = entry.bounds.above;
    part.minCount = entry.bounds.minCount;
    changed = entry.inspect(record, part) || changed;
  }
  EndRecordRows();
  return changed;
}
#endif

}  // namespace Orvane::Engine
