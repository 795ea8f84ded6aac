/*
 * Ties an object's life to its slot and shared record, and turns that record into the error text
 * once the object is gone.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Orvane::Engine {

Object::Object() : record(std::make_shared<ObjectRecord>()), slot(ObjectSlotTable::Acquire()) { record->object = this; }

Object::~Object() {
  record->object = nullptr;
  ObjectSlotTable::Release(slot);
}

void Object::MarkGone() {
  if (!alive) return;
  // Describe is virtual, so it must run while the derived object is whole; the base destructor
  // could no longer call it. Without this step the error says "unnamed".
  record->description = Describe();
  record->object = nullptr;
  alive = false;
  ObjectSlotTable::Expire(slot);
}

void ThrowMissing(const ObjectRecord* record, std::string_view expectedType) {
  std::string what = "missing object: ";
  if (!record)
    what += "a reference to " + std::string(expectedType) + " was never set";
  else
    what += "the " + std::string(expectedType) + " (" +
            (record->description.empty() ? std::string("unnamed") : record->description) + ") has been destroyed";
  throw MissingObjectError(what);
}

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : mangled;
  std::free(readable);
  // Game readers know classes by their own names, not their namespaces.
  auto pos = name.rfind("::");
  // Template names stay whole, since the last "::" may lie inside an argument: "Box<A::B>" would
  // become "B>".
  if (pos != std::string::npos && name.find('<') == std::string::npos) name = name.substr(pos + 2);
  return name;
}

}  // namespace Orvane::Engine
