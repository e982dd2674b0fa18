# How the desktop programs are compiled beyond the language level: the
# hardening a distribution asks of a game it ships, and no trace of the
# folders a build ran in, so two builds of one commit give the same bytes.

# Source and build folders in debug information and __FILE__ become "." and
# "build" (the last map that matches wins, so a build folder inside the
# source tree is still named as the build).
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

# Release builds are hardened as Debian's are: checked string and memory
# calls, stack canaries and a read-only relocation table bound at start.
# Debug builds and the sanitizers keep the plain code they need (fortified
# calls need optimisation, and get in AddressSanitizer's way).
# The Windows build leaves them to the system (its linker knows no -z, and
# the canaries' library is not a system DLL).
if(NOT QUARNEX_SANITIZE AND NOT QUARNEX_FUZZ AND NOT WIN32)
  set(quarnex_release $<NOT:$<CONFIG:Debug>>)
  add_compile_options($<${quarnex_release}:-U_FORTIFY_SOURCE> $<${quarnex_release}:-D_FORTIFY_SOURCE=2>
                      $<${quarnex_release}:-fstack-protector-strong>)
  add_link_options($<${quarnex_release}:LINKER:-z,relro,-z,now>)
endif()
# Every build's programs are position-independent, loaded at a random
# place: no build needs them at a fixed one.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
