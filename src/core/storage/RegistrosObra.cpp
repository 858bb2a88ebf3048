/*
 * Turns a project's header and each run's block to and from the text records of a record file.
 * TextosCabecera and TextosBloque give the records to write, in record order. LeeCabecera and
 * LeeBloque read them back through Lector, which keeps only the first damaged record. LeeCabecera
 * checks the first four header records in order and stops at the first that fails. After those, a
 * damaged record does not stop the reading; it is only reported once all records are read. The
 * header's unit system decides which element of each pair the header's own reads keep.
 */
#include "core/storage/RegistrosObra.h"

#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"

#include <optional>

namespace dravek {

namespace {

constexpr std::string_view PrefijoIdioma = "IDIOMA : ";
constexpr std::string_view PrefijoUnidades = "SisUnid: ";
constexpr std::string_view PrefijoGolpeAriete = "GAriete: ";
// Each of the three prefixes is nine characters long, so a header value starts at index 9, the
// tenth character.
constexpr std::size_t LargoPrefijo = 9;
constexpr std::size_t LargoValorCabecera = 20; // characters 10 to 29
constexpr std::int32_t TextoSi = 178;          // "Si"

// Characters 10 to 10 + largo - 1 of a header record (ASCII), trimmed.
std::string ValorCabecera(std::string_view registro, std::size_t largo)
{
    // A record no longer than its prefix has no value, so it reads as empty rather than failing.
    if (registro.size() <= LargoPrefijo) {
        return {};
    }
    // Example: "SisUnid: MKS" followed by 27 spaces gives the 20 characters "MKS" plus 17 spaces,
    // and trimming leaves "MKS".
    return Recorta(registro.substr(LargoPrefijo, largo));
}

// The writer writes "Si"; a file written by an older version may hold the word of its interface
// language.
bool RespuestaSi(const std::string &respuesta)
{
    if (respuesta == "Si") {
        return true;
    }
    // Each interface language's word is looked up with the language's offset, a multiple of 5000:
    // language 1 uses 0 and language 2 uses 5000.
    for (int idioma = 1; idioma <= CuentaIdiomas(); ++idioma) {
        if (respuesta == Texto((idioma - 1) * 5000, TextoSi)) {
            return true;
        }
    }
    return false;
}

// Reads the records of one block or header, remembering the first damaged one.
class Lector {
public:
    // Lector keeps references to the file and the run state, so it must not outlive them. Each
    // offset it is given is added to base.
    Lector(const FicheroRegistros &fichero, std::int32_t base, bool enMKS,
           const EstadoEjecucion &ejecucion)
        : m_fichero(fichero), m_base(base), m_enMKS(enMKS), m_ejecucion(ejecucion)
    {
    }

    // A record number of 0 stands for no damage, so every record that can be marked must have a
    // number above 0.
    bool Danado() const { return m_registro != 0; }
    std::int32_t Registro() const { return m_registro; }

    // The record as stored.
    std::string Texto(std::int32_t desplazamiento)
    {
        const std::optional<std::string> s = m_fichero.LeeRegistro(m_base + desplazamiento);
        // A missing record is damage, and it reads as empty text so that callers go on reading.
        if (!s) {
            Marca(desplazamiento);
            return {};
        }
        return *s;
    }

    // A numeric record, with the user's decimal separator.
    std::string Numerico(std::int32_t desplazamiento)
    {
        // Every numeric read passes through here, so each number is parsed with the same
        // separator.
        return NormalizaSeparador(Texto(desplazamiento), m_ejecucion);
    }

    // The text as stored and its number; an empty record is an empty box and 0.
    CajaCargada Numero(std::int32_t desplazamiento)
    {
        const std::string s = Numerico(desplazamiento);
        return Caja(desplazamiento, s);
    }

