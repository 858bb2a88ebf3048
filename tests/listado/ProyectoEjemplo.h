#pragma once

// The sample project shipped with the documentation (docs/examples/ejemplo.dvk), as the storage
// code writes it when an engineer types it: in SI under a point locale, a reinforced-concrete
// run with a steel cylinder and a post-tensioned run with an embedded cylinder, two fill heights
// by three pressures each (MDP 1.1 to 1.3 MPa).

#include "apoyo/ObraPrueba.h"
#include "apoyo/TramosTecleados.h"

#include <string>

namespace dravek::pruebas {

inline std::string ProyectoEjemplo()
{
    const std::string ruta = "/obras/ejemplo.dvk";
    ObraPrueba o('.');
    Tecleo t(o, true);
    t.ObraNueva("Sample project – water main");
    ponTexto(o.captura.edCliente, "DRAVEK sample data");

    TramoTecleado armado;
    armado.descripcion = "Reinforced, steel cylinder";
    armado.alturaFinal = 3;
    armado.MDPFinal = 13;
    t.Teclea(armado);
    t.Graba(ruta);

    TramoTecleado postesado;
    postesado.Tipologia = 2211;
    postesado.descripcion = "Post-tensioned, embedded cyl.";
    postesado.ESP = 10;
    postesado.RECI = 1;
    postesado.RECE = 2.5;
    postesado.alturaFinal = 3;
    postesado.MDPFinal = 13;
    t.Teclea(postesado);
    t.Graba();
    return o.ficheros.Contenido(ruta);
}

} // namespace dravek::pruebas
