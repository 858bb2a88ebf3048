#pragma once

// The names of this program's writes beside a file, and the record a pair write leaves of
// itself: what the store's writers make and what its ending of pair writes reads.

#include "core/storage/DiscoComun.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravek::disco {

// How the names of this program's writes of a file end. A whole-file write's temporary is of no
// use once its writer is gone. A pair write's new contents, its copy of the companion's old
// contents and its record are ended by RecuperaPar, which alone removes them.
inline constexpr std::string_view FinalTemporal = ".tmp";
inline constexpr std::string_view FinalNuevo = ".new";
inline constexpr std::string_view FinalCopia = ".bak";
inline constexpr std::string_view FinalRegistro = ".par";

// What a pair write's record names: the new contents of the file and of its companion and the
// copy of the companion's old contents, each beside its file.
struct RegistroPar {
    std::string nuevo;          // beside the file
    std::string companero;      // the companion (the one a link points to)
    std::string nuevoCompanero; // beside the companion
    std::string copia;          // beside the companion; empty when it did not exist
};

// The bytes of the record of a pair write of the file destino.
std::string ContenidoRegistro(const std::string &destino, const std::string &nuevo,
                              const std::string &companero, const std::string &nuevoCompanero,
                              const std::string &copia);

// The record of the pair write of that id of the file destino; nothing when it is cut short or
// names files that this write of that file would not make.
std::optional<RegistroPar> LeeRegistro(const std::string &bytes, const std::string &destino,
                                       const std::string &id);

// One of this program's writes beside a file, as its name tells: "<fichero>.~<id><final>", id
// being "<pid>-<n>-<token>". The files of one pair write share their id.
struct Escritura {
    std::string ruta;
    std::string fichero; // the name of the file written
    std::string id;
    std::string_view final;
};

// The write a name in carpeta is of; nothing when the name is not one of a pair write.
std::optional<Escritura> LeeEscritura(const fs::path &carpeta, const std::string &nombre);

// The name of the write of that id of the file named fichero, beside it in carpeta.
std::string NombreEscritura(const fs::path &carpeta, const std::string &fichero,
                            const std::string &id, std::string_view final);

} // namespace dravek::disco
