/*
 * Declares the data that the reflection tests work on: two components, two behaviours of which one
 * derives from the other, an enum and a nested record. ProbeCell refers to the other types through
 * handles, a template reference and lists, and its initial values double as the defaults that the
 * registry reports as text.
 */
#pragma once
// Small component classes with one setting of every value kind, for the level data tests.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/RecordFields.h"
#include "engine/core/TemplateRef.h"
#include "engine/animation/AnimationCurve.h"

namespace Orvane::Engine::Testing {

enum class ProbeMode { Idle, Digging, Mining };

struct ProbeUpgrade {
  int level = 1;
  Handle<GameObject> model;
};
void DescribeRecord(RecordFields<ProbeUpgrade>& fields);

class ProbeStorage : public Component {
 public:
  int gold = 0;
};

class ProbeState : public Behaviour {
 public:
  float delay = 1.0f;
};

class ProbeMiningState : public ProbeState {
 public:
  int income = 1;
};

class ProbeCell : public Component {
 public:
  // The registry test expects this initial value as the default text "100", so the two must change
  // together.
  int price = 100;
  int capacity = 10;
  float speed = 1.0f;
  bool open = false;
  std::string label;
  glm::vec2 size{1.0f, 1.0f};
  glm::vec3 offset{0.0f};
  glm::ivec2 index{0, 0};
  Color tint;
  ProbeMode mode = ProbeMode::Idle;
  Handle<Transform> collectPoint;
  Handle<ProbeStorage> storage;
  Handle<GameObject> target;
  TemplateRef<ProbeStorage> storageTemplate;
  std::vector<int> steps;
  std::map<std::string, float> weights;
  AnimationCurve curve;
  std::vector<ProbeUpgrade> upgrades;
  std::vector<Handle<ProbeState>> states;
  int visits = 0;  // runtime only
};

}  // namespace Orvane::Engine::Testing

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::Testing::ProbeMode> {
  using E = Orvane::Engine::Testing::ProbeMode;
  // These spellings are what the enum is written as, and their order is the one in the type name
  // "one of Idle, Digging, Mining".
  static constexpr std::pair<E, std::string_view> VALUES[] = {
      {E::Idle, "Idle"}, {E::Digging, "Digging"}, {E::Mining, "Mining"}};
};
