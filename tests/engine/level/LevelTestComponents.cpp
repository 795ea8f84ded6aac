/*
 * Ties members of the probe types to the text names and limits that the level data tests look up
 * through the registry. A component is registered by a macro whose body fills a builder, while the
 * plain record ProbeUpgrade is described by an ordinary function over RecordFields. The names
 * given here reach the YAML and JSON texts, so renaming one breaks what the tests expect.
 */
#include "LevelTestComponents.h"

#include "engine/reflect/Registration.h"

namespace Orvane::Engine::Testing {

void DescribeRecord(RecordFields<ProbeUpgrade>& fields) {
  fields.Field("level", &ProbeUpgrade::level).Min(1);
  fields.Field("model", &ProbeUpgrade::model);
}

}  // namespace Orvane::Engine::Testing

using namespace Orvane::Engine::Testing;

ORVANE_REGISTER_COMPONENT(ProbeStorage, "ProbeStorage") { r.Field("gold", &ProbeStorage::gold).Range(0, 1000); }

ORVANE_REGISTER_COMPONENT(ProbeState, "ProbeState") { r.Field("delay", &ProbeState::delay).Min(0); }

ORVANE_REGISTER_COMPONENT(ProbeMiningState, "ProbeMiningState") {
  // The base's delay comes ahead of income, so AllFields gives two entries with delay at index 0.
  r.Base<ProbeState>().Field("income", &ProbeMiningState::income).Above(0);
}

ORVANE_REGISTER_COMPONENT(ProbeCell, "ProbeCell") {
  r.Header("Price").Field("price", &ProbeCell::price).Above(0);
  r.Field("capacity", &ProbeCell::capacity).Above(0);
  r.Field("speed", &ProbeCell::speed).Min(0);
  r.Field("open", &ProbeCell::open);
  r.Field("label", &ProbeCell::label);
  r.Field("size", &ProbeCell::size);
  r.Field("offset", &ProbeCell::offset);
  r.Field("index", &ProbeCell::index);
  r.Field("tint", &ProbeCell::tint);
  r.Field("mode", &ProbeCell::mode);
  r.Field("collectPoint", &ProbeCell::collectPoint);
  r.Field("storage", &ProbeCell::storage);
  r.Field("target", &ProbeCell::target);
  r.Field("storageTemplate", &ProbeCell::storageTemplate);
  r.Field("steps", &ProbeCell::steps).Min(0);
  r.Field("weights", &ProbeCell::weights);
  r.Field("curve", &ProbeCell::curve);
  r.Field("upgrades", &ProbeCell::upgrades);
  r.Field("states", &ProbeCell::states);
  // The flag makes the round-trip test pass over this field.
  r.Field("visits", &ProbeCell::visits).RuntimeOnly();
}
