#pragma once

// Makes the early ad scripts known to the view-template loader, so that a scene can hold them.
void RegisterScriptsTypes();
