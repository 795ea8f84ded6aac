/*
 * Ties the UI layer's component classes, level checks and dump sections into the engine's
 * registries. One list macro names the component classes and is expanded twice, first at file
 * scope to declare them for registration and then inside RegisterUiTypes to register them. The
 * dump sections go through a function of their own, so a program start has two calls to make here.
 */
#include "ui/UiTypes.h"

#include "engine/reflect/ModuleTypes.h"
#include "ui/UiDumpSections.h"
#include "ui/UiLevelChecks.h"
#include "ui/buttons/HyperLinkButton.h"
#include "ui/buttons/MuteButton.h"
#include "ui/buttons/SpawnUnitButton.h"
#include "ui/guide/FirstRunGuide.h"
#include "ui/popups/AwayPopup.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/FreshStartPopup.h"
#include "ui/popups/PlayerConsentPopup.h"
#include "ui/popups/WorkerUpgradePopup.h"
#include "ui/popups/WorkerUpgradePopupOpener.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenAnimator.h"
#include "ui/screens/UnitScreen.h"
#include "ui/screens_system/BaseScreen.h"
#include "ui/screens_system/ScreenSwitcher.h"
#include "ui/widgets/CellBuildingProgressUi.h"
#include "ui/widgets/FreshStartOffer.h"
#include "ui/widgets/GoldAmountDisplay.h"
#include "ui/widgets/IncomeMultiplierDisplay.h"
#include "ui/widgets/IncomeRateDisplay.h"
#include "ui/widgets/MineUpgradeUi.h"
#include "ui/widgets/NextGoalDisplay.h"
#include "ui/widgets/NoticeLine.h"
#include "ui/widgets/StoreHouseCellUi.h"
#include "ui/widgets/TransportUpgradeUi.h"
#include "ui/widgets/WorkingCellUi.h"

// Every class a source of this layer registers with ORVANE_REGISTER_COMPONENT, in the order of
// the sources' paths.
#define ORVANE_UI_COMPONENTS(X)                   \
  X(Orvane::UI::Buttons::HyperLinkButton)         \
  X(Orvane::UI::Buttons::MuteButton)              \
  X(Orvane::UI::Buttons::SpawnUnitButton)         \
  X(Orvane::UI::Guide::FirstRunGuide)             \
  X(Orvane::UI::Popups::AwayPopup)                \
  X(Orvane::UI::Popups::BasePopup)                \
  X(Orvane::UI::Popups::FreshStartPopup)          \
  X(Orvane::UI::Popups::PlayerConsentPopup)       \
  X(Orvane::UI::Popups::WorkerUpgradePopup)       \
  X(Orvane::UI::Popups::WorkerUpgradePopupOpener) \
  X(Orvane::UI::Screens::GameScreen)              \
  X(Orvane::UI::Screens::ScreenAnimator)          \
  X(Orvane::UI::Screens::UnitScreen)              \
  X(Orvane::UI::ScreensSystem::BaseScreen<>)      \
  X(Orvane::UI::ScreensSystem::ScreenSwitcher)    \
  X(Orvane::UI::Widgets::CellBuildingProgressUi)  \
  X(Orvane::UI::Widgets::FreshStartOffer)         \
  X(Orvane::UI::Widgets::GoldAmountDisplay)       \
  X(Orvane::UI::Widgets::IncomeMultiplierDisplay) \
  X(Orvane::UI::Widgets::IncomeRateDisplay)       \
  X(Orvane::UI::Widgets::MineUpgradeUi)           \
  X(Orvane::UI::Widgets::NextGoalDisplay)         \
  X(Orvane::UI::Widgets::NoticeLine)              \
  X(Orvane::UI::Widgets::NoticeBoard)             \
  X(Orvane::UI::Widgets::StoreHouseCellUi)        \
  X(Orvane::UI::Widgets::TransportUpgradeUi)      \
  X(Orvane::UI::Widgets::WorkingCellUi)

// This stands at global scope, outside every namespace, which is why the list spells its class
// names in full.
ORVANE_DECLARE_COMPONENT_TYPES(ORVANE_UI_COMPONENTS)

void Orvane::UI::RegisterUiTypes() {
  // Both expansions take the same list, so a new component class needs one new entry above and
  // cannot be declared here yet left out of the registration.
  ORVANE_REGISTER_COMPONENT_TYPES(ORVANE_UI_COMPONENTS)
  Buttons::RegisterSpawnUnitButtonChecks();
}

// The order of these calls is the order of the sections in the dump: the guide's come before those
// of the screens.
void Orvane::UI::RegisterUiDumpSections() {
  Guide::RegisterGuideDumpSections();
  ScreensSystem::RegisterScreensDumpSections();
}
