// The open controllers and their sticks. SDL announces every controller,
// those already plugged in included, with a device-added event once the
// subsystem is up, so opening them all happens in one place.
#include "hosts/sdl/sdl_gamepad.h"

#include <map>

#include "hosts/sdl/gamepad_mapping.h"
#include "platform/keyboard.h"
#include "shell/screen_for_gamepad.h"

namespace sdl {

namespace {

struct Stick {
  int x = 0, y = 0;
  PadKey held = PadKey::None;
};

struct Gamepads {
  bool open = false;
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  std::map<SDL_JoystickID, Stick> sticks;
};

Gamepads pads;

void type(PadKey key) {
  const std::string text = padKeyText(key, shell::screenForGamepad());
  if (!text.empty()) platform::pushKey(text);
}

void addController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads.controllers.count(id)) {
    SDL_GameControllerClose(controller);  // announced twice: keep the first
    return;
  }
  pads.controllers[id] = controller;
}

void removeController(SDL_JoystickID id) {
  auto found = pads.controllers.find(id);
  if (found == pads.controllers.end()) return;
  SDL_GameControllerClose(found->second);
  pads.controllers.erase(found);
  pads.sticks.erase(id);
}

void moveStick(const SDL_ControllerAxisEvent& event) {
  Stick& stick = pads.sticks[event.which];
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick.x = event.value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: stick.y = event.value; break;
    default: return;  // the right stick and the triggers type nothing
  }
  const PadKey now = stickDirection(stick.x, stick.y, stick.held);
  if (now != stick.held && now != PadKey::None) type(now);
  stick.held = now;
}

}  // namespace

void openGamepads() {
  // A machine without controller support plays on without one.
  pads.open = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void closeGamepads() {
  for (auto& [id, controller] : pads.controllers) SDL_GameControllerClose(controller);
  if (pads.open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  pads = Gamepads{};
}

bool takeGamepadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: addController(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: removeController(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN: type(padKeyOfButton(event.cbutton.button)); return true;
    case SDL_CONTROLLERAXISMOTION: moveStick(event.caxis); return true;
    default: return false;
  }
}

}  // namespace sdl
