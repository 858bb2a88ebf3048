#pragma once

// The memory running short in the middle of a store's work, without depending on the machine's
// memory: while a ReservasFallidas lives, the allocations of at least `tamano` bytes succeed
// `permitidas` times and then fail (std::bad_alloc), however much memory there is. Smaller
// allocations always succeed, so the test itself goes on.
//
// It replaces the program's global operator new: ReservasFallidas.cpp is compiled into the one
// test executable that uses it, never into a library shared by others.

#include <cstddef>

namespace dravek::pruebas {

class ReservasFallidas {
public:
    ReservasFallidas(std::size_t tamano, int permitidas);
    ReservasFallidas(const ReservasFallidas &) = delete;
    ReservasFallidas &operator=(const ReservasFallidas &) = delete;
    ~ReservasFallidas();

    // How many allocations failed.
    int Fallidas() const;
};

} // namespace dravek::pruebas
