#pragma once

// A folder of the test's own: tests run in parallel processes, so every test writes its files
// where no other test does, nor another run of the same test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace dravek::pruebas {

// The folders this process made, taken away when it ends with every test passed; a failed
// test's files stay for whoever looks into the failure.
class CarpetasDelProceso {
public:
    CarpetasDelProceso() = default;
    CarpetasDelProceso(const CarpetasDelProceso &) = delete;
    CarpetasDelProceso &operator=(const CarpetasDelProceso &) = delete;
    ~CarpetasDelProceso()
    {
        if (!::testing::UnitTest::GetInstance()->Passed()) {
            return;
        }
        for (const std::filesystem::path &carpeta : m_carpetas) {
            std::error_code error;
            std::filesystem::remove_all(carpeta, error);
        }
    }
    void Anota(const std::filesystem::path &carpeta) { m_carpetas.push_back(carpeta); }

private:
    std::vector<std::filesystem::path> m_carpetas;
};

// Made on first use, after the test framework's own objects, so taken away before them.
inline CarpetasDelProceso &CarpetasHechas()
{
    static CarpetasDelProceso carpetas;
    return carpetas;
}

// Where CarpetaPrueba puts the folder of the prefix for the running test in the process proceso:
// under the temporary folder (or under base), named after the prefix, the running test (a
// parameterised test's '/' made safe) and the process.
inline std::filesystem::path RutaCarpetaPrueba(const std::string &prefijo, pid_t proceso,
                                               const std::filesystem::path &base = {})
{
    std::string nombre = prefijo;
    if (const auto *info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        nombre += std::string("_") + info->test_suite_name() + "_" + info->name();
    }
    nombre += '_';
    nombre += std::to_string(proceso);
    for (char &c : nombre) {
        if (c == '/') {
            c = '_';
        }
    }
    return (base.empty() ? std::filesystem::temp_directory_path() : base) / nombre;
}

// A fresh, empty folder of the prefix for the running test in this process: the same test run
// twice at the same time gets two folders.
inline std::filesystem::path CarpetaPrueba(const std::string &prefijo,
                                           const std::filesystem::path &base = {})
{
    const std::filesystem::path carpeta = RutaCarpetaPrueba(prefijo, ::getpid(), base);
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    CarpetasHechas().Anota(carpeta);
    return carpeta;
}

// A fresh folder on a file system held in memory where the machine has one, else under the
// temporary folder: tests that save hundreds of times, each flushed to the disk, do not wait
// for the disk.
// A child process of the test ended in the middle of its work (by _exit or a signal) leaves the
// folder CarpetaPrueba made it: the parent takes it away once the child is gone.
inline void QuitaCarpetaDelHijo(const std::string &prefijo, pid_t hijo)
{
    std::error_code error;
    std::filesystem::remove_all(RutaCarpetaPrueba(prefijo, hijo), error);
}

inline std::filesystem::path CarpetaPruebaEnMemoria(const std::string &prefijo)
{
    std::error_code ec;
    const std::filesystem::path memoria = "/dev/shm";
    if (std::filesystem::is_directory(memoria, ec) && ::access(memoria.c_str(), W_OK) == 0) {
        return CarpetaPrueba(prefijo, memoria);
    }
    return CarpetaPrueba(prefijo);
}

inline std::string LeeFicheroPrueba(const std::filesystem::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace dravek::pruebas
