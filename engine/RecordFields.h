/*
 * Keeps one list of fields for each record type and drives reading, writing, JSON output and
 * remapping from it. Field wraps a member pointer in four functions, DescribeRecord fills the list
 * on the first call of Of, and the specialisations at the end go through that list. Writing and
 * remapping follow the order in which the fields were declared, while reading follows the order of
 * the keys in the level data.
 */
#pragma once
// Plain records as setting values: a struct whose fields level data give as a map, e.g. one
// entry of a list of upgrade levels, `{level: 2, model: "@Models/Level2"}`. A record becomes a
// level data kind by declaring, beside its definition, a description found by argument lookup:
//
//   struct StoreHouseCellUpgradeInfo { int level = 1; Handle<GameObject> model; };
//   void DescribeRecord(Orvane::Engine::RecordFields<StoreHouseCellUpgradeInfo>& r);
//
// and defining it in the record's source file, which includes this header (a header that only
// declares DescribeRecord needs no more than engine/Reflection.h):
//
//   void DescribeRecord(RecordFields<StoreHouseCellUpgradeInfo>& r) {
//     r.Field("level", &StoreHouseCellUpgradeInfo::level).Min(1);
//     r.Field("model", &StoreHouseCellUpgradeInfo::model);
//   }
//
// A field marked Required() must be given by every entry: one left out is an error at the
// entry, where otherwise it would silently keep the struct's default.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueJson.h"
#include "engine/ValueTraits.h"
#include "engine/level/NearestName.h"
#include "engine/level/ValueReading.h"
#include "engine/level/ValueWriting.h"

namespace Orvane::Engine {

template <class R>
class RecordFields {
 public:
  // One field with its member's type hidden: the functions take the whole record, so fields of
  // different types fit in one vector. The bounds are passed to `read` at each call, not captured,
  // because Min, Range and Above set them after Field has built the functions.
  struct Entry {
    std::string name;
    std::string typeName;
    SettingBounds bounds;
    bool required = false;
    std::function<bool(R&, const YAML::Node&, const SettingBounds&, ValueReader&)> read;
    std::function<void(YAML::Emitter&, const R&, const ValueWriter&)> write;
    std::function<void(JsonWriter&, const R&, const ValueWriter&)> writeJson;
    std::function<void(R&, const RemapTable&)> remap;
  };

  template <class V>
    requires LevelValue<V>
  RecordFields& Field(std::string name, V R::*member) {
    Entry entry;
    entry.name = std::move(name);
    entry.typeName = ValueTraits<V>::Describe();
    entry.read = [member](R& record, const YAML::Node& node, const SettingBounds& bounds, ValueReader& reader) {
      V& value = record.*member;
      if (!ValueReading<V>::Read(node, value, reader)) return false;
      // The check comes after the value has been read into the record, so a value out of bounds is
      // reported by the false result, not undone.
      return CheckBounds(value, node, bounds, reader);
    };
    entry.write = [member](YAML::Emitter& out, const R& record, const ValueWriter& writer) {
      ValueWriting<V>::Write(out, record.*member, writer);
    };
    entry.writeJson = [member](JsonWriter& out, const R& record, const ValueWriter& writer) {
      ValueJson<V>::WriteJson(out, record.*member, writer);
    };
    entry.remap = [member](R& record, const RemapTable& table) { ValueTraits<V>::Remap(record.*member, table); };
    entries.push_back(std::move(entry));
    return *this;
  }
  // The options act on the field added last. Min and Range set the same lower bound, so the later
  // of the two wins; Above has a bound of its own.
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

  const std::vector<Entry>& Entries() const { return entries; }
  // The pointer leads into `entries` and would dangle after another Field. Descriptions from Of
  // are const, so there the address stays valid and can identify the field, as reading relies on.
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

// Argument lookup finds DescribeRecord through R's namespace. The declaration must be visible
// wherever R is first tested, since the answer of a concept for one type must not change within a
// program.
template <class R>
concept LevelRecord = std::is_class_v<R> && requires(RecordFields<R>& fields) { DescribeRecord(fields); };

template <class R>
const RecordFields<R>& RecordFields<R>::Of() {
  // DescribeRecord must not call Of for the same record: entering a static's initialisation again
  // while it runs is undefined.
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
    // An empty entry counts as a map without settings and leaves the record as it came. If a field
    // is required, it goes on to the next check and is reported as not being a map.
    if (node.IsNull() && !anyRequired) return true;
    if (!node.IsMap()) {
      reader.Expected(node, "a map of " + ValueTraits<R>::Describe() + " settings");
      return false;
    }
    std::vector<const typename RecordFields<R>::Entry*> seen;
    // Collects failures without stopping, so one pass reports the problems of the whole entry.
    bool ok = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string key = it->first.IsScalar() ? it->first.Scalar() : std::string();
      const auto* entry = fields.Find(key);
      if (!entry) {
        reader.Error(it->first,
                     "unknown setting '" + key + "' of " + ValueTraits<R>::Describe() + DidYouMean(key, fields.Names()));
        ok = false;
        continue;
      }
      // The second value is not read, so the first one stands.
      if (std::find(seen.begin(), seen.end(), entry) != seen.end()) {
        reader.Error(it->first, "'" + key + "' is given twice");
        ok = false;
        continue;
      }
      // Noted before the value is read, so a required field with a bad value is not also reported
      // as left out.
      seen.push_back(entry);
      // The read stands left of && so that it runs even after an earlier failure; the other way
      // round, later values would be neither read nor checked.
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
    // Flow style puts the record in braces, as in {level: 2}. Fields that still hold their
    // defaults are written too.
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
      // JsonWriter throws for a value without a key inside an object, so each key comes first and
      // `writeJson` must then write exactly one value.
      out.Key(entry.name);
      entry.writeJson(out, value, writer);
    }
    out.EndObject();
  }
};

}  // namespace Orvane::Engine
