#pragma once
// The standard About panel: the application's name, icon and version from its bundle.
namespace Platform {
void ShowAboutPanel();
}
