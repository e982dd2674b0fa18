// The game's entry point: the whole program against the SDL host.
#include "shell/program.h"

int main() { return runProgram(); }
