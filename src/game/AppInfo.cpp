#include "game/AppInfo.h"
