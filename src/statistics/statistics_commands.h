#pragma once

class CommandRegistry;

// The chains of the Statistics menu: the sample, then one of the six analyses.
void RegisterStatisticsCommands(CommandRegistry& registry);
