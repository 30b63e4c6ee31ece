#pragma once

class UiWindowFactory;

// Registers the core's own windows: the start-up check and the tip of the day.
void RegisterCoreWindows(UiWindowFactory& factory);
