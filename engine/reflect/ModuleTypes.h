#pragma once
// The registration of a layer's classes, explicit and in one place per layer. Each layer keeps
// one list (engine/EngineTypes.cpp, utils/UtilsTypes.cpp, game/GameTypes.cpp, ui/UiTypes.cpp,
// app/AppTypes.cpp) that names every class its sources register with ORVANE_REGISTER_COMPONENT
// and calls their registrations; the program calls the lists once at start, in the order of the
// layers, before any level is read (app/ProgramTypes.h).
//
// A list declares what it calls, as an X-macro over its classes:
//
//   #define ORVANE_UTILS_COMPONENTS(X) X(Orvane::Utils::DelayToShowObject) X(Orvane::Utils::PileOfGoldSlider)
//   ORVANE_DECLARE_COMPONENT_TYPES(ORVANE_UTILS_COMPONENTS)
//   void RegisterUtilsTypes() { ORVANE_REGISTER_COMPONENT_TYPES(ORVANE_UTILS_COMPONENTS) }
//
// A list that names a class with no registration fails to link; a registration no list names
// is found by the test that compares the sources' registrations with the registry.
#include "engine/reflect/Reflection.h"

#define ORVANE_DETAIL_DECLARE_COMPONENT_TYPE(Class) \
  template <>                                       \
  void RegisterComponentType<Class>();
#define ORVANE_DETAIL_CALL_COMPONENT_TYPE(Class) ::Orvane::Engine::RegisterComponentType<Class>();

#define ORVANE_DECLARE_COMPONENT_TYPES(List) \
  namespace Orvane::Engine {                 \
  List(ORVANE_DETAIL_DECLARE_COMPONENT_TYPE) \
  }
#define ORVANE_REGISTER_COMPONENT_TYPES(List) List(ORVANE_DETAIL_CALL_COMPONENT_TYPE)
