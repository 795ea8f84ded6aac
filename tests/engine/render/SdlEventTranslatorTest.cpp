/*
 * Feeds hand-made SDL events to an SdlEventTranslator and checks the window events that come out,
 * or the taps and drags a PointerInput derives from them. The translator remembers state between
 * calls, such as which finger is in charge, so each case builds its own and the order of events
 * matters. Window and output sizes are set before any case that checks positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/render/SdlEventTranslator.h"

namespace Orvane::Engine::Render {
namespace {

// A `which` of 0 stands for a real mouse here; passing SDL_TOUCH_MOUSEID makes the event one that
// SDL synthesizes from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

// Feeds translated events into a pointer state machine, the way the frame does.
std::vector<Input::PointerEvent> Drive(SdlEventTranslator& translator, const std::vector<SDL_Event>& events) {
  Input::PointerInput input;
  for (const SDL_Event& raw : events) {
    const auto event = translator.Translate(raw);
    // The translator returns nothing for events that do not concern the pointer or the window, and
    // those must not reach the state machine.
    if (!event) continue;
    if (event->type == WindowEventType::PointerPressed) input.Press(event->position, event->source);
    if (event->type == WindowEventType::PointerMoved) input.Move(event->position, event->source);
    if (event->type == WindowEventType::PointerReleased) input.Release(event->position, event->source);
    if (event->type == WindowEventType::PointerCancelled) input.Cancel();
  }
  // Taken once at the end, so the result holds the whole sequence in order.
  std::vector<Input::PointerEvent> out;
  input.TakeEvents(out);
  return out;
}

TEST(SdlEventTranslator, ATouchWithItsSynthesizedMouseEventsIsOneTapAtTheFingersPixel) {
  SdlEventTranslator translator;
  translator.SetSizes({540, 960}, {540, 960});
  const auto events =
      Drive(translator,
            {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f), MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID),
             Finger(SDL_FINGERUP, 3, 0.5f, 0.25f), MouseButton(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID)});
  // Four raw events give one press and one tap; counting the synthesized mouse events as well
  // would double them.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Input::PointerEventType::PointerDown);
  EXPECT_EQ(events[1].type, Input::PointerEventType::Tap);
  // 0.5 * 540 = 270 and 0.25 * 960 = 240.
  EXPECT_EQ(events[1].position, glm::vec2(270, 240));
}

TEST(SdlEventTranslator, MouseCoordinatesAreScaledToOutputPixelsOnAHighDensityWindow) {
  SdlEventTranslator translator;
  // The output has twice the window's pixels in each direction, so (100, 50) becomes (200, 100).
  translator.SetSizes({540, 960}, {1080, 1920});
  const auto event = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type, WindowEventType::PointerPressed);
  EXPECT_EQ(event->position, glm::vec2(200, 100));
  EXPECT_EQ(event->source, Input::PointerSource::Mouse);
}

TEST(SdlEventTranslator, OnlyTheFirstFingerAndTheLeftButtonDriveThePointer) {
  SdlEventTranslator translator;
  translator.SetSizes({100, 100}, {100, 100});
  EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)));
  EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)));
  // Finger 1 is still down, so a second finger is ignored, and so are its movements.
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)));
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f)));
  EXPECT_FALSE(translator.Translate(MouseMotion(5, 5, SDL_TOUCH_MOUSEID)));
  const auto moved = translator.Translate(Finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->position, glm::vec2(25, 50));
}

TEST(SdlEventTranslator, EscapeAndClosingTheWindowBothQuit) {
  SdlEventTranslator translator;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(translator.Translate(quit)->type, WindowEventType::Quit);
  EXPECT_EQ(translator.Translate(Key(SDLK_ESCAPE))->type, WindowEventType::Quit);
  const auto other = translator.Translate(Key(SDLK_F1));
  EXPECT_EQ(other->type, WindowEventType::KeyDown);
  // Other keys are passed on with their key code instead of quitting.
  EXPECT_EQ(other->key, SDLK_F1);
}

TEST(SdlEventTranslator, LosingFocusMidDragEndsTheDragWithoutATap) {
  SdlEventTranslator translator;
  translator.SetSizes({540, 960}, {540, 960});
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Moving 70 px before the focus is lost makes this a drag; the button is released only
  // afterwards.
  const auto events = Drive(translator, {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseMotion(80, 10), focusLost,
                                         MouseButton(SDL_MOUSEBUTTONUP, 80, 10)});
  ASSERT_EQ(events.size(), 4u);
  // EndDrag is the last of exactly four events, so the late release adds neither a tap nor a
  // second end.
  EXPECT_EQ(events[3].type, Input::PointerEventType::EndDrag);
}

}  // namespace
}  // namespace Orvane::Engine::Render
