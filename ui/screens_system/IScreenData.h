#pragma once
// The marker of every data record a screen can be handed. Records are small immutable values;
// a screen tells them apart by their class.
#include <string>
#include <typeindex>

namespace Orvane::UI::ScreensSystem {

class IScreenData {
 public:
  virtual ~IScreenData() = default;

 protected:
  IScreenData() = default;
  IScreenData(const IScreenData&) = default;
  IScreenData& operator=(const IScreenData&) = default;
};

// A class's name without its namespace ("UnitScreenData"), as the screen system's messages
// name screens and records.
std::string BareClassName(std::type_index type);

}  // namespace Orvane::UI::ScreensSystem
