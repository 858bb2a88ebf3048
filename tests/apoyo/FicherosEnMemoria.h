#pragma once

#include "core/reinforced/AjustesGuardados.h"
#include "core/storage/Ficheros.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravek::pruebas {

// Files in memory, by path. A test can make the reads or the writes of a path fail, or the n-th
// write from now fail, or mark a file read-only, and counts the writes that reached each file.
class FicherosEnMemoria : public SistemaFicheros {
public:
    LecturaFichero Lee(const std::string &ruta) override
    {
        ++m_lecturas[ruta];
        if (const auto fallida = m_lecturasFallidas.find(ruta);
            fallida != m_lecturasFallidas.end()) {
            return {LecturaFichero::Estado::Fallo, {}, fallida->second, {}};
        }
        const auto it = m_ficheros.find(ruta);
        if (it == m_ficheros.end()) {
            return {LecturaFichero::Estado::NoExiste, {}, {}, {}};
        }
        return {LecturaFichero::Estado::Leido, it->second, {}, {}};
    }

    std::string EscribeEntero(const std::string &ruta, std::string_view bytes) override
    {
        if (std::string error = Falla(ruta); !error.empty()) {
            return error;
        }
        m_ficheros[ruta] = std::string(bytes);
        ++m_escrituras[ruta];
        return {};
    }

    // The companion's write is counted first, as the disk writes it first; either failing
    // leaves both files as they were.
    EscrituraPar EscribePar(const std::string &ruta, std::string_view bytes,
                            const std::string &companero, std::string_view bytesCompanero) override
    {
        EscrituraPar resultado;
        resultado.error = Falla(companero);
        if (resultado.error.empty()) {
            resultado.error = Falla(ruta);
        }
        if (!resultado.error.empty()) {
            return resultado;
        }
        m_ficheros[companero] = std::string(bytesCompanero);
        ++m_escrituras[companero];
        m_ficheros[ruta] = std::string(bytes);
        ++m_escrituras[ruta];
        return resultado;
    }

    // No pair write is ever left half done in memory.
    RecuperacionPar RecuperaPar(const std::string &ruta, const std::string &) override
    {
        m_recuperados.push_back(ruta);
        return {};
    }

    void LimpiaTemporales(const std::string &ruta) override { m_limpiados.push_back(ruta); }

    std::string CompruebaNombreNuevo(const std::string &ruta) override
    {
        return m_nombresMalos.count(ruta) != 0 ? "No such file or directory" : std::string();
    }

    bool SoloLectura(const std::string &ruta) override
    {
        return m_soloLectura.count(ruta) != 0 && m_ficheros.count(ruta) != 0;
    }

    std::string EnlaceRoto(const std::string &ruta) override
    {
        const auto it = m_enlacesRotos.find(ruta);
        return it == m_enlacesRotos.end() ? std::string() : it->second;
    }

    std::string QueNoEsFichero(const std::string &ruta) override
    {
        const auto it = m_noFicheros.find(ruta);
        return it == m_noFicheros.end() ? std::string() : it->second;
    }

    // The other files of ruta's folder, as the paths held spell it, whose adjustments file
    // would be companero; every path held is a file of its own.
    std::vector<std::string> FicherosJunto(const std::string &ruta,
                                           const std::string &companero) override
    {
        const std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
        std::vector<std::string> junto;
        for (const auto &fichero : m_ficheros) {
            const std::string &nombre = fichero.first;
            if (nombre != ruta && nombre.compare(0, carpeta.size(), carpeta) == 0 &&
                nombre.find('/', carpeta.size()) == std::string::npos &&
                DerivaNombreFicheroAjustes(nombre) == companero) {
                junto.push_back(nombre);
            }
        }
        return junto;
    }

    PoderSobreFichero PoderSobre(const std::string &ruta) override
    {
        const auto it = m_poderes.find(ruta);
        return it == m_poderes.end() ? PoderSobreFichero{} : it->second;
    }

    void Pon(const std::string &ruta, std::string bytes) { m_ficheros[ruta] = std::move(bytes); }
    bool Existe(const std::string &ruta) const { return m_ficheros.count(ruta) != 0; }
    const std::string &Contenido(const std::string &ruta) const { return m_ficheros.at(ruta); }
    int Escrituras(const std::string &ruta) const
    {
        const auto it = m_escrituras.find(ruta);
        return it == m_escrituras.end() ? 0 : it->second;
    }
    int Lecturas(const std::string &ruta) const
    {
        const auto it = m_lecturas.find(ruta);
        return it == m_lecturas.end() ? 0 : it->second;
    }

    // The reads of the file fail as the disk tells error: a device error by default, or what
    // the disk says of a file too large to be read, or of one the user may not read.
    void FallaLectura(const std::string &ruta, std::string error = "Input/output error")
    {
        m_lecturasFallidas[ruta] = std::move(error);
    }
    void FallaEscritura(const std::string &ruta) { m_escriturasFallidas.insert(ruta); }
    void ArreglaEscritura(const std::string &ruta) { m_escriturasFallidas.erase(ruta); }
    // The write after n successful ones fails (0: the next one).
    void FallaEscrituraTras(int n) { m_fallaTras = n; }
    void NombreMalo(const std::string &ruta) { m_nombresMalos.insert(ruta); }
    // ruta is a link to destino, where there is no file.
    void EnlazaANada(const std::string &ruta, const std::string &destino)
    {
        m_enlacesRotos[ruta] = destino;
    }
    // ruta is there and is no file (a named pipe, a folder...), as the store says it.
    void NoEsFichero(const std::string &ruta, std::string descripcion)
    {
        m_noFicheros[ruta] = std::move(descripcion);
    }
    // The file is marked read-only (mode 0444).
    void MarcaSoloLectura(const std::string &ruta) { m_soloLectura.insert(ruta); }
    // What this user may do about the file: another user's file (no change of its
    // permissions), in a folder that does not let this user rename it (a sticky folder).
    void PonPoder(const std::string &ruta, PoderSobreFichero poder) { m_poderes[ruta] = poder; }

    // The files whose pair writes were asked to be ended, in order.
    const std::vector<std::string> &Recuperados() const { return m_recuperados; }

    // The files whose temporaries were asked to be cleaned, in order.
    const std::vector<std::string> &Limpiados() const { return m_limpiados; }

private:
    std::string Falla(const std::string &ruta)
    {
        if (m_soloLectura.count(ruta) != 0) {
            return "Permission denied";
        }
        if (m_escriturasFallidas.count(ruta) != 0) {
            return "No space left on device";
        }
        if (m_fallaTras >= 0) {
            if (m_fallaTras == 0) {
                m_fallaTras = -1;
                return "No space left on device";
            }
            --m_fallaTras;
        }
        return {};
    }

    std::map<std::string, std::string> m_ficheros;
    std::vector<std::string> m_limpiados;
    std::map<std::string, int> m_escrituras;
    std::map<std::string, int> m_lecturas;
    std::map<std::string, std::string> m_lecturasFallidas;
    std::set<std::string> m_escriturasFallidas;
    std::set<std::string> m_nombresMalos;
    std::set<std::string> m_soloLectura;
    std::map<std::string, std::string> m_enlacesRotos;
    std::map<std::string, std::string> m_noFicheros;
    std::map<std::string, PoderSobreFichero> m_poderes;
    int m_fallaTras = -1;
    std::vector<std::string> m_recuperados;
};

} // namespace dravek::pruebas
