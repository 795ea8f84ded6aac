/*
 * Builds the UI object trees in code from a few small helpers. ScreenRoot makes an inactive root,
 * Element adds a named child with a layout, and Panel, Label and Button put the visible parts in
 * place. A builder then adds its controlling component to the root and fills the fields with the
 * parts just made. The root goes back as a unique_ptr, so the caller owns the tree, whereas
 * ScreensCanvas creates its object inside the given scene and returns a reference. Positions are
 * y-up offsets from an anchor, so elements hung from the top have a negative Y.
 */
#include "ui/ScreenTemplates.h"

#include <string>

#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PlayerConsentPopup.h"
#include "ui/popups/WorkerUpgradePopup.h"
#include "ui/screens/GameScreen.h"
#include "ui/widgets/GoldAmountDisplay.h"
#include "ui/screens/UnitScreen.h"

namespace Orvane::UI {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Handle;
using Engine::UI::RectLayout;
using Engine::UI::RectTransform;
using Engine::UI::UiButton;
using Engine::UI::UiImage;
using Engine::UI::UiSlider;
using Engine::UI::UiText;

const Color PANEL = Color::Parse("#3A2F2A");
const Color DIM = Color(0.0f, 0.0f, 0.0f, 0.6f);
const Color GOLD = Color::Parse("#F2C14E");
const Color ACCEPT = Color::Parse("#4CAF50");
const Color MUTED = Color::Parse("#8D7B70");
const Color TEXT = Color::WHITE;

constexpr float TAP = 88.0f;  // the smallest tap target, in layout units

GameObject& Element(GameObject& parent, std::string name, const RectLayout& layout) {
  GameObject& child = parent.CreateChild(std::move(name));
  child.AddComponent<RectTransform>().SetLayout(layout);
  return child;
}

// The three arguments have the same type, so the compiler will not catch a swap of size and
// position.
RectLayout At(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) { return RectLayout::Fixed(anchor, size, position); }
const glm::vec2 CENTRE{0.5f, 0.5f};
const glm::vec2 TOP{0.5f, 1.0f};

// Adds the image to the object itself, not to a child. A radius of half the height rounds the ends
// fully: the gold panel, 88 high, uses 44, and the coin, 52 square, uses 26 and becomes a circle.
UiImage& Panel(GameObject& object, Color color, float cornerRadius) {
  auto& image = object.AddComponent<UiImage>();
  image.SetColor(color);
  image.SetCornerRadius(cornerRadius);
  return image;
}

UiText& Label(GameObject& parent, std::string name, const RectLayout& layout, std::string text, float fontSize,
              bool bold = false, Color color = TEXT) {
  auto& label = Element(parent, std::move(name), layout).AddComponent<UiText>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetBold(bold);
  label.SetColor(color);
  return label;
}

// The caption becomes a stretched child named "Label"; WorkerUpgradePopup looks it up by that name
// to move it.
UiButton& Button(GameObject& parent, std::string name, const RectLayout& layout, std::string caption, Color color,
                 float fontSize = 32.0f) {
  GameObject& object = Element(parent, std::move(name), layout);
  Panel(object, color, 16.0f);
  auto& button = object.AddComponent<UiButton>();
  Label(object, "Label", RectLayout::Stretch(), std::move(caption), fontSize, true);
  return button;
}

// Deactivated before the first component is added, so that components added here and by the
// builders do not wake while their fields are still unset.
std::unique_ptr<GameObject> ScreenRoot(std::string name) {
  auto root = std::make_unique<GameObject>(std::move(name));
  root->SetActive(false);
  root->AddComponent<RectTransform>().SetLayout(RectLayout::Stretch());
  return root;
}

// A full-screen dimming layer that also keeps taps from reaching the game behind.
void Dim(GameObject& root) { Panel(Element(root, "Background", RectLayout::Stretch()), DIM, 0.0f); }

}  // namespace

