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

// What the engineer can do about a file that could not be read, as far as its cause tells: what
// is too large or no file at all is none of the program's files and can only be taken away
// (Apartar); what the user may not read can also be given read permission (Permiso); a want of
// memory is met by freeing some (Memoria), the file being none the worse. Any other failure
// says only the system's words (Ninguno). Each caller says the step in words that fit where the
// engineer is, and who may take it.
enum class RemedioLectura { Ninguno, Apartar, Permiso, Memoria };
RemedioLectura RemedioDeLectura(const std::string &error);

// Whether a write failed for want of room on the disk (or of the user's quota there).
bool DiscoLleno(const std::string &error);

} // namespace dravek
