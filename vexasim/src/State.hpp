// What the simulated Vexa keeps from one run of the simulator to the next:
// how many of the scenario's loggers it has deleted. Loggers go front to
// back, so the count says which ones are left.
#pragma once

#include <cstdint>
#include <string>

namespace vexasim {

// The count the file holds; 0 when the file does not exist (a Vexa that
// still holds every logger). Throws std::runtime_error naming the file when
// it cannot be read or holds anything but "DELETED=<n>".
uint32_t ReadDeletedCount(const std::string& path);

// Replaces the file with "DELETED=<n>" in one step (a new file renamed over
// the old), so a reader never sees half of it. Throws std::system_error
// naming the file.
void WriteDeletedCount(const std::string& path, uint32_t count);

} // namespace vexasim