GameObject& ScreenTemplates::ScreensCanvas(Engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("Screens");
  canvas.AddComponent<Engine::UI::UiCanvas>().SetSortOrder(10);
  canvas.AddComponent<RectTransform>().SetLayout(RectLayout::Stretch());
  return canvas;
}

std::unique_ptr<GameObject> ScreenTemplates::Popup(std::string name, glm::vec2 bodySize) {
  auto root = ScreenRoot(std::move(name));
  // Built by hand and not with Dim, which returns nothing, because this layer also needs a button
  // for closing. It is created before the body; nothing else here sets which of the two lies in
  // front.
  GameObject& background = Element(*root, "Background", RectLayout::Stretch());
  Panel(background, DIM, 0.0f);
  auto& backgroundButton = background.AddComponent<UiButton>();
  GameObject& body = Element(*root, "Body", At(CENTRE, bodySize, {0.0f, 0.0f}));
  Panel(body, PANEL, 24.0f);
  // The group sits on the body and not on the root, so its alpha covers the panel and its contents
  // but leaves the dimmed background alone.
  auto& group = body.AddComponent<Engine::UI::CanvasGroup>();
  // Leaves a button's width free on both sides so that the centred title clears the close button:
  // a body 480 wide gives 480 - 2 * 88 = 304. A body of 176 or less would leave no width at all.
  // The text starts empty and can be set through the popup's title field.
  auto& title = Label(body, "Title", At(TOP, {bodySize.x - 2.0f * TAP, 56.0f}, {0.0f, -48.0f}), "", 36.0f, true);
  auto& close = Button(body, "CloseButton", At({1.0f, 1.0f}, {TAP, TAP}, {-56.0f, -56.0f}), "X", MUTED, 36.0f);

  auto& popup = root->AddComponent<Popups::BasePopup>();
  popup.closeButton = &close;
  popup.backgroundCloseButton = &backgroundButton;
  popup.title = &title;
  popup.popupBody = body.GetComponent<RectTransform>();
  popup.popupBodyCanvasGroup = &group;
  // Has to match the position given to the body's layout above; change the two together.
  popup.defaultPopupBodyAnchoredPos = {0.0f, 0.0f};
  return root;
}

std::unique_ptr<GameObject> ScreenTemplates::GameScreen() {
  // No background of its own: taps outside the gold panel reach the game.
  auto root = ScreenRoot("GameScreen");
  GameObject& panel = Element(*root, "GoldPanel", At(TOP, {320.0f, 88.0f}, {0.0f, -24.0f}));
  // Neither the panel nor the coin is a raycast target, so these images do not take taps
  // themselves.
  Panel(panel, PANEL, 44.0f).SetRaycastTarget(false);
  Panel(Element(panel, "Coin", At({0.0f, 0.5f}, {52.0f, 52.0f}, {44.0f, 0.0f})), GOLD, 26.0f).SetRaycastTarget(false);
  auto& gold = Label(panel, "GoldValueText", At(CENTRE, {220.0f, 60.0f}, {26.0f, 0.0f}), "0", 44.0f, true, GOLD);

  auto& display = root->AddComponent<Widgets::GoldAmountDisplay>();
  display.goldValueText = &gold;
  // The panel is the animation root, not the text, so the coin and the number inside it move
  // together.
  display.animationRoot = panel.GetComponent<RectTransform>();
  // The two punches have opposite signs, so adding and removing gold scale the panel in opposite
  // directions; Z is left alone.
  display.goldAddAnimation.scalePunch = {0.2f, 0.2f, 0.0f};
  display.goldAddAnimation.duration = 0.4f;
  display.goldAddAnimation.vibrato = 6;
  display.goldRemoveAnimation.scalePunch = {-0.15f, -0.15f, 0.0f};
  display.goldRemoveAnimation.duration = 0.3f;
  display.goldRemoveAnimation.vibrato = 6;
  root->AddComponent<Screens::GameScreen>().goldAmountDisplay = &display;
  return root;
}

