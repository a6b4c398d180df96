#pragma once
// Making this application the active one, in front of all others.
namespace Platform {
void ActivateApplication();
}