    // A code; an empty record is 0. A value outside minimo..maximo is damage.
    std::int16_t Codigo(std::int32_t desplazamiento, std::int16_t minimo, std::int16_t maximo)
    {
        const std::string s = Numerico(desplazamiento);
        // A blank code is 0 and is not damage.
        if (EstaVacio(s)) {
            return 0;
        }
        const std::optional<std::int16_t> codigo = LeeEntero(s, m_ejecucion);
        // A code that cannot be parsed or lies outside the range is damage and reads as 0. For a
        // check box (0..2), a stored 3 is damage.
        if (!codigo || *codigo < minimo || *codigo > maximo) {
            Marca(desplazamiento);
            return 0;
        }
        return *codigo;
    }

    // A check box: ticked only for 1; clear, and greyed (2), read as not ticked.
    bool Casilla(std::int32_t desplazamiento) { return Codigo(desplazamiento, 0, 2) == 1; }

    // A pair whose zero is shown as an empty box.
    CajaCargada Par(std::int32_t desplazamiento, std::string_view mascaraMKS,
                    std::string_view mascaraSI)
    {
        const std::optional<ElementosPar> par = Elementos(desplazamiento);
        // When the pair is damaged it has already been marked, and the box is left empty.
        if (!par) {
            return {};
        }
        // Only the element of the unit system in use is kept. A bad element of the other system
        // still makes the record damaged.
        const std::string &elemento = m_enMKS ? par->mks : par->si;
        const std::string_view mascara = m_enMKS ? mascaraMKS : mascaraSI;
        // A zero under the mask is shown as blank, so a stored zero reads back as an empty box.
        // ParGuardado keeps that zero.
        if (EsCeroDeMascara(elemento, mascara)) {
            return {};
        }
        return Caja(desplazamiento, elemento);
    }

    // A pair whose element is shown as stored, a zero included.
    CajaCargada ParGuardado(std::int32_t desplazamiento)
    {
        const std::optional<ElementosPar> par = Elementos(desplazamiento);
        if (!par) {
            return {};
        }
        return Caja(desplazamiento, m_enMKS ? par->mks : par->si);
    }

private:
    void Marca(std::int32_t desplazamiento)
    {
        // Only the first damage is kept. Later reads still run, and still fill their fields, but
        // they do not overwrite it.
        if (m_registro == 0) {
            m_registro = m_base + desplazamiento;
        }
    }

    CajaCargada Caja(std::int32_t desplazamiento, const std::string &s)
    {
        // A blank value gives an empty box without marking. Text that is not a number is damage.
        if (EstaVacio(s)) {
            return {};
        }
        const std::optional<double> valor = LeeReal(s, m_ejecucion);
        if (!valor) {
            Marca(desplazamiento);
            return {};
        }
        return {s, *valor};
    }

    // Both elements of a pair, each empty or a number.
    std::optional<ElementosPar> Elementos(std::int32_t desplazamiento)
    {
        std::optional<ElementosPar> par = SeparaPar(Numerico(desplazamiento));
        // A record that cannot be split into a pair is damage.
        if (!par) {
            Marca(desplazamiento);
            return std::nullopt;
        }
        // Each element must be blank or a number.
        for (const std::string *e : {&par->mks, &par->si}) {
            if (!EstaVacio(*e) && !LeeReal(*e, m_ejecucion)) {
                Marca(desplazamiento);
                return std::nullopt;
            }
        }
        return par;
    }

