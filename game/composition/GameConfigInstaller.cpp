/*
 * Registers the installer asset under the menu and file names its class declares.
 */
#include "game/composition/GameConfigInstaller.h"

ORVANE_REGISTER_INSTALLER_ASSET(Orvane::Composition::GameConfigInstaller,
                                Orvane::Composition::GameConfigInstaller::MENU_NAME,
                                Orvane::Composition::GameConfigInstaller::FILE_NAME);
