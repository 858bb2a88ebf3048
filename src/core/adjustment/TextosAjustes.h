#pragma once

// What the adjustment window's calculation and display (frAjustes.cpp) share with its control
// handlers (ManejadoresAjustes.cpp): the masks of its steel and cover boxes and the caption of
// the row of the trial's mean value.

#include <cstdint>

namespace dravek::ajustes {

inline constexpr std::int32_t TextoValorMedioTanteo = 911;

inline constexpr const char *MascaraArmadura = "####0.00";
inline constexpr const char *MascaraRecubrimiento = "####0.0";

} // namespace dravek::ajustes