std::unique_ptr<GameObject> ScreenTemplates::WorkerUpgradePopup() {
  auto root = ScreenRoot("WorkerUpgradePopup");
  Dim(*root);
  GameObject& body = Element(*root, "Body", At(CENTRE, {480.0f, 600.0f}, {0.0f, 0.0f}));
  Panel(body, PANEL, 24.0f);
  Label(body, "Title", At(TOP, {300.0f, 56.0f}, {0.0f, -48.0f}), "Workers", 40.0f, true);
  auto& close = Button(body, "CloseButton", At({1.0f, 1.0f}, {TAP, TAP}, {-56.0f, -56.0f}), "X", MUTED, 36.0f);

  auto& popup = root->AddComponent<Popups::WorkerUpgradePopup>();
  // The captions and curves run in parallel: entry i of both belongs to row i, so a new row needs
  // an entry in each and a higher loop limit.
  const char* captions[] = {"Speed", "Capacity", "Rest"};
  // The arguments are start time, start value, end time and end value: the first curve climbs from
  // 1 at 0 to 3 at 10 and so gives 2 at 5, while the last one falls from 3 to 1.
  const Engine::AnimationCurve curves[] = {Engine::AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 3.0f),
                                           Engine::AnimationCurve::Linear(0.0f, 5.0f, 10.0f, 25.0f),
                                           Engine::AnimationCurve::Linear(0.0f, 3.0f, 10.0f, 1.0f)};
  for (int i = 0; i < 3; ++i) {
    // The rows sit 72 apart, at -150, -222 and -294; with a height of 44 that leaves 28 between
    // them.
    const float y = -150.0f - 72.0f * static_cast<float>(i);
    Label(body, std::string("Param") + std::to_string(i + 1) + "Caption", At(TOP, {180.0f, 44.0f}, {-130.0f, y}),
          captions[i], 28.0f);
    auto& value = Label(body, std::string("Param") + std::to_string(i + 1) + "Value",
                        At(TOP, {240.0f, 44.0f}, {100.0f, y}), "", 28.0f, true);
    popup.paramsList.push_back({&value, curves[i]});
  }

  auto& upgrade = Button(body, "UpgradeButton", At({0.5f, 0.0f}, {320.0f, 104.0f}, {0.0f, 84.0f}), "Upgrade", ACCEPT);
  GameObject& upgradeObject = upgrade.GetGameObject();
  // Button stretched the caption over the whole object; here it moves to the top so that the cost
  // fits below it. The lookup relies on Button naming the child "Label" and on Element having
  // given it a RectTransform.
  upgradeObject.FindChild("Label")->GetComponent<RectTransform>()->SetLayout(At({0.5f, 1.0f}, {300.0f, 48.0f}, {0.0f, -30.0f}));
  auto& cost = Label(upgradeObject, "CostText", At({0.5f, 0.0f}, {300.0f, 40.0f}, {0.0f, 26.0f}), "0", 28.0f, false, GOLD);
  // Added after the caption and the cost, so it comes last among the button's children and can
  // cover both.
  GameObject& overlay = Element(upgradeObject, "DisabledOverlay", RectLayout::Stretch());
  // It only greys the button: a press still reaches the button and gets the refusal punch.
  Panel(overlay, Color(0.2f, 0.2f, 0.2f, 0.6f), 16.0f).SetRaycastTarget(false);
  overlay.SetActive(false);

  popup.closeButton = &close;
  popup.upgradeButton = &upgrade;
  popup.buttonDisabledOverlay = &overlay;
  popup.upgradeCostText = &cost;
  popup.upgradesCostCurve = Engine::AnimationCurve::Linear(0.0f, 100.0f, 10.0f, 5000.0f);
  popup.buttonSuccessAnimation.scalePunch = {0.15f, 0.15f, 0.0f};
  popup.buttonSuccessAnimation.duration = 0.3f;
  popup.buttonFailAnimation.scalePunch = {-0.1f, 0.0f, 0.0f};
  popup.buttonFailAnimation.duration = 0.3f;
  return root;
}

