#pragma once
// All a component's header needs in order to be registered: this, and nothing of level data,
// the editor or dumps. The registration itself stands in the class's source file
// (engine/reflect/Registration.h).
//
// A class whose registered settings are private declares ORVANE_REFLECTED in its body so that
// its registration can reach them. Level settings live in one public record, e.g.
//
//   class Camera : public Behaviour {
//    public:
//     struct Settings { float size = 5; Handle<Transform> target; };
//     Settings settings;   // level data; a copy of a template copies exactly this
//    private:
//     float shake = 0;     // runtime state, never copied
//   };
namespace Orvane::Engine {

template <class T>
struct Reflect;

// Declared for headers that share a piece of registration between classes as a template; its
// body is instantiated by the registering source, which includes engine/reflect/Registration.h.
template <class T>
class ComponentRegistration;

// Declared for headers of plain records: `void DescribeRecord(RecordFields<R>& r);` stands
// beside the record, its body in the record's source, which includes engine/reflect/RecordFields.h.
template <class R>
class RecordFields;

// Registers the class T with the type registry. Defined by ORVANE_REGISTER_COMPONENT in T's
// source and called only from the list of T's layer (engine/reflect/ModuleTypes.h), so nothing of the
// class registers before the program asks for it.
template <class T>
void RegisterComponentType();

}  // namespace Orvane::Engine

#define ORVANE_REFLECTED \
  template <class>       \
  friend struct ::Orvane::Engine::Reflect
