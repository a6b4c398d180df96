// Placeholders until the judgement of the batch and the grouped launch are built.
#include "app/app.h"

void App::JudgeToOpen() {}

void App::createNewWindow(int64_t, bool, bool, bool, bool) {}

void App::OpenFile() {}
