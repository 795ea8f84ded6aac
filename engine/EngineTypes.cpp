/*
 * Gathers the engine layer's component classes in one macro list and registers them from it
 * through an explicit call. The dump sections have a separate entry point, and neither function
 * calls the other, so a program that needs both must call both.
 */
#include "engine/EngineTypes.h"

#include "engine/container/ContainerBinding.h"
#include "engine/persist/DumpSections.h"
#include "engine/reflect/ModuleTypes.h"
#include "engine/container/SceneAssetInstallers.h"
#include "engine/animation/AnimatorComponent.h"
#include "engine/input/InputPanel.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/physics/HitShape2D.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Renderer.h"
#include "engine/scene_render/ScreenFacing.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "engine/scene_render/SpriteMask.h"
#include "engine/scene_render/SpriteRenderer.h"
#include "engine/scene_render/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

// Every class a source of this layer registers with ORVANE_REGISTER_COMPONENT, in the order of
// the sources' paths.
#define ORVANE_ENGINE_COMPONENTS(X)       \
  X(Orvane::Engine::ContainerBinding)     \
  X(Orvane::Engine::SceneAssetInstallers) \
  X(Orvane::Engine::AnimatorComponent)    \
  X(Orvane::Engine::Input::InputPanel)    \
  X(Orvane::Engine::BoxHitShape3D)        \
  X(Orvane::Engine::HitShape2D)           \
  X(Orvane::Engine::Camera)               \
  X(Orvane::Engine::Renderer)             \
  X(Orvane::Engine::ScreenFacing)         \
  X(Orvane::Engine::ShapeRenderer)        \
  X(Orvane::Engine::SpriteMask)           \
  X(Orvane::Engine::SpriteRenderer)       \
  X(Orvane::Engine::TextRenderer)         \
  X(Orvane::Engine::UI::CanvasGroup)      \
  X(Orvane::Engine::UI::FitToText)        \
  X(Orvane::Engine::UI::LandscapeLayout)  \
  X(Orvane::Engine::UI::RectTransform)    \
  X(Orvane::Engine::UI::UiButton)         \
  X(Orvane::Engine::UI::UiCanvas)         \
  X(Orvane::Engine::UI::UiGraphic)        \
  X(Orvane::Engine::UI::UiImage)          \
  X(Orvane::Engine::UI::UiMask)           \
  X(Orvane::Engine::UI::UiSlider)         \
  X(Orvane::Engine::UI::UiText)

// The list is expanded twice, here to declare what each class's registration needs and in
// RegisterEngineTypes to run it. A class added to the list therefore reaches both places, while
// one left out is not registered by that function. The declarations have to come before the
// function that uses them.
ORVANE_DECLARE_COMPONENT_TYPES(ORVANE_ENGINE_COMPONENTS)

void Orvane::Engine::RegisterEngineTypes() { ORVANE_REGISTER_COMPONENT_TYPES(ORVANE_ENGINE_COMPONENTS) }

// Adds the engine's scheduling, layout and runtime state sections by calling one registration
// function for each group. A new group of engine sections needs its own call here to be included.
void Orvane::Engine::RegisterEngineDumpSections() {
  RegisterSchedulingDumpSections();
  RegisterLayoutDumpSections();
  RegisterRuntimeStateDumpSections();
}