    const FicheroRegistros &m_fichero;
    std::int32_t m_base;
    bool m_enMKS;
    const EstadoEjecucion &m_ejecucion;
    std::int32_t m_registro = 0;
};

} // namespace

// Element k-1 is record k. Record 1 is the version mark. Record 9 holds only the MKS value of the
// pressure increment, and record 10 holds the whole pair. LeeCabecera reads record 10, not 9.
std::array<std::string, RegistrosCabecera> TextosCabecera(const CabeceraObra &c,
                                                          std::string_view sep)
{
    // Header pairs use the same mask for both systems.
    const auto par = [sep](ParValores v) { return TextoPar(v, Mascara2, Mascara2, sep); };
    return {
        std::string(MarcaVersion),
        std::string(PrefijoIdioma) + TextoReal(c.Idioma, MascaraIdioma, sep) + " " +
            c.NombreIdioma,
        std::string(PrefijoUnidades) + c.SistemaUnidades + std::string(27, ' '),
        std::string(PrefijoGolpeAriete) + (c.GolpeArieteCalculado ? "Si" : "No"),
        c.Obra,
        c.Cliente,
        par(c.DPInicialObra),
        par(c.DPFinalObra),
        TextoReal(c.IncrementoPresionObra.mks, Mascara2, sep),
        par(c.IncrementoPresionObra),
        par(c.MDPInicialObra),
        par(c.MDPFinalObra),
        c.Alt1,
        c.Alt2,
        c.Alt3,
        "0",
        "0",
        "0",
        "0",
        TextoEntero(c.NumeroTramos),
    };
}

// The run is taken by value and returned cleared. A post-tensioned typology empties the fields
// written at block records 10 to 22, except 14. Any other typology empties records 23 to 37 and
// 64.
BloqueTramo SinMaterialesAjenos(BloqueTramo b)
{
    if (EsTipologiaPostesada(b.Tipologia)) {
        b.FijaArmaduraExterior = false;
        b.ArmaduraExteriorMaxima = 0;
        b.TipoControl = 0;
        b.IndicadorCamisa = 0;
        b.CAMMAX = 0;
        b.FCK = {};
        b.Fct = {};
        b.Fyk = {};
        b.Fyd = {};
        b.GamaB = 0;
        b.GamaY = 0;
        b.GamaF = 0;
    } else {
        b.FijaPresionPrimario = false;
        b.CoefPresionPrimario = 0;
        b.Delca = 0;
        b.Es = {};
        b.Ep = {};
        b.Fckno = {};
        b.Fckn = {};
        b.Fckr = {};
        b.SFck = {};
        b.Sf = {};
        b.Rel = 0;
        b.Fic = 0;
        b.Fir = 0;
        b.Epsc = 0;
        b.Epsr = 0;
        // The cylinder steel of a post-tensioned run, which the clearing of a run never empties:
        // a reinforced run keeps none.
        b.FykPost = {};
    }
    return b;
}

// The trailing numbers are each record's offset from the block's base. Offset 6 repeats the count
// of runs, and LeeBloque starts reading at 7.
std::array<std::string, RegistrosBloque>
TextosBloque(const BloqueTramo &b, std::int16_t numeroTramos, std::string_view sep)
{
    const auto real = [sep](double v, std::string_view mascara) {
        return TextoReal(v, mascara, sep);
    };
    const auto par = [sep](ParValores v, std::string_view mks, std::string_view si) {
        return TextoPar(v, mks, si, sep);
    };
    // Check boxes are written as 1 or 0. The reader also accepts 2, which reads as not ticked.
    const auto casilla = [](bool marcada) { return std::string(marcada ? "1" : "0"); };
    return {
        TextoEntero(numeroTramos),                         // 6
        b.Numero,                                          // 7
        b.Descripcion,                                     // 8
        TextoEntero(b.Tipologia),                          // 9
        casilla(b.FijaArmaduraExterior),                   // 10
        real(b.ArmaduraExteriorMaxima, Mascara3),          // 11
        TextoEntero(b.TipoControl),                        // 12
        TextoEntero(b.IndicadorCamisa),                    // 13
        TextoEntero(b.ClaseFisuracion),                    // 14
        real(b.CAMMAX, Mascara1),                          // 15
        par(b.FCK, MascaraEntera, Mascara1),               // 16
        par(b.Fct, MascaraEntera, Mascara1),               // 17
        par(b.Fyk, MascaraEntera, Mascara1),               // 18
        par(b.Fyd, MascaraEntera, Mascara1),               // 19
        real(b.GamaB, Mascara2),                           // 20
        real(b.GamaY, Mascara2),                           // 21
        real(b.GamaF, Mascara2),                           // 22
        casilla(b.FijaPresionPrimario),                    // 23
        real(b.CoefPresionPrimario, Mascara3),             // 24
        real(b.Delca, Mascara2),                           // 25
        par(b.Es, MascaraModulo, MascaraEntera),           // 26
        par(b.Ep, MascaraModulo, MascaraEntera),           // 27
        par(b.Fckno, MascaraEntera, Mascara1),             // 28
        par(b.Fckn, MascaraEntera, Mascara1),              // 29
        par(b.Fckr, MascaraEntera, Mascara1),              // 30
        par(b.SFck, MascaraEntera, MascaraEntera),         // 31
        par(b.Sf, MascaraEntera, MascaraEntera),           // 32
        real(b.Rel, Mascara2),                             // 33
        real(b.Fic, Mascara3),                             // 34
        real(b.Fir, Mascara3),                             // 35
        real(b.Epsc, Mascara4),                            // 36
        real(b.Epsr, Mascara4),                            // 37
        real(b.vDi, Mascara3),                             // 38
        real(b.ESP, Mascara1),                             // 39
        real(b.vDE, Mascara3),                             // 40
        real(b.RECI, Mascara1),                            // 41
        real(b.RECE, Mascara1),                            // 42
        real(b.vGAMAB, Mascara2),                          // 43
        TextoEntero(b.vICUNA),                             // 44
        TextoEntero(b.CodigoColocacion),                   // 45
        real(b.AlturaInicialTramo, Mascara2),              // 46
        real(b.AnchoZanja, Mascara3),                      // 47
        real(b.vGAMAT, Mascara2),                          // 48
        real(b.AnguloRozamiento, Mascara2),                // 49
        TextoEntero(b.TipoRelleno),                        // 50
        real(b.DistanciaTerrenoNatural, Mascara2),         // 51
        TextoEntero(b.IndiceAsentamiento),                 // 52
        par(b.CargaVerticalTotal, Mascara3, Mascara3),     // 53
        TextoEntero(b.CalculoCargas),                      // 54
        TextoEntero(b.TipoCargaConcentrada),               // 55
        par(b.DPInicialTramo, Mascara2, Mascara2),         // 56
        par(b.DPFinalTramo, Mascara2, Mascara2),           // 57
        real(b.IncrementoPresionTramo.mks, Mascara2),      // 58
        par(b.MDPInicialTramo, Mascara2, Mascara2),        // 59
        par(b.MDPFinalTramo, Mascara2, Mascara2),          // 60
        real(b.AlturaFinalTramo, Mascara2),                // 61
        real(b.IncrementoAltura, Mascara2),                // 62
        par(b.IncrementoPresionTramo, Mascara2, Mascara2), // 63
        par(b.FykPost, MascaraEntera, Mascara1),           // 64
        "0",                                               // 65
        "0",                                               // 66
    };
}

LecturaCabecera LeeCabecera(const FicheroRegistros &fichero, const EstadoEjecucion &ejecucion)
{
    LecturaCabecera lectura;
    CabeceraCargada &c = lectura.cabecera;
    // Each failure returns the reading so far, together with the kind of failure and the record it
    // was found at.
    const auto falla = [&](FalloCabecera fallo, std::int32_t registro) {
        lectura.fallo = fallo;
        lectura.registro = registro;
        return lectura;
    };

    if (fichero.Vacio()) {
        return falla(FalloCabecera::Vacio, 1);
    }
    // Only a file that starts as every version's project file did is told it is of another
    // version; anything else chosen as a project is no project file at all.
    const std::optional<std::string> version = fichero.LeeRegistro(1);
    // A file whose first record lacks the version prefix is not a project at all. A file that has
    // the prefix but another mark is reported as another version.
    if (!version || !version->starts_with(PrefijoVersion)) {
        return falla(FalloCabecera::NoEsObra, 1);
    }
    if (*version != MarcaVersion) {
        return falla(FalloCabecera::Version, 1);
    }
    const std::optional<std::string> idioma = fichero.LeeRegistro(2);
    if (!idioma || !idioma->starts_with(PrefijoIdioma)) {
        return falla(FalloCabecera::Idioma, 2);
    }
    // Only the two characters after the prefix are taken, not the language name written after the
    // number.
    c.TextoIdioma = ValorCabecera(*idioma, 2);
    const std::optional<std::string> unidades = fichero.LeeRegistro(3);
    if (!unidades || !unidades->starts_with(PrefijoUnidades)) {
        return falla(FalloCabecera::Unidades, 3);
    }
    // Anything other than exactly "MKS", a blank value included, is read as SI.
    c.SistemaUnidades = ValorCabecera(*unidades, LargoValorCabecera) == "MKS" ? "MKS" : "SI";
    const std::optional<std::string> golpe = fichero.LeeRegistro(4);
    if (!golpe || !golpe->starts_with(PrefijoGolpeAriete)) {
        return falla(FalloCabecera::GolpeAriete, 4);
    }
    c.GolpeArieteCalculado = RespuestaSi(ValorCabecera(*golpe, LargoValorCabecera));

    // With base 0, the offsets below are record numbers themselves.
    Lector lector(fichero, 0, c.SistemaUnidades == "MKS", ejecucion);
    c.Obra = lector.Texto(5);
    c.Cliente = lector.Texto(6);
    c.Prs1 = lector.Par(7, Mascara2, Mascara2);
    c.Prs2 = lector.Par(8, Mascara2, Mascara2);
    c.Prs3 = lector.Par(10, Mascara2, Mascara2);
    c.PrsM1 = lector.Par(11, Mascara2, Mascara2);
    c.PrsM2 = lector.Par(12, Mascara2, Mascara2);
    c.Alt1 = lector.Numero(13);
    c.Alt2 = lector.Numero(14);
    c.Alt3 = lector.Numero(15);
    // A count outside 0..MaximoTramos is damage and reads as 0, so the loop that follows reads no
    // run numbers.
    c.NumeroTramos = lector.Codigo(RegistroNumeroTramos, 0, MaximoTramos);
    // The loop stops at the first damage. A blank run number is skipped, but each kept number is
    // stored with its position k, so gaps keep their places.
    for (std::int16_t k = 1; k <= c.NumeroTramos && !lector.Danado(); ++k) {
        const std::string numero = Recorta(lector.Numerico(RegistroNumeroTramo(k)));
        if (!numero.empty()) {
            c.Tramos.push_back({numero, k});
        }
    }
    // Damage anywhere from record 5 on is reported as Danada, at the first damaged record.
    if (lector.Danado()) {
        return falla(FalloCabecera::Danada, lector.Registro());
    }
    return lectura;
}

LecturaBloque LeeBloque(const FicheroRegistros &fichero, std::int16_t k, bool enMKS,
                        const EstadoEjecucion &ejecucion)
{
    LecturaBloque lectura;
    // A run number out of range reads nothing. It reports record 0 below the range and
    // MaximoNumeroRegistro above it.
    if (k < 1 || k > MaximoTramos) {
        lectura.registro = k < 1 ? 0 : MaximoNumeroRegistro;
        return lectura;
    }
    // Each offset below is added to the base of run k's block.
    Lector l(fichero, BaseBloque(k), enMKS, ejecucion);
    BloqueCargado &b = lectura.bloque;
    // These bounds cover every int16 value, so these codes are damaged only when they cannot be
    // parsed.
    constexpr std::int16_t Cualquiera = -32768;
    constexpr std::int16_t Maximo = 32767;

    b.edTramo = l.Texto(7);
    b.edDescriTramo = l.Texto(8);
    b.Tipologia = l.Codigo(9, Cualquiera, Maximo);
    b.edIcontes0 = l.Casilla(10);
    b.edAdato = l.Numero(11);
    b.TipoControl = l.Codigo(12, 0, 2);
    b.IndicadorCamisa = l.Codigo(13, 0, 2);
    b.edCamMax = l.Numero(15);
    // Offsets 16 to 19 and 53 keep a stored zero. The other pairs show a zero as blank.
    b.edFck = l.ParGuardado(16);
    b.edFct = l.ParGuardado(17);
    b.edFyk = l.ParGuardado(18);
    b.edFyd = l.ParGuardado(19);
    b.edGamaB = l.Numero(20);
    b.edIcontes1 = l.Casilla(23);
    b.edCoepre1 = l.Numero(24);
    b.edDelca = l.Numero(25);
    b.edEs = l.Par(26, MascaraModulo, MascaraEntera);
    b.edEp = l.Par(27, MascaraModulo, MascaraEntera);
    b.edFckno = l.Par(28, MascaraEntera, Mascara1);
    b.edFckn = l.Par(29, MascaraEntera, Mascara1);
    b.edFckr = l.Par(30, MascaraEntera, Mascara1);
    b.edSFck = l.Par(31, MascaraEntera, MascaraEntera);
    b.edSf = l.Par(32, MascaraEntera, MascaraEntera);
    b.edRel = l.Numero(33);
    b.edFic = l.Numero(34);
    b.edFir = l.Numero(35);
    b.edEpsc = l.Numero(36);
    b.edEpsr = l.Numero(37);
    b.edDi0 = l.Numero(38);
    b.edEsp0 = l.Numero(39);
    b.edDe0 = l.Numero(40);
    b.edReci0 = l.Numero(41);
    b.edRece0 = l.Numero(42);
    b.edGc0 = l.Numero(43);
    b.vICUNA = l.Codigo(44, 0, 2);
    b.CodigoColocacion = l.Codigo(45, Cualquiera, Maximo);
    b.edHr0 = l.Numero(46);
    b.edB0 = l.Numero(47);
    b.edGr0 = l.Numero(48);
    b.edFi0 = l.Numero(49);
    b.TipoRelleno = l.Codigo(50, Cualquiera, Maximo);
    b.edHr1 = l.Numero(51);
    b.IndiceAsentamiento = l.Codigo(52, 0, 3);
    b.edQDato0 = l.ParGuardado(53);
    // An empty record: the loads follow the total load, as the validation decides them.
    const std::string calculo = l.Numerico(54);
    // Example: a total load of 0.0005 gives 1, and 2.5 gives 0. A record that is not blank is read
    // as a code instead.
    b.CalculoCargas = EstaVacio(calculo) ? static_cast<std::int16_t>(b.edQDato0.valor < 0.001)
                                         : l.Codigo(54, Cualquiera, Maximo);
    // An empty record is no choice at all (-1); 0 is the first entry, "none".
    b.TipoCargaConcentrada = EstaVacio(l.Numerico(55)) ? std::int16_t{-1} : l.Codigo(55, -1, 4);
    b.edPrs1Tram = l.Par(56, Mascara2, Mascara2);
    b.edPrs2Tram = l.Par(57, Mascara2, Mascara2);
    b.edPrsM1Tram = l.Par(59, Mascara2, Mascara2);
    b.edPrsM2Tram = l.Par(60, Mascara2, Mascara2);
    b.edHr0Final = l.Numero(61);
    b.edHr0Delta = l.Numero(62);
    b.edPrs3Tram = l.Par(63, Mascara2, Mascara2);
    b.edFYKPost = l.Par(64, MascaraEntera, Mascara1);

    // correcta holds only when no record was damaged. The record number is then 0.
    lectura.correcta = !l.Danado();
    lectura.registro = l.Registro();
    return lectura;
}

} // namespace dravek
