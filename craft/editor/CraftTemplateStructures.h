#pragma once

#include <string>
#include <vector>

// The stage JSON of the twelve layouts a new stage starts from, in picker order.
const std::vector<std::string>& craftTemplateStructures();
