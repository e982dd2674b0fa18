// Looks for the device nodes of a graphics card: Mesa's drivers reach the
// card through /dev/dri, NVIDIA's own through /dev/nvidiactl. Without one
// of them OpenGL can only rasterise on the CPU.
#include "hosts/sdl/gpu_probe.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace sdl {

bool graphicsCardPresent() {
  if (access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    std::string name = entry.path().filename().string();
    bool node = name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0;
    if (node && access(entry.path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

}  // namespace sdl
