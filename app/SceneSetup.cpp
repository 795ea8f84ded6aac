#include "app/SceneSetup.h"

#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/render/Canvas.h"

namespace Orvane::App {

bool SetUpScene(Engine::Scene& scene, const Options&, SceneServices& services) {
  Engine::Render::Canvas& canvas = services.canvas;
  scene.drawPhase = [&canvas] { canvas.Clear(Engine::Color::Parse("#2B2320")); };
  return true;
}

std::optional<glm::vec2> ScreenPointOf(Engine::Scene& scene, std::string_view path) {
  Engine::GameObject* object = scene.Find(path);
  if (!object) return std::nullopt;
  const glm::vec3 p = object->GetTransform().Position();
  return glm::vec2(p.x, p.y);
}

}  // namespace Orvane::App
