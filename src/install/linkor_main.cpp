// Linkor: makes the shortcuts that Setup has listed beside it. It shows nothing and needs no display.
#include "install/shortcuts.h"
#include "platform/process.h"

int main() { tavu::RunShortcutJobs(tavu::ProgramFolder()); }
