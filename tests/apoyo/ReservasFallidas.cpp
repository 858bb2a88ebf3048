/*
 * Replaces the global operator new and delete. While a ReservasFallidas lives, allocations of at
 * least the given size succeed a set number of times, then throw std::bad_alloc and are counted;
 * smaller ones never fail. The rule lives in atomics that the constructor sets and the destructor
 * disarms.
 */
#include "apoyo/ReservasFallidas.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The allocation function has no other way in: the rule it follows is process-wide, and only
// armed while a ReservasFallidas lives.
std::atomic<bool> g_activa{false};
std::atomic<std::size_t> g_tamano{0};
std::atomic<int> g_permitidas{0};
std::atomic<int> g_fallidas{0};

bool DebeFallar(std::size_t n)
{
    if (!g_activa.load() || n < g_tamano.load()) {
        return false;
    }
    // fetch_sub returns the old value: with permitidas 2, the first two large allocations see 2
    // and 1 and succeed, and every later one sees 0 or less and fails.
    if (g_permitidas.fetch_sub(1) > 0) {
        return false;
    }
    g_fallidas.fetch_add(1);
    return true;
}

} // namespace

namespace dravek::pruebas {

ReservasFallidas::ReservasFallidas(std::size_t tamano, int permitidas)
{
    g_tamano = tamano;
    g_permitidas = permitidas;
    g_fallidas = 0;
    // Armed last, so no allocation applies the rule before its values are set.
    g_activa = true;
}

ReservasFallidas::~ReservasFallidas()
{
    g_activa = false;
}

int ReservasFallidas::Fallidas() const
{
    return g_fallidas.load();
}

} // namespace dravek::pruebas

void *operator new(std::size_t n)
{
    if (DebeFallar(n)) {
        throw std::bad_alloc();
    }
    for (;;) {
        // A zero-byte request asks malloc for 1 byte, so it does not return null. On failure the
        // installed new handler runs and the allocation is retried; with no handler it throws.
        if (void *p = std::malloc(n == 0 ? 1 : n)) {
            return p;
        }
        const std::new_handler manejador = std::get_new_handler();
        if (manejador == nullptr) {
            throw std::bad_alloc();
        }
        manejador();
    }
}

// Memory comes from malloc in operator new above, so it is released with free.
void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
