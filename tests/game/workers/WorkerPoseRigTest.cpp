/*
 * Checks how the rig turns an animator's pose into the placing of a unit's parts. The fixture
 * builds a miner from bare objects with known rests, so each expected value is a rest combined
 * with a pose. One test hands poses straight to Apply; the others choose a state through the
 * switcher and run frames, letting the rig take the pose from the animator on its own object.
 */
#include "game/workers/WorkerPoseRig.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "game/workers/WorkerAnimatorSwitcher.h"

namespace Orvane::Game::Workers {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The Z angle, in degrees, that a rotation about Z alone turns by.
float ZDegrees(const glm::quat& rotation) { return glm::degrees(glm::eulerAngles(rotation).z); }

class PoseRig : public ::testing::Test {
 protected:
  void SetUp() override {
    unit = &scene.CreateObject("Miner");
    switcher = &unit->AddComponent<WorkerAnimatorSwitcher>();
    body = &unit->CreateChild("Body");
    // This height and the arm's tilt of 10 below are the only rests that differ from zero, which
    // lets the tests tell adding to a rest from overwriting it.
    body->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    arm = &body->CreateChild("Arm");
    arm->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    pickaxe = &unit->CreateChild("Pickaxe");
    front = &unit->CreateChild("FrontLeg");
    back = &unit->CreateChild("BackLeg");
    auto& glow = unit->CreateChild("Flash").AddComponent<Engine::ShapeRenderer>();
    glow.SetFillColor(Engine::Color(1.0f, 1.0f, 0.5f, 0.8f));
    flash = &glow;
    rig = &unit->AddComponent<WorkerPoseRig>();
    // The settings are filled after the rig is added, so it cannot take in the rests at the moment
    // of adding. Their order matters: the legs are both plain transforms, and swapping them would
    // still compile but reverse the swing.
    rig->settings = {{},
                     body->GetTransform(),
                     {arm->GetTransform(), pickaxe->GetTransform()},
                     front->GetTransform(),
                     back->GetTransform(),
                     glow};
  }

  Engine::World world;

  // Must stay below world: members are initialised in the order they are declared, and this
  // reference is taken from it.
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject* unit = nullptr;
  Engine::GameObject* body = nullptr;
  Engine::GameObject* arm = nullptr;
  Engine::GameObject* pickaxe = nullptr;
  Engine::GameObject* front = nullptr;
  Engine::GameObject* back = nullptr;
  Engine::ShapeRenderer* flash = nullptr;
  WorkerAnimatorSwitcher* switcher = nullptr;
  WorkerPoseRig* rig = nullptr;
};

TEST_F(PoseRig, AddsThePoseOnTopOfEachPartsRest) {
  Engine::AnimatorPose pose;
  pose.bodyBob = 0.05f;
  pose.armAngle = 30.0f;
  pose.legSwing = 20.0f;
  pose.flash = 0.5f;
  // Bob and angles add to the rests: 0.5 + 0.05 = 0.55 and 10 + 30 = 40. The back leg takes the
  // swing with its sign turned, and the flash scales the colour's own alpha, 0.8 x 0.5 = 0.4.
  rig->Apply(pose);
  EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.55f, 1e-5f);
  EXPECT_NEAR(ZDegrees(arm->GetTransform().LocalRotation()), 40.0f, 1e-3f) << "its own tilt of 10 kept";
  EXPECT_NEAR(ZDegrees(pickaxe->GetTransform().LocalRotation()), 30.0f, 1e-3f);
  EXPECT_NEAR(ZDegrees(front->GetTransform().LocalRotation()), 20.0f, 1e-3f);
  EXPECT_NEAR(ZDegrees(back->GetTransform().LocalRotation()), -20.0f, 1e-3f);
  EXPECT_NEAR(flash->FillColor().a, 0.4f, 1e-5f);

  // A second Apply starts from the rests again, not from the last result, so offsets do not pile
  // up from frame to frame. The flash goes to zero, as its 0.8 is the full strength and not a
  // rest.
  rig->Apply(Engine::AnimatorPose{});
  EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.5f, 1e-5f) << "a still pose returns to the rest";
  EXPECT_NEAR(ZDegrees(arm->GetTransform().LocalRotation()), 10.0f, 1e-3f);
  EXPECT_NEAR(flash->FillColor().a, 0.0f, 1e-5f);
}

TEST_F(PoseRig, FollowsItsObjectsAnimatorWhileTheUnitMines) {
  switcher->DoMining();
  float highest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    scene.RunFrame(FRAME);
    // The highest angle over one second is kept, because the last frame may fall anywhere in the
    // swing.
    highest = std::max(highest, ZDegrees(pickaxe->GetTransform().LocalRotation()));
  }
  EXPECT_EQ(switcher->Animator().State(), Engine::AnimatorState::Mining);
  EXPECT_GT(highest, 90.0f) << "the pickaxe is swung up over the shoulder";
}

TEST_F(PoseRig, SwingsTheLegsApartWhileWalking) {
  switcher->DoMove();
  float widest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    scene.RunFrame(FRAME);
    const float frontAngle = ZDegrees(front->GetTransform().LocalRotation());
    // Compared in each frame, so the legs must mirror each other through the whole stride and not
    // just at its widest.
    EXPECT_NEAR(frontAngle, -ZDegrees(back->GetTransform().LocalRotation()), 1e-3f);
    widest = std::max(widest, std::abs(frontAngle));
  }
  EXPECT_GT(widest, 20.0f);
}

}  // namespace
}  // namespace Orvane::Game::Workers
