#pragma once

namespace host {

// Adds the desktop's plug-ins under the names that the sample content gives them.
void addStandInPlugins();

}  // namespace host