std::unique_ptr<GameObject> ScreenTemplates::UnitScreen() {
  auto root = ScreenRoot("UnitScreen");
  Dim(*root);
  GameObject& body = Element(*root, "Body", At(CENTRE, {480.0f, 660.0f}, {0.0f, 0.0f}));
  Panel(body, PANEL, 24.0f);

  Label(body, "Title", At(TOP, {300.0f, 56.0f}, {0.0f, -48.0f}), "Unit", 40.0f, true);
  auto& close = Button(body, "CloseButton", At({1.0f, 1.0f}, {TAP, TAP}, {-56.0f, -56.0f}), "X", MUTED, 36.0f);

  Label(body, "LevelCaption", At(TOP, {200.0f, 40.0f}, {-110.0f, -130.0f}), "Level", 28.0f);
  auto& level = Label(body, "LevelText", At(TOP, {200.0f, 40.0f}, {110.0f, -130.0f}), "7/10", 28.0f, true, GOLD);
  GameObject& sliderObject = Element(body, "LevelSlider", At(TOP, {400.0f, 28.0f}, {0.0f, -182.0f}));
  auto& slider = sliderObject.AddComponent<UiSlider>();
  slider.SetColor(GOLD);

  Label(body, "RangCaption", At(TOP, {200.0f, 40.0f}, {-110.0f, -240.0f}), "Rank", 28.0f);
  auto& rang = Label(body, "RangText", At(TOP, {200.0f, 40.0f}, {110.0f, -240.0f}), "3", 28.0f, true, GOLD);

  const char* captions[] = {"Speed", "Strength", "Income"};
  // The screen has three separate fields and no list, so the loop collects the handles here in row
  // order and they are handed over one by one below.
  Handle<UiText> values[3];
  for (int i = 0; i < 3; ++i) {
    const float y = -320.0f - 64.0f * static_cast<float>(i);
    Label(body, std::string("Param") + std::to_string(i + 1) + "Caption", At(TOP, {200.0f, 40.0f}, {-110.0f, y}),
          captions[i], 28.0f);
    values[i] = &Label(body, std::string("ValueParam") + std::to_string(i + 1) + "Text",
                       At(TOP, {200.0f, 40.0f}, {110.0f, y}), "+0", 28.0f, true);
  }
  auto& upgrade = Button(body, "UpgradeButton", At({0.5f, 0.0f}, {280.0f, TAP}, {0.0f, 84.0f}), "Upgrade", ACCEPT);

  auto& screen = root->AddComponent<Screens::UnitScreen>();
  screen.levelText = &level;
  screen.levelSlider = &slider;
  screen.rangText = &rang;
  screen.valueParam1Text = values[0];
  screen.valueParam2Text = values[1];
  screen.valueParam3Text = values[2];
  screen.upgradeButton = &upgrade;
  screen.closeButton = &close;
  return root;
}

// There is no close button, and the layer made by Dim has no button either, so AcceptButton is the
// only button in this tree.
std::unique_ptr<GameObject> ScreenTemplates::PlayerConsentPopup() {
  auto root = ScreenRoot("PlayerConsentPopup");
  Dim(*root);
  GameObject& body = Element(*root, "Body", At(CENTRE, {460.0f, 540.0f}, {0.0f, 0.0f}));
  Panel(body, PANEL, 24.0f);
  Label(body, "Title", At(TOP, {400.0f, 56.0f}, {0.0f, -56.0f}), "Welcome to Orvane", 36.0f, true, GOLD);
  // The line breaks are fixed in the text, so a change of wording, font size or the 400-unit width
  // means checking them again.
  Label(body, "Text", At(TOP, {400.0f, 260.0f}, {0.0f, -230.0f}),
        "We keep one setting on this\ndevice: that you accepted\nthis notice. Nothing else\nleaves your phone.",
        26.0f);
  auto& accept = Button(body, "AcceptButton", At({0.5f, 0.0f}, {300.0f, TAP}, {0.0f, 84.0f}), "Accept", ACCEPT);
  root->AddComponent<Popups::PlayerConsentPopup>().acceptButton = &accept;
  return root;
}

}  // namespace Orvane::UI
