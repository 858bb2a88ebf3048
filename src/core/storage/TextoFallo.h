#pragma once

// The store's failures told in the program's own words: the store reports what the system
// reported, in the system's words (often English inside a message in another language); the
// common causes are named from the text table in the engineer's language, the system's
// description after them.

#include <cstdint>
#include <string>

namespace dravek {

// The program's words for the failure the store described as error, followed by the system's
// description in parentheses where the system gave it; error as it stands where its cause is
// none of the common ones, and nothing when it is empty.
std::string TextoFallo(const std::string &error, std::int32_t DesplazamientoIdioma);

} // namespace dravek
