#pragma once

// The sample project shipped with the documentation (docs/examples/ejemplo.dvk), as the storage
// code writes it when an engineer types it: in SI under a point locale, a reinforced-concrete
// run with a steel cylinder and a post-tensioned run with an embedded cylinder, two fill heights
// by three pressures each (MDP 1.1 to 1.3 MPa). Both are pipes of 1200 mm with the wall and
// covers of the standard table (LUR#GM) for their typology, so that the Calcular button asks
// nothing and the listing warns of nothing: a sample is read as an example of good data.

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
    armado.ESP = 14;
    armado.RECI = 2.5;
    armado.RECE = 2.5;
    armado.alturaFinal = 3;
    armado.MDPFinal = 13;
    t.Teclea(armado);
    t.Graba(ruta);

    TramoTecleado postesado;
    postesado.Tipologia = 2211;
    postesado.descripcion = "Post-tensioned, embedded cyl.";
    postesado.ESP = 12;
    postesado.RECI = 2.5;
    postesado.RECE = 2.5;
    postesado.alturaFinal = 3;
    postesado.MDPFinal = 13;
    t.Teclea(postesado);
    t.Graba();
    return o.ficheros.Contenido(ruta);
}

} // namespace dravek::pruebas
