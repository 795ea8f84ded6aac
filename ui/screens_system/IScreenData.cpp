#include "ui/screens_system/IScreenData.h"

#include "engine/reflect/TypeRegistry.h"

namespace Orvane::UI::ScreensSystem {

std::string BareClassName(std::type_index type) {
  const std::string_view name = Engine::TypeRegistry::NameOf(type);
  // Template arguments may hold "::" too; the class's own name starts after the last one
  // outside any angle brackets.
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<')
      ++depth;
    else if (name[i] == '>')
      --depth;
    else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
      start = i + 2;
  }
  return std::string(name.substr(start));
}

}  // namespace Orvane::UI::ScreensSystem
