#pragma once

// The window tests wait for what must happen (a window shown or made active, a dialog closed,
// a first paint) with a deadline no busy machine comes near: a slow run makes a test slower,
// never failed, and a fault that never lets it happen still fails it in the end.

namespace dravek::pruebas {

// The timeout, in ms, given to QTest's waits: ten minutes, for things that take milliseconds.
constexpr int SinPlazo = 10 * 60 * 1000;

} // namespace dravek::pruebas
