// The open controllers and their sticks. SDL announces every controller,
// those already plugged in included, with a device-added event once the
// subsystem is up, so opening them all happens in one place.
//
// Left to itself SDL looks at the controllers and for new ones at every
// look at the events, twice in each wait, and in a long wait every 3 s.
// Playing, the game wakes every second for its clock, and with no
// controller plugged in those looks were a large part of what a second of
// play costs: while none is open and the wait is shorter than SDL's own
// interval, the game looks for new ones itself, as often as SDL does in a
// long wait. Once one is open SDL looks at every turn again, as it must to
// read its buttons.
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

// How often a wait of SDL's looks for new controllers by itself.
constexpr Uint64 LookForNewMilliseconds = 3000;

struct Gamepads {
  bool open = false;
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  std::map<SDL_JoystickID, Stick> sticks;
  bool lookingOurselves = false;  // SDL's own looks are off
  Uint64 lastLook = 0;            // SDL_GetTicks64
};

Gamepads pads;

void type(PadKey key) {
  const std::string text = padKeyText(key, shell::screenForGamepad());
  if (!text.empty()) platform::pushKey(text);
}

void lookOurselves(bool ourselves) {
  if (ourselves == pads.lookingOurselves) return;
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, ourselves ? "0" : "1");
  pads.lookingOurselves = ourselves;
  pads.lastLook = SDL_GetTicks64();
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
  lookOurselves(false);  // its buttons are read at every look at the events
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
  lookOurselves(false);
  for (auto& [id, controller] : pads.controllers) SDL_GameControllerClose(controller);
  if (pads.open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  pads = Gamepads{};
}

void gamepadsBeforeWait(double seconds) {
  if (!pads.open) return;
  lookOurselves(pads.controllers.empty() && seconds * 1000 < LookForNewMilliseconds);
}

void gamepadsAfterWait() {
  if (!pads.lookingOurselves) return;
  const Uint64 now = SDL_GetTicks64();
  if (now - pads.lastLook < LookForNewMilliseconds) return;
  pads.lastLook = now;
  SDL_GameControllerUpdate();  // announces a new one with a device-added event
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
