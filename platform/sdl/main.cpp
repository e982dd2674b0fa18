// The game's entry point: the whole program against the SDL host.
int main() { return 0; }
