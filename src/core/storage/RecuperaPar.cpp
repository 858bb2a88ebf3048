// The ending of the pair writes of a file that are not under way in this program: what a killed
// writer left, or one that could not undo its own failure, is undone or finished by what its
// record and the files show.

#include "core/storage/Ficheros.h"
#include "core/storage/RegistroPar.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <optional>
#include <utility>

namespace dravek {

using namespace disco;

// This program's pair writes of any file in a folder that are not under way in this store, by
// name; leido false when the folder cannot be listed, as then which of them there are is not
// known.
struct SistemaFicherosDisco::Listado {
    bool leido = false;
    std::string error;
    std::vector<Escritura> escrituras;
};

struct SistemaFicherosDisco::Recuperacion {
    std::string destino; // the file (the one a link points to)
    std::string fichero; // its name
    // The companion as named now (the one a link points to); empty when that cannot be told.
    std::string companero;
    std::string ficheroCompanero;
    // The names (Clave) that records of the file name, ended or staying with their record.
    std::set<std::string> reclamados;
    // A record cannot be read: what it names cannot be known, and nothing loose goes.
    bool ilegible = false;
};

// What one pair write left, where it is looked for now, and which of its files are still there.
struct SistemaFicherosDisco::Dejado {
    RegistroPar par;
    bool hayNuevo = false;
    bool hayNuevoCompanero = false;
    bool hayCopia = false;
};

namespace {

// Whether both files can be read and hold the same bytes.
bool MismosBytes(SistemaFicheros &ficheros, const std::string &a, const std::string &b)
{
    const LecturaFichero la = ficheros.Lee(a);
    const LecturaFichero lb = ficheros.Lee(b);
    return la.estado == LecturaFichero::Estado::Leido &&
           lb.estado == LecturaFichero::Estado::Leido && la.bytes == lb.bytes;
}

void Reclama(std::set<std::string> &reclamados, std::initializer_list<std::string> nombres)
{
    for (const std::string &nombre : nombres) {
        reclamados.insert(Clave(nombre));
    }
}

// The first of the pair writes of a file that is not ended tells the caller what is left; one
// that was ended without the old companion is told only while nothing is left half done.
void Anota(RecuperacionPar &resultado, RecuperacionPar otro)
{
    const bool masGrave = !otro.Entero() && resultado.Entero();
    const bool primero = otro.estado == RecuperacionPar::Estado::CopiaPerdida &&
                         resultado.estado == RecuperacionPar::Estado::Terminada;
    if (masGrave || primero) {
        resultado = std::move(otro);
    }
}

RecuperacionPar NoDeshecha(int fallo, const std::string &copia)
{
    RecuperacionPar resultado;
    resultado.estado = RecuperacionPar::Estado::NoDeshecha;
    resultado.error = DescribeErrno(fallo);
    resultado.copia = copia;
    return resultado;
}

// Whether the write left its companion's new contents or its copy in the folder of companero.
bool DejoJunto(const RegistroPar &par, const fs::path &companero)
{
    const fs::path carpeta = Carpeta(companero);
    return Existe((carpeta / fs::path(par.nuevoCompanero).filename()).string()) ||
           (!par.copia.empty() && Existe((carpeta / fs::path(par.copia).filename()).string()));
}

// The companion's files of the write looked for beside companero.
void PonJunto(RegistroPar &par, const std::string &companero)
{
    const fs::path carpeta = Carpeta(companero);
    par.nuevoCompanero = (carpeta / fs::path(par.nuevoCompanero).filename()).string();
    if (!par.copia.empty()) {
        par.copia = (carpeta / fs::path(par.copia).filename()).string();
    }
    par.companero = companero;
}

// Where the companion of a write is: by its path from the file's folder, which holds while both
// are moved together; a folder moved away from its companion (reached through a link that still
// leads to it) finds it as it is named now (ahora, empty when that cannot be told). False where
// neither leads to what the write left, nor to a companion that shows it went: the copy may be
// anywhere.
bool SituaCompanero(RegistroPar &par, const std::string &ahora)
{
    if (DejoJunto(par, par.companero)) {
        return true;
    }
    if (!ahora.empty() && Clave(ahora) != Clave(par.companero) && DejoJunto(par, ahora)) {
        PonJunto(par, ahora);
        return true;
    }
    const bool sinCompanero = !Existe(par.companero) && (ahora.empty() || !Existe(ahora));
    return par.copia.empty() || !sinCompanero;
}

} // namespace

SistemaFicherosDisco::Listado SistemaFicherosDisco::Lista(const std::string &fichero)
{
    Listado listado;
    if (const int averia = Falla(Paso::Lista, fichero); averia != 0) {
        listado.error = DescribeErrno(averia);
        return listado;
    }
    const fs::path carpeta = Carpeta(fichero);
    const std::shared_ptr<const ListadoCarpeta> nombres = ListaCarpeta(carpeta.string());
    if (!nombres->leida) {
        listado.error = nombres->error;
        return listado;
    }
    for (const EntradaCarpeta &entrada : nombres->entradas) {
        std::optional<Escritura> e = LeeEscritura(carpeta, entrada.nombre);
        if (e && m_enCurso.count(Clave(e->ruta)) == 0) {
            listado.escrituras.push_back(std::move(*e));
        }
    }
    std::sort(listado.escrituras.begin(), listado.escrituras.end(),
              [](const Escritura &a, const Escritura &b) { return a.ruta < b.ruta; });
    listado.leido = true;
    return listado;
}

RecuperacionPar SistemaFicherosDisco::TerminaPar(Recuperacion &r, const std::string &registro,
                                                 const std::string &id)
{
    RecuperacionPar resultado;
    const LecturaFichero lectura = Lee(registro);
    if (lectura.estado != LecturaFichero::Estado::Leido) {
        // Listed, and yet not read whole (a folder, a named pipe, a link to nothing, no
        // permission): what it names cannot be known, so nothing of a pair write goes, and the
        // file is not taken as whole, since the write it records may have been cut off between
        // its renames.
        r.ilegible = true;
        resultado.estado = RecuperacionPar::Estado::RegistroIlegible;
        resultado.error = !lectura.error.empty()    ? lectura.error
                          : !lectura.enlace.empty() ? std::string(EnlaceSinDestino)
                                                    : DescribeErrno(ENOENT);
        resultado.registro = registro;
        return resultado;
    }
    std::optional<RegistroPar> par = LeeRegistro(lectura.bytes, r.destino, id);
    if (!par || (!r.companero.empty() &&
                 fs::path(par->companero).filename().string() != r.ficheroCompanero)) {
        // Cut short (its writer killed writing it, or the disk damaged it since) or naming
        // files that are not this file's nor its companion's: it proves nothing, and the files
        // speak instead.
        return TerminaSinRegistro(r, id, registro);
    }
    Dejado d{*par};
    if (!SituaCompanero(d.par, r.companero)) {
        // All that write left stays.
        Reclama(r.reclamados, {d.par.nuevo, d.par.nuevoCompanero, d.par.copia, registro});
        resultado.estado = RecuperacionPar::Estado::CompaneroPerdido;
        resultado.registro = registro;
        resultado.companero = d.par.companero;
        resultado.copia = d.par.copia;
        return resultado;
    }
    return CierraPar(r, d, registro);
}

RecuperacionPar SistemaFicherosDisco::CierraPar(Recuperacion &r, Dejado &d,
                                                const std::string &registro)
{
    const RegistroPar &par = d.par;
    d.hayNuevo = Existe(par.nuevo);
    d.hayNuevoCompanero = Existe(par.nuevoCompanero);
    d.hayCopia = !par.copia.empty() && Existe(par.copia);
    // The companion took its place (its new contents are no longer beside it) and the file did
    // not (its new contents still are): the old companion goes back. The copy, flushed before
    // the record was written, is whole; once it is back, or once the file took its place, the
    // pair is whole and the copy (or the record) no longer leads anywhere.
    const bool companeroPuesto =
        !d.hayNuevoCompanero && (par.copia.empty() ? Existe(par.companero) : d.hayCopia);
    RecuperacionPar resultado;
    if (d.hayNuevo && !d.hayNuevoCompanero && !par.copia.empty() && !d.hayCopia) {
        // The companion took its place, the file did not, and the copy of the old companion
        // was taken away (by hand, or by a cleaning tool): the old file stays beside the new
        // companion, and the engineer is told which copy to look for.
        resultado.estado = RecuperacionPar::Estado::CopiaPerdida;
        resultado.registro = registro;
        resultado.companero = par.companero;
        resultado.copia = par.copia;
    }
    std::string queda = registro;
    if (d.hayNuevo && companeroPuesto) {
        // The record goes before the copy does, as the writer's own undoing does it: a record
        // beside the file's new contents and no copy then tells that the copy was taken away.
        // Without it, the files left tell the same to the next RecuperaPar, found where the
        // companion is named now.
        if (!par.copia.empty() && Clave(par.companero) == Clave(r.companero) &&
            Borra(registro, registro)) {
            queda.clear();
        }
        if (const int fallo = DevuelveCompanero(d); fallo != 0) {
            Reclama(r.reclamados, {par.nuevo, par.nuevoCompanero, par.copia, registro});
            return NoDeshecha(fallo, par.copia);
        }
        VaciaCarpeta(par.companero);
        d.hayCopia = false;
    }
    // Once the file took its place, that rename is made sure on the disk before the copy of
    // the old companion goes.
    if (!d.hayNuevo && d.hayCopia) {
        VaciaCarpeta(r.destino);
    }
    if (!BorraDejado(d, r.destino, queda)) {
        Reclama(r.reclamados, {par.nuevo, par.nuevoCompanero, par.copia, registro});
    }
    errno = 0;
    return resultado;
}

int SistemaFicherosDisco::DevuelveCompanero(const Dejado &d)
{
    // The copy goes back; a companion that did not exist before the write goes again.
    if (!d.par.copia.empty()) {
        return CambiaNombre(d.par.copia, d.par.companero, d.par.companero);
    }
    return Borra(d.par.companero, d.par.companero) ? 0 : ErrnoO(EACCES);
}

bool SistemaFicherosDisco::BorraDejado(const Dejado &d, const std::string &destino,
                                       const std::string &registro)
{
    // The record goes last: while anything it names stays, it proves what that is. The file's
    // new contents go first: a record beside them whose companion's new contents and copy are
    // both gone means that the companion took its place and its copy was taken away, which a
    // removal cut off between the others must never seem to say of a companion never
    // replaced. The companion's new contents go after the copy: while they stay, they prove
    // the companion never replaced, whatever the copy holds.
    bool queda = d.hayNuevo && !Borra(d.par.nuevo, destino);
    queda = (d.hayCopia && !Borra(d.par.copia, d.par.companero)) || queda;
    queda = (d.hayNuevoCompanero && !Borra(d.par.nuevoCompanero, d.par.companero)) || queda;
    return !queda && (registro.empty() || Borra(registro, registro));
}

RecuperacionPar SistemaFicherosDisco::TerminaSinRegistro(Recuperacion &r, const std::string &id,
                                                         const std::string &registro)
{
    RecuperacionPar resultado;
    Dejado d;
    d.par.nuevo = NombreEscritura(Carpeta(r.destino), r.fichero, id, FinalNuevo);
    d.par.companero = r.companero;
    std::vector<std::string> nombres = {d.par.nuevo};
    if (!registro.empty()) {
        nombres.push_back(registro);
    }
    if (!r.companero.empty()) {
        const fs::path carpeta = Carpeta(r.companero);
        d.par.nuevoCompanero = NombreEscritura(carpeta, r.ficheroCompanero, id, FinalNuevo);
        d.par.copia = NombreEscritura(carpeta, r.ficheroCompanero, id, FinalCopia);
        nombres.push_back(d.par.nuevoCompanero);
        nombres.push_back(d.par.copia);
    }
    const auto reclama = [&] {
        for (const std::string &nombre : nombres) {
            r.reclamados.insert(Clave(nombre));
        }
    };
    const bool ajeno = std::any_of(nombres.begin(), nombres.end(), [&](const std::string &n) {
        return r.reclamados.count(Clave(n)) != 0;
    });
    if (r.companero.empty() || ajeno) {
        // The companion cannot be told, or a record read whole names part of it: it stays.
        reclama();
        return resultado;
    }
    d.hayNuevo = Existe(d.par.nuevo);
    d.hayNuevoCompanero = Existe(d.par.nuevoCompanero);
    d.hayCopia = Existe(d.par.copia);
    // Proved of no more use: the companion's new contents still beside it (the write renamed
    // nothing, as the companion takes its place first), the copy holding what the companion
    // holds (the companion is as it was, and so the pair), or no copy at all (nothing of the
    // companion's old contents is left to keep).
    bool sobra =
        d.hayNuevoCompanero || !d.hayCopia || MismosBytes(*this, d.par.copia, r.companero);
    if (!sobra && d.hayNuevo) {
        // The file's new contents still beside it: it never took its place, and the companion
        // no longer holds the copy's bytes: the old file stands beside the write's companion,
        // and the old companion goes back.
        if (const int fallo = DevuelveCompanero(d); fallo != 0) {
            reclama();
            return NoDeshecha(fallo, d.par.copia);
        }
        VaciaCarpeta(r.companero);
        d.hayCopia = false;
        sobra = true;
    }
    if (!sobra) {
        // The file's new contents are gone: it took its place, or something else took them.
        // Nothing tells which, so the copy stays, and is named.
        resultado.estado = RecuperacionPar::Estado::SinPrueba;
        resultado.registro = registro;
        resultado.copia = d.par.copia;
        resultado.companero = r.companero;
        reclama();
        return resultado;
    }
    if (!BorraDejado(d, r.destino, registro)) {
        reclama();
    }
    errno = 0;
    return resultado;
}

std::set<std::string> SistemaFicherosDisco::TerminaRegistrados(Recuperacion &r,
                                                               const Listado &junto,
                                                               RecuperacionPar &resultado)
{
    std::set<std::string> conRegistro;
    for (const Escritura &e : junto.escrituras) {
        if (e.fichero == r.fichero && e.final == FinalRegistro) {
            conRegistro.insert(e.id);
            Anota(resultado, TerminaPar(r, e.ruta, e.id));
        }
    }
    return conRegistro;
}

std::set<std::string> SistemaFicherosDisco::Sueltos(const Recuperacion &r, const Listado &junto,
                                                    const std::string &nombreCompanero)
{
    // The pair writes of other files beside this one are theirs alone: two project files whose
    // names differ only in case share one companion name, and a record or new contents of the
    // other file tells the companion's leftovers of that id apart.
    std::set<std::string> ajenos;
    std::set<std::string> sueltos;
    for (const Escritura &e : junto.escrituras) {
        if (e.fichero == r.fichero) {
            sueltos.insert(e.id);
        } else if (e.final == FinalRegistro ||
                   (e.final == FinalNuevo && e.fichero != r.ficheroCompanero &&
                    e.fichero != nombreCompanero)) {
            ajenos.insert(e.id);
        }
    }
    if (!r.companero.empty()) {
        for (const Escritura &e : Lista(r.companero).escrituras) {
            if (e.fichero == r.ficheroCompanero && e.final != FinalRegistro) {
                sueltos.insert(e.id);
            }
        }
    }
    for (const std::string &id : ajenos) {
        sueltos.erase(id);
    }
    return sueltos;
}

RecuperacionPar SistemaFicherosDisco::RecuperaPar(const std::string &ruta,
                                                  const std::string &companero)
{
    RecuperacionPar resultado;
    Recuperacion r;
    std::string error;
    r.destino = Destino(ruta, error).string();
    r.fichero = fs::path(r.destino).filename().string();
    if (!error.empty() || r.fichero.empty()) {
        return resultado;
    }
    const fs::path companeroReal = Destino(companero, error);
    if (error.empty() && !companeroReal.filename().empty()) {
        r.companero = companeroReal.string();
        r.ficheroCompanero = companeroReal.filename().string();
    }
    const Listado junto = Lista(r.destino);
    if (!junto.leido) {
        // Which records there are cannot be known, nor whether a save was cut off here.
        resultado.estado = RecuperacionPar::Estado::CarpetaIlegible;
        resultado.error = junto.error;
        resultado.carpeta = Carpeta(r.destino).string();
        return resultado;
    }
    const std::set<std::string> conRegistro = TerminaRegistrados(r, junto, resultado);
    if (!r.ilegible) {
        // The writes without a record: their writer was killed before the record was made, or
        // the record was lost.
        for (const std::string &id : Sueltos(r, junto, fs::path(companero).filename().string())) {
            if (conRegistro.count(id) == 0) {
                Anota(resultado, TerminaSinRegistro(r, id, {}));
            }
        }
    }
    errno = 0;
    return resultado;
}

} // namespace dravek
