#include <cstdio>

#include "game/AppInfo.h"

int main() {
    std::printf("%s %s: the window and the boot come with the application entry.\n",
                Vexo::AppInfo::Name.data(), Vexo::AppInfo::Version.data());
    return 0;
}
