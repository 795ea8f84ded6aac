#pragma once
// For a test of what objects draw for the designer: editor drawing runs only inside the editor
// and records only while debug drawing is on. Both are switched on for this object's life.
#include "engine/core/Time.h"
#include "engine/render/DebugDraw.h"

namespace Orvane::Testing {

class EditorDrawing {
 public:
  EditorDrawing() {
    Engine::Application::SetEditor(true);
    Engine::DebugDraw::SetEnabled(true);
  }
  ~EditorDrawing() {
    Engine::DebugDraw::SetEnabled(false);
    Engine::Application::SetEditor(false);
  }
  EditorDrawing(const EditorDrawing&) = delete;
  EditorDrawing& operator=(const EditorDrawing&) = delete;
};

}  // namespace Orvane::Testing
