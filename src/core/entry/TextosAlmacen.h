#pragma once

// The numbers of the texts that the project's store (AlmacenObra and its files) shows, shared by
// its files and by no other code.

#include <cstdint>

namespace dravek::almacen {

constexpr std::int32_t TextoNoGrabado = 1320;
constexpr std::int32_t TextoNoLeido = 1322;
constexpr std::int32_t TextoNoExiste = 1323;
constexpr std::int32_t TextoDemasiadoLargo = 1324;
constexpr std::int32_t TextoNoCodificable = 1325;
constexpr std::int32_t TextoReemplazar = 1326;
constexpr std::int32_t TextoNombreImposible = 1327;
constexpr std::int32_t TextoMaximoTramos = 1328;
constexpr std::int32_t TextoMaximoAjustes = 1329;
constexpr std::int32_t TextoTramoDanado = 1330;
constexpr std::int32_t TextoRegistro = 1331;
constexpr std::int32_t TextoObraDanada = 1332;
constexpr std::int32_t TextoNoAnulados = 1333;
constexpr std::int32_t TextoNoSeCalcula = 1334;
constexpr std::int32_t TextoCampoTitulo = 1335;
constexpr std::int32_t TextoCampoCliente = 1336;
constexpr std::int32_t TextoCampoDescripcion = 1337;
constexpr std::int32_t TextoCampoNumero = 1338;
constexpr std::int32_t TextoCampoAlturas = 1339;
constexpr std::int32_t TextoCampoIdioma = 1340;
constexpr std::int32_t TextoAjustesDanados = 1341;
constexpr std::int32_t TextoNoAbiertaAMedias = 1343;
constexpr std::int32_t TextoSoloLectura = 1350;
constexpr std::int32_t TextoAbiertaEnOtra = 1354;
constexpr std::int32_t TextoCierreAlli = 1355;
// A save over a project left half done: which file holds what.
constexpr std::int32_t TextoObraConservada = 1356;
constexpr std::int32_t TextoAjustesVaciados = 1357;
constexpr std::int32_t TextoAjustesEnCopia = 1358;
constexpr std::int32_t TextoAjustesVolveran = 1359;
// A folder that cannot be listed, a save left half done that nothing proves either way, and a
// record that no longer leads to its adjustments file.
constexpr std::int32_t TextoCarpetaSinLista = 1820;
constexpr std::int32_t TextoCarpetaLegible = 1821;
constexpr std::int32_t TextoNoAbierta = 1822;
constexpr std::int32_t TextoSinPrueba = 1823;
constexpr std::int32_t TextoRegistroRoto = 1824;
constexpr std::int32_t TextoSinRegistro = 1825;
constexpr std::int32_t TextoAjustesCambiados = 1826;
constexpr std::int32_t TextoComoReponer = 1827;
constexpr std::int32_t TextoAjustesPerdidos = 1828;
constexpr std::int32_t TextoCopiaSegunRegistro = 1829;
constexpr std::int32_t TextoComoEncontrar = 1830;
constexpr std::int32_t TextoRegistroDeEsa = 1831;
constexpr std::int32_t TextoTituloEnFichero = 1832;
// Two project files sharing one adjustments file; an adjustments file that is a link to
// nothing; a copy of the adjustments that a save left half done took away.
constexpr std::int32_t TextoGemelo = 1869;
constexpr std::int32_t TextoAjustesCompartidos = 1870;
constexpr std::int32_t TextoAjustesEnlaceRoto = 1871;
constexpr std::int32_t TextoApuntaA = 1872;
constexpr std::int32_t TextoSinAjustesEnlazados = 1873;
constexpr std::int32_t TextoCopiaPerdida = 1874;
constexpr std::int32_t TextoBusqueLaCopia = 1875;
// What to do: an adjustments file that is no file, a record that cannot be read, two project
// files that would share their adjustments; and a new project whose adjustments file is a link
// to nothing, which would lead to another project's adjustments once its target is back.
constexpr std::int32_t TextoAjustesNoFichero = 1886;
constexpr std::int32_t TextoAbiertaSinAjustes = 1887;
constexpr std::int32_t TextoQuiteRegistro = 1889;
constexpr std::int32_t TextoRenombreGemelo = 1890;
constexpr std::int32_t TextoAbiertaConGemelo = 1891;
constexpr std::int32_t TextoNuevaEnlaceRoto = 1892;
constexpr std::int32_t TextoNuevaTomaria = 1893;
constexpr std::int32_t TextoAjustesHuerfanos = 1894;
constexpr std::int32_t TextoTomariaHuerfanos = 1895;
// A file that could not be read, with the step that fits where the engineer met it: at the
// opening, in a save, in a stored choice.
constexpr std::int32_t TextoEligaObra = 1896;
constexpr std::int32_t TextoApartelo = 1897;
constexpr std::int32_t TextoPermisoOApartelo = 1898;
constexpr std::int32_t TextoLuegoGrabe = 1899;
constexpr std::int32_t TextoLuegoGuarde = 1900;
constexpr std::int32_t TextoAjustesIlegibles = 1901;
// A file beside the project that cannot be read and may hold another project's adjustments.
constexpr std::int32_t TextoAjustesIlegiblesJunto = 1902;
constexpr std::int32_t TextoPodriaTomar = 1903;
constexpr std::int32_t TextoGemeloIlegible = 1904;
constexpr std::int32_t TextoPermisoGemelo = 1905;
constexpr std::int32_t TextoAbiertaConIlegible = 1906;
// What the engineer was doing when the store refused it, that nothing was written, and the step
// back to it.
constexpr std::int32_t TextoObraNoGrabada = 1907;
constexpr std::int32_t TextoTramoNoGrabado = 1908;
constexpr std::int32_t TextoEleccionNoGuardada = 1909;
constexpr std::int32_t TextoNadaEscrito = 1910;
constexpr std::int32_t TextoLuegoGrabeTramo = 1911;
constexpr std::int32_t TextoLuegoAbra = 1912;
// The steps that fit a cause, and who may take them.
constexpr std::int32_t TextoSinMemoriaGrabar = 1913;
constexpr std::int32_t TextoLibereMemoria = 1914;
constexpr std::int32_t TextoDelePermiso = 1915;
constexpr std::int32_t TextoAjenoPermiso = 1916;
constexpr std::int32_t TextoAjenoFijoPermiso = 1917;
constexpr std::int32_t TextoAjenoFijo = 1918;
constexpr std::int32_t TextoCarpetaFija = 1919;
constexpr std::int32_t TextoGemeloAjenoFijo = 1920;
constexpr std::int32_t TextoPermisoEscritura = 1921;
constexpr std::int32_t TextoAjenoEscritura = 1922;
constexpr std::int32_t TextoLibereDisco = 1923;
constexpr std::int32_t TextoCierreEnLaOtra = 1924;
constexpr std::int32_t TextoConfirmacion = 388;
constexpr std::int32_t TextoAbrirObra = 527;
// The file types of the project's dialogs.
constexpr std::int32_t TextoFiltroObras = 1760;
constexpr std::int32_t TextoFiltroTodos = 1761;
// Format checks of the header, records 1 to 4.
constexpr std::int32_t TextoVersion = 529;
constexpr std::int32_t TextoFicheroVacio = 1850;
constexpr std::int32_t TextoNoEsObra = 1851;
constexpr std::int32_t TextoRegistroIdioma = 530;
constexpr std::int32_t TextoNombresIdiomas = 100; // + the language's number: its name
constexpr std::int32_t TextoUnidades = 532;
constexpr std::int32_t TextoGolpeAriete = 533;

} // namespace dravek::almacen
