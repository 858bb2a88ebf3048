// What lies beside the project file and may stand in the way of its adjustments file: another
// project file that would share it (a twin), an adjustments file that is a link to nothing,
// that is no file, or that a project now gone left behind. The checks a save makes before it
// writes, and what the open tells of them.

#include "core/entry/AlmacenObra.h"
#include "core/entry/TextosAlmacen.h"
#include "core/model/TextoRecurso.h"
#include "core/storage/TextoFallo.h"

#include <utility>

namespace dravek {

using namespace almacen;

bool AlmacenObra::VecinosImpiden(Accion accion, const std::string &ruta,
                                 const std::string &rutaAjustes)
{
    if (const Vecino gemelo = Gemelo(ruta)) {
        // Another project's adjustments would become this one's: told, and the engineer
        // chooses again.
        MuestraError(T(TextoNombreImposible) + " " + ruta + "\n" +
                     Compartido(gemelo, rutaAjustes) + "\n" +
                     RenombreGemelo(gemelo, OtraVez(accion)));
        return true;
    }
    if (const std::string enlace = m_ficheros.EnlaceRoto(rutaAjustes); !enlace.empty()) {
        // The new project's adjustments would be read through a link to nothing, and so from
        // whatever file comes back where it points: another project's, as likely as not.
        // Nothing is written through it nor over it: told, and the engineer chooses again.
        MuestraError(T(TextoNombreImposible) + " " + ruta + "\n" + T(TextoNuevaEnlaceRoto) + " " +
                     rutaAjustes + "\n" + T(TextoApuntaA) + " " + enlace + "\n" +
                     T(TextoNuevaTomaria));
        return true;
    }
    return false;
}

bool AlmacenObra::AjustesDeOtra(const std::string &ruta, const std::string &rutaAjustes)
{
    const LecturaFichero huerfanos = m_ficheros.Lee(rutaAjustes);
    if (huerfanos.estado == LecturaFichero::Estado::Leido) {
        // An adjustments file whose project is gone (deleted or moved away without it) would
        // be read as the new project's: its choices were never made for it. Nothing is written
        // over it, for its project may come back: told, and the engineer chooses again.
        MuestraError(T(TextoNombreImposible) + " " + ruta + "\n" + T(TextoAjustesHuerfanos) + " " +
                     rutaAjustes + "\n" + T(TextoTomariaHuerfanos));
        return true;
    }
    if (huerfanos.estado == LecturaFichero::Estado::Fallo &&
        RemedioDeLectura(huerfanos.error) != RemedioLectura::Apartar) {
        // One the user cannot read now would be read once it can be: the same. What is too
        // large or no file at all holds no choice any reader takes.
        MuestraError(T(TextoNombreImposible) + " " + ruta + "\n" + T(TextoAjustesIlegiblesJunto) +
                     " " + rutaAjustes + "\n" + PorQue(huerfanos.error) + "\n" +
                     T(TextoPodriaTomar));
        return true;
    }
    return false;
}

bool AlmacenObra::SePuedeGrabar(Accion accion, const std::string &ruta,
                                const std::string &rutaAjustes, bool reemplaza)
{
    // Nothing is saved that would share its adjustments file with another project file.
    if (const Vecino gemelo = Gemelo(ruta)) {
        MuestraError(NoHecho(accion) + "\n" + Compartido(gemelo, rutaAjustes) + "\n" +
                     RenombreGemelo(gemelo, OtraVez(accion)));
        return false;
    }
    // A file the engineer marked read-only is kept as it is, and so is the project whose
    // adjustments file is marked so: nothing of either is written.
    for (const std::string &fichero : {ruta, rutaAjustes}) {
        if ((fichero != ruta && !reemplaza) || !m_ficheros.SoloLectura(fichero)) {
            continue;
        }
        // An adjustments file no one may write nor read (mode 0000) is first of all one that
        // cannot be read, which is what the save needs of it: told so, with its own step,
        // rather than as read-only and only at the next try as unreadable.
        if (fichero == rutaAjustes) {
            if (const LecturaFichero lectura = m_ficheros.Lee(fichero);
                lectura.estado == LecturaFichero::Estado::Fallo) {
                MuestraAjustesIlegibles(accion, fichero, lectura.error);
                return false;
            }
        }
        MuestraError(NoHecho(accion) + "\n" + T(TextoSoloLectura) + " " + fichero + "\n" +
                     T(m_ficheros.PoderSobre(fichero).permisos ? TextoPermisoEscritura
                                                               : TextoAjenoEscritura) +
                     " " + T(OtraVez(accion)));
        return false;
    }
    return true;
}

AlmacenObra::Vecino AlmacenObra::Gemelo(const std::string &ruta) const
{
    // Only another project file stands in the way: a note named as the project without its
    // ending, a folder or a pipe shares nothing, and a link to the project is the project. A
    // file that cannot be read may be a project file the user will read tomorrow: it stands in
    // the way too, unless it is too large to be any project.
    const std::string rutaAjustes = DerivaNombreFicheroAjustes(ruta);
    Vecino ilegible;
    for (const std::string &otro : m_ficheros.FicherosJunto(ruta, rutaAjustes)) {
        LecturaFichero lectura = m_ficheros.Lee(otro);
        if (lectura.estado == LecturaFichero::Estado::Fallo) {
            if (!ilegible && RemedioDeLectura(lectura.error) != RemedioLectura::Apartar) {
                ilegible = {otro, lectura.error};
            }
            continue;
        }
        if (lectura.estado != LecturaFichero::Estado::Leido) {
            continue;
        }
        const FalloCabecera fallo =
            LeeCabecera(FicheroRegistros(std::move(lectura.bytes)), m_estado.ejecucion).fallo;
        if (fallo != FalloCabecera::Vacio && fallo != FalloCabecera::NoEsObra) {
            return {otro, {}};
        }
    }
    return ilegible;
}

std::string AlmacenObra::Compartido(const Vecino &gemelo, const std::string &rutaAjustes) const
{
    const std::string compartido = T(TextoAjustesCompartidos) + " " + rutaAjustes;
    if (gemelo.error.empty()) {
        return T(TextoGemelo) + " " + gemelo.ruta + "\n" + compartido;
    }
    return T(TextoGemeloIlegible) + " " + gemelo.ruta + "\n" + PorQue(gemelo.error) + "\n" +
           compartido;
}

std::string AlmacenObra::RenombreGemelo(const Vecino &gemelo, std::int32_t luego) const
{
    std::int32_t paso = TextoRenombreGemelo;
    if (!gemelo.error.empty()) {
        // One that could not be read: its cause says what can be done, and a failure that says
        // nothing the program knows leaves it to be taken away.
        const RemedioLectura remedio = RemedioDeLectura(gemelo.error);
        paso = PasoLectura(gemelo.ruta,
                           remedio == RemedioLectura::Ninguno ? RemedioLectura::Apartar : remedio);
        if (paso == TextoPermisoOApartelo) {
            paso = TextoPermisoGemelo;
        }
    } else if (const PoderSobreFichero poder = m_ficheros.PoderSobre(gemelo.ruta);
               !poder.apartar) {
        // Another user's file in a folder that keeps it in place (a sticky one, as /tmp is),
        // or a folder this user may not write to: the two files stay as they are.
        paso = poder.permisos ? TextoCarpetaFija : TextoGemeloAjenoFijo;
    }
    return luego != 0 ? T(paso) + " " + T(luego) : T(paso);
}

void AlmacenObra::AvisaAjustes(const RecuperacionPar &par, const std::string &ruta,
                               const std::string &rutaAjustes)
{
    if (par.estado == RecuperacionPar::Estado::CopiaPerdida) {
        MuestraError(CopiaPerdida(par, rutaAjustes));
    }
    if (const std::string enlace = m_ficheros.EnlaceRoto(rutaAjustes); !enlace.empty()) {
        MuestraError(T(TextoAjustesEnlaceRoto) + " " + rutaAjustes + "\n" + T(TextoApuntaA) + " " +
                     enlace + "\n" + T(TextoSinAjustesEnlazados));
    }
    if (const std::string que = m_ficheros.QueNoEsFichero(rutaAjustes); !que.empty()) {
        MuestraError(T(TextoAjustesNoFichero) + " " + rutaAjustes + "\n" + PorQue(que) + "\n" +
                     T(TextoAbiertaSinAjustes));
    }
    if (const Vecino gemelo = Gemelo(ruta)) {
        MuestraError(T(gemelo.error.empty() ? TextoAbiertaConGemelo : TextoAbiertaConIlegible) +
                     "\n" + Compartido(gemelo, rutaAjustes) + "\n" + RenombreGemelo(gemelo, 0));
    }
}

} // namespace dravek
