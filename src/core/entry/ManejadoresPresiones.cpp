// Handlers of the project's and the run's pressure and fill-height ranges and of the run's
// description. They keep the range variables in step with the boxes, derive a DP left empty
// (MDP / 1.1) and a final value left empty (the initial one), refuse inconsistent ranges, and
// open or close the boxes that a range without extent makes meaningless. A run value of 0 means
// the project's.

#include "core/engine/PresionesCaso.h"
#include "core/entry/AyudasManejadores.h"
#include "core/entry/CapturaDatos.h"
#include "core/model/TextosComunes.h"

#include <string>

namespace dravek {

using namespace manejadores;

namespace {

constexpr std::string_view Mascara = "#####0.00";
constexpr double MinimoRango = -1e-10;     // lets an empty box through as 0
constexpr double MinimoIncremento = 1e-10; // an empty or zero step is refused
// Lower bound for the project's initial height in edAlt1_Validate, and for a run's own initial
// height when the project has no height of its own.
constexpr double AlturaMinima = 1.0;       // m

// Message keys passed to T to get the text that each check shows.
constexpr std::int32_t TextoAlturaMenorUno = 171;
constexpr std::int32_t TextoSinMDPInicial = 273;
constexpr std::int32_t TextoMDPMenorQueDP = 274;
constexpr std::int32_t TextoSinIncremento = 276;
constexpr std::int32_t TextoAlturaFinalMenor = 310;
constexpr std::int32_t TextoPresionInicialDP = 519;
constexpr std::int32_t TextoPresionFinalDP = 520;
constexpr std::int32_t TextoDPFinalMenorTramo = 521;
constexpr std::int32_t TextoDPFinalMenorObra = 522;
// The run's own message for its heights is the same literal in every language.
constexpr const char *AlturaFinalMenorTramo = "Altura de tierras Final Inferior a la Inicial";

// Reads the box into the variable through Comprueba, with the caption looked up by its key; every
// caller here sets Cancel when this returns false.
bool CompruebaCaja(CapturaDatos &v, const ControlTexto &caja, double minimo, double &variable,
                   std::int32_t caption)
{
    return Comprueba(v, caja, minimo, variable, T(v, caption));
}

// The order the boxes are opened in is the rule's own; only the three properties change.
void AbreCajaFondoPrimero(ControlTexto &caja)
{
    caja.BackColor = ColorFondo::Editable;
    caja.Locked = false;
    caja.Enabled = true;
}

// Locks, disables and sets the closed background; the box's text and variable are left alone, so
// callers that must also blank a box follow this with ponTexto.
void CierraCaja(ControlTexto &caja)
{
    caja.Locked = true;
    caja.Enabled = false;
    caja.BackColor = ColorFondo::Cerrado;
}

// An ordered pair of boxes (an initial and a final value) is judged when the focus leaves the
// pair, not between its two boxes: the engineer who has typed an initial value above the final
// one may mend either box next, and a check that sent the focus from one to the other would
// let only the final one be mended. Leaving one box for its partner checks nothing of the
// order; the save and the calculation check the whole range again.
bool HaciaLaPareja(const CapturaDatos &v, const Control &pareja)
{
    // Any destination other than this exact partner, including a box outside the pair, makes this
    // false and so lets the order check run.
    return v.DestinoFoco() == &pareja;
}

// The final box of a pair can be typed in: a closed one follows the initial value by the
// rules of its range, so the initial box must not hold the pair's order against it.
bool Abierta(const ControlTexto &caja)
{
    // All three must hold: a hidden, disabled or locked final box makes the initial box skip the
    // order check.
    return caja.Visible && caja.Enabled && !caja.Locked;
}

// A final value below the initial one: a pair the engineer has not finished mending.
bool Desordenado(double inicial, double final)
{
    // A final of 0 or less counts as not yet given and is never out of order: initial 5 with final
    // 0 is false, initial 5 with final 3 is true, and equal values are false.
    return final > 0 && final < inicial;
}

} // namespace

// Project pressures.

void CapturaDatos::edPrsM1_GotFocus() {}

// Reads the project's initial MDP. A value of 0 or less keeps the focus. Otherwise it is shown, an
// empty initial DP is derived from it, its order against an open final MDP is checked, and the
// opening held back on the final box is carried out.
void CapturaDatos::edPrsM1_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    const bool leido =
        CompruebaCaja(*this, edPrsM1, MinimoRango, o.MDPInicialObra, TextoMDPInicial);
    if (!leido) {
        Cancel = true;
    }
    // Tested even after a refused read, with whatever Comprueba left in the variable; the return
    // comes before any DP is derived from a non-positive MDP.
    if (o.MDPInicialObra <= 0) {
        Cancel = true;
        // A number refused has had its message, and the box shows what it holds again.
        if (leido) {
            Avisa(*this, T(*this, TextoSinMDPInicial));
        }
        return;
    }
    Muestra(*this, edPrsM1, o.MDPInicialObra, Mascara);
    // Only an empty DP is derived, so a DP typed earlier survives a later change of MDP.
    if (o.DPInicialObra == 0) {
        o.DPInicialObra = o.MDPInicialObra / RelacionMDPDP;
    }
    MuestraOBlanco(*this, edPrs1, o.DPInicialObra, Mascara);
    // A Cancel already set by a refused read skips this check, so the engineer gets one message at
    // a time.
    if (!Cancel && !HaciaLaPareja(*this, edPrsM2) && Abierta(edPrsM2) &&
        Desordenado(o.MDPInicialObra, o.MDPFinalObra)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPFinalMenor));
    }
    if (!Cancel) {
        // Runs only for an accepted, ordered value; it passes the final box and its leave handler,
        // so the opening that edPrsM2_LostFocus held back while the pair was out of order can run
        // now.
        AplicaAperturaAplazada(edPrsM2, &CapturaDatos::edPrsM2_LostFocus);
    }
}

void CapturaDatos::edPrs1_GotFocus() {}

// Unlike the MDP box, a refused read does not return here: an empty or refused DP is still derived
// again from the initial MDP and compared with it.
void CapturaDatos::edPrs1_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    if (!CompruebaCaja(*this, edPrs1, MinimoRango, o.DPInicialObra, TextoPresionInicialDP)) {
        Cancel = true;
    }
    if (o.DPInicialObra == 0) {
        o.DPInicialObra = o.MDPInicialObra / RelacionMDPDP;
    }
    // DP may equal MDP but not exceed it; DP 11 against MDP 10 is refused, and the return leaves
    // the box as typed so it can be mended.
    if (o.DPInicialObra > o.MDPInicialObra) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPMenorQueDP));
        return;
    }
    Muestra(*this, edPrs1, o.DPInicialObra, Mascara);
    if (!Cancel && !HaciaLaPareja(*this, edPrs2) && Abierta(edPrs2) &&
        Desordenado(o.DPInicialObra, o.DPFinalObra)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoDPFinalMenorObra));
    }
}

// Runs on every leave of the box. When the MDP range has no extent, the final DP is set to the
// initial one and its box is closed: MDP 10 to 10 with DP 9 gives a final DP of 9.
void CapturaDatos::edPrs1_LostFocus()
{
    DatosObra &o = m_estado.obra;
    if (o.DPInicialObra == 0) {
        o.DPInicialObra = o.MDPInicialObra / RelacionMDPDP;
    }
    Muestra(*this, edPrs1, o.DPInicialObra, Mascara);
    // A single MDP value has a single DP.
    if (o.MDPInicialObra == o.MDPFinalObra) {
        o.DPFinalObra = o.DPInicialObra;
        Muestra(*this, edPrs2, o.DPFinalObra, Mascara);
        CierraCaja(edPrs2);
    }
}

// Enables the step box and the final MDP box on entry; their locking and background are left as
// they were.
void CapturaDatos::edPrsM2_GotFocus()
{
    edPrs3.Enabled = true;
    edPrsM2.Enabled = true;
}

// Reads the final MDP. A refused read returns at once; a value below the initial one is refused
// unless the focus goes to the initial box; an empty final takes the initial value; a range
// without extent sets the step to 0.
void CapturaDatos::edPrsM2_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    if (!CompruebaCaja(*this, edPrsM2, MinimoRango, o.MDPFinalObra, TextoMDPFinal)) {
        Cancel = true;
        return;
    }
    // This runs before an empty final is filled in, but Desordenado ignores a final of 0 anyway.
    if (!HaciaLaPareja(*this, edPrsM1) && Desordenado(o.MDPInicialObra, o.MDPFinalObra)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPFinalMenor));
        return;
    }
    // Kept apart so that a final taken from the initial value also rewrites the step box as 0 even
    // when the step was already 0: initial 8 and an empty final give final 8 and a step box
    // showing 0.
    const bool tomaLaInicial = o.MDPFinalObra == 0 && o.MDPInicialObra > 0;
    if (tomaLaInicial) {
        o.MDPFinalObra = o.MDPInicialObra;
    }
    // A single MDP already read so, its increment 0 in a closed box that may stand blank, is
    // left as it shows: a range only passed through is no change of the project.
    if ((o.MDPFinalObra <= 0 || o.MDPFinalObra == o.MDPInicialObra) &&
        (o.IncrementoPresionObra != 0 || tomaLaInicial)) {
        o.IncrementoPresionObra = 0;
        Muestra(*this, edPrs3, 0, "#####0");
    }
    MuestraOBlanco(*this, edPrsM2, o.MDPFinalObra, Mascara);
    // A final DP already given is kept; only an empty one is derived, here from the final MDP.
    if (o.DPFinalObra == 0) {
        o.DPFinalObra = o.MDPFinalObra / RelacionMDPDP;
    }
    MuestraOBlanco(*this, edPrs2, o.DPFinalObra, Mascara);
}

// Decides which boxes after the range can be used. A pair out of order holds this back; a final of
// 0 or less leaves the boxes as they are; a rising range opens the step and the final DP; a range
// without extent closes both.
void CapturaDatos::edPrsM2_LostFocus()
{
    const DatosObra &o = m_estado.obra;
    // The boxes that follow the range wait until the pair is mended.
    if (Desordenado(o.MDPInicialObra, o.MDPFinalObra)) {
        AplazaApertura(edPrsM2);
        return;
    }
    AplicaApertura(edPrsM2);
    if (o.MDPFinalObra <= 0) {
        return;
    }
    // MDP 10 to 12 opens edPrs3 and edPrs2; MDP 10 to 10 closes them.
    if (o.MDPFinalObra > o.MDPInicialObra) {
        AbreCajaFondoPrimero(edPrs3);
        AbreCajaFondoPrimero(edPrs2);
    } else {
        CierraCaja(edPrs3);
        CierraCaja(edPrs2);
    }
}

void CapturaDatos::edPrs2_GotFocus() {}

// Reads the final DP. A value below 0.01, on a rising MDP range with an initial DP given, is
// replaced by the final MDP divided by RelacionMDPDP. The DP order is then checked, and the final
// DP must not exceed the final MDP.
void CapturaDatos::edPrs2_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    if (!CompruebaCaja(*this, edPrs2, MinimoRango, o.DPFinalObra, TextoPresionFinalDP)) {
        Cancel = true;
        return;
    }
    if (o.DPInicialObra > 0 && o.MDPFinalObra > o.MDPInicialObra && o.DPFinalObra < 0.01) {
        o.DPFinalObra = o.MDPFinalObra / RelacionMDPDP;
    }
    if (!HaciaLaPareja(*this, edPrs1) && Desordenado(o.DPInicialObra, o.DPFinalObra)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoDPFinalMenorObra));
        return;
    }
    // Compared with the final MDP, not the initial one: a final DP of 11 against a final MDP of 10
    // is refused.
    if (o.DPFinalObra > o.MDPFinalObra) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPMenorQueDP));
        return;
    }
    Muestra(*this, edPrs2, o.DPFinalObra, Mascara);
}

void CapturaDatos::edPrs2_LostFocus() {}

void CapturaDatos::edPrs3_GotFocus() {}

// The step is read only for a rising MDP range, with MinimoIncremento as its floor; on any other
// range it is set to 0.
void CapturaDatos::edPrs3_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    if (o.MDPFinalObra > o.MDPInicialObra) {
        if (!CompruebaCaja(*this, edPrs3, MinimoIncremento, o.IncrementoPresionObra,
                           TextoIncrementoPresion)) {
            Cancel = true;
        }
    } else {
        o.IncrementoPresionObra = 0;
    }
    // Because a non-rising range has its step set to 0, this fires for a positive final below the
    // initial value, e.g. MDP 10 to 8.
    if (!Cancel && o.MDPFinalObra > 0 && o.IncrementoPresionObra == 0 &&
        o.MDPInicialObra != o.MDPFinalObra) {
        Cancel = true;
        Avisa(*this, T(*this, TextoSinIncremento));
    }
    // A step of 0 is not written back, so the box keeps whatever text it had.
    if (o.IncrementoPresionObra > 0) {
        Muestra(*this, edPrs3, o.IncrementoPresionObra, Mascara);
    }
}

// Run pressures.

void CapturaDatos::edPrsM1Tram_GotFocus() {}

// Run version of edPrsM1_Validate without the positive check: 0 is accepted, because a run value
// of 0 stands for the project's, and it is written through MuestraOBlanco.
void CapturaDatos::edPrsM1Tram_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (!CompruebaCaja(*this, edPrsM1Tram, MinimoRango, t.MDPInicialTramo, TextoMDPInicial)) {
        Cancel = true;
    }
    MuestraOBlanco(*this, edPrsM1Tram, t.MDPInicialTramo, Mascara);
    // Only enables the step box for a rising range; it never disables or unlocks it.
    if (t.MDPInicialTramo < t.MDPFinalTramo) {
        edPrs3Tram.Enabled = true;
    }
    if (t.DPInicialTramo == 0) {
        // Derived from the run's own MDP, so with MDPInicialTramo also at 0 the run DP stays 0.
        t.DPInicialTramo = t.MDPInicialTramo / RelacionMDPDP;
    }
    MuestraOBlanco(*this, edPrs1Tram, t.DPInicialTramo, Mascara);
    if (!Cancel && !HaciaLaPareja(*this, edPrsM2Tram) && Abierta(edPrsM2Tram) &&
        Desordenado(t.MDPInicialTramo, t.MDPFinalTramo)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPFinalMenor));
    }
    if (!Cancel) {
        AplicaAperturaAplazada(edPrsM2Tram, &CapturaDatos::edPrsM2Tram_LostFocus);
    }
}

void CapturaDatos::edPrs1Tram_GotFocus() {}

// Like edPrs1_Validate for the run, and it also carries out the opening that edPrs2Tram_LostFocus
// held back while the DP pair was out of order.
void CapturaDatos::edPrs1Tram_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (!CompruebaCaja(*this, edPrs1Tram, MinimoRango, t.DPInicialTramo, TextoPresionInicialDP)) {
        Cancel = true;
    }
    if (t.DPInicialTramo == 0) {
        t.DPInicialTramo = t.MDPInicialTramo / RelacionMDPDP;
    }
    // Compared with the run's own initial MDP, not the project's.
    if (t.DPInicialTramo > t.MDPInicialTramo) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPMenorQueDP));
        return;
    }
    MuestraOBlanco(*this, edPrs1Tram, t.DPInicialTramo, Mascara);
    if (!Cancel && !HaciaLaPareja(*this, edPrs2Tram) && Abierta(edPrs2Tram) &&
        Desordenado(t.DPInicialTramo, t.DPFinalTramo)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoDPFinalMenorTramo));
    }
    if (!Cancel) {
        AplicaAperturaAplazada(edPrs2Tram, &CapturaDatos::edPrs2Tram_LostFocus);
    }
}

// Run version of edPrs1_LostFocus: a run MDP range without extent forces the final DP to equal the
// initial DP and closes that box.
void CapturaDatos::edPrs1Tram_LostFocus()
{
    DatosTramo &t = m_estado.tramo;
    if (t.DPInicialTramo == 0) {
        t.DPInicialTramo = t.MDPInicialTramo / RelacionMDPDP;
    }
    MuestraOBlanco(*this, edPrs1Tram, t.DPInicialTramo, Mascara);
    if (t.MDPInicialTramo == t.MDPFinalTramo) {
        t.DPFinalTramo = t.DPInicialTramo;
        MuestraOBlanco(*this, edPrs2Tram, t.DPFinalTramo, Mascara);
        CierraCaja(edPrs2Tram);
    }
}

void CapturaDatos::edPrsM2Tram_GotFocus()
{
    edPrs3Tram.Enabled = true;
    edPrsM2Tram.Enabled = true;
}

// Differs from the project's handler in two ways: a step already at 0 is not rewritten when the
// final was only taken from the initial value, and a rising range enables the step box.
void CapturaDatos::edPrsM2Tram_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (!CompruebaCaja(*this, edPrsM2Tram, MinimoRango, t.MDPFinalTramo, TextoMDPFinal)) {
        Cancel = true;
        return;
    }
    if (!HaciaLaPareja(*this, edPrsM1Tram) && Desordenado(t.MDPInicialTramo, t.MDPFinalTramo)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPFinalMenor));
        return;
    }
    if (t.MDPFinalTramo == 0 && t.MDPInicialTramo > 0) {
        t.MDPFinalTramo = t.MDPInicialTramo;
    }
    // Only a nonzero step is reset, so a step of 0 keeps its box text.
    if ((t.MDPFinalTramo <= 0 || t.MDPFinalTramo == t.MDPInicialTramo) &&
        t.IncrementoPresionTramo != 0) {
        t.IncrementoPresionTramo = 0;
        Muestra(*this, edPrs3Tram, 0, "#####0");
    }
    MuestraOBlanco(*this, edPrsM2Tram, t.MDPFinalTramo, Mascara);
    if (t.DPFinalTramo == 0) {
        t.DPFinalTramo = t.MDPFinalTramo / RelacionMDPDP;
    }
    MuestraOBlanco(*this, edPrs2Tram, t.DPFinalTramo, Mascara);
    if (t.MDPInicialTramo < t.MDPFinalTramo) {
        edPrs3Tram.Enabled = true;
    }
}

// Same decision as edPrsM2_LostFocus, applied to the run's final MDP, step and final DP boxes.
void CapturaDatos::edPrsM2Tram_LostFocus()
{
    const DatosTramo &t = m_estado.tramo;
    if (Desordenado(t.MDPInicialTramo, t.MDPFinalTramo)) {
        AplazaApertura(edPrsM2Tram);
        return;
    }
    AplicaApertura(edPrsM2Tram);
    if (t.MDPFinalTramo <= 0) {
        return;
    }
    if (t.MDPFinalTramo > t.MDPInicialTramo) {
        AbreCajaFondoPrimero(edPrs3Tram);
        AbreCajaFondoPrimero(edPrs2Tram);
    } else {
        CierraCaja(edPrs3Tram);
        CierraCaja(edPrs2Tram);
    }
}

void CapturaDatos::edPrs2Tram_GotFocus()
{
    edPrs3Tram.Enabled = true;
}

// Derives a final DP below 0.01 from the final MDP when the run's MDP range rises or stays flat
// (>=), where the project's handler asks for a strict rise.
void CapturaDatos::edPrs2Tram_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (!CompruebaCaja(*this, edPrs2Tram, MinimoRango, t.DPFinalTramo, TextoPresionFinalDP)) {
        Cancel = true;
        return;
    }
    if (t.DPInicialTramo > 0 && t.MDPFinalTramo >= t.MDPInicialTramo && t.DPFinalTramo < 0.01) {
        t.DPFinalTramo = t.MDPFinalTramo / RelacionMDPDP;
    }
    if (!HaciaLaPareja(*this, edPrs1Tram) && Desordenado(t.DPInicialTramo, t.DPFinalTramo)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoDPFinalMenorTramo));
        return;
    }
    if (t.DPFinalTramo > t.MDPFinalTramo) {
        Cancel = true;
        Avisa(*this, T(*this, TextoMDPMenorQueDP));
        return;
    }
    MuestraOBlanco(*this, edPrs2Tram, t.DPFinalTramo, Mascara);
}

// The run's DP range also drives the boxes. A rising DP range opens the step and the final MDP. A
// DP final at or below the initial one closes them. A DP range without extent, or a final of 0,
// also blanks both boxes and sets the step to 0: DP 5 to 5 does all three.
void CapturaDatos::edPrs2Tram_LostFocus()
{
    DatosTramo &t = m_estado.tramo;
    if (Desordenado(t.DPInicialTramo, t.DPFinalTramo)) {
        AplazaApertura(edPrs2Tram);
        return;
    }
    AplicaApertura(edPrs2Tram);
    if (t.DPFinalTramo > 0) {
        if (t.DPFinalTramo > t.DPInicialTramo) {
            AbreCajaFondoPrimero(edPrs3Tram);
            AbreCajaFondoPrimero(edPrsM2Tram);
        } else {
            CierraCaja(edPrs3Tram);
            CierraCaja(edPrsM2Tram);
        }
    }
    // A run DP range without extent has no step and shows no MDP final; MDPFinalTramo keeps
    // its value.
    if (t.DPFinalTramo == 0 || t.DPFinalTramo == t.DPInicialTramo) {
        CierraCaja(edPrs3Tram);
        ponTexto(edPrs3Tram, "");
        t.IncrementoPresionTramo = 0;
        CierraCaja(edPrsM2Tram);
        ponTexto(edPrsM2Tram, "");
    }
}

void CapturaDatos::edPrs3Tram_GotFocus() {}

// Same rules as edPrs3_Validate, applied to the run's MDP range and step.
void CapturaDatos::edPrs3Tram_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (t.MDPFinalTramo > t.MDPInicialTramo) {
        if (!CompruebaCaja(*this, edPrs3Tram, MinimoIncremento, t.IncrementoPresionTramo,
                           TextoIncrementoPresion)) {
            Cancel = true;
        }
    } else {
        t.IncrementoPresionTramo = 0;
    }
    if (!Cancel && t.MDPFinalTramo > 0 && t.IncrementoPresionTramo == 0 &&
        t.MDPInicialTramo != t.MDPFinalTramo) {
        Cancel = true;
        Avisa(*this, T(*this, TextoSinIncremento));
    }
    // Written only when the run has its own initial MDP; with MDPInicialTramo at 0 the box keeps
    // its text.
    if (t.MDPInicialTramo > 0 && t.IncrementoPresionTramo > 0) {
        Muestra(*this, edPrs3Tram, t.IncrementoPresionTramo, Mascara);
    }
}

// Project fill heights.

void CapturaDatos::edAlt1_GotFocus() {}

// Same shape as edPrsM1_Validate with AlturaMinima as the floor: 0.5 is refused and 1 passes. A
// refused read keeps the focus without a second message.
void CapturaDatos::edAlt1_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    const bool leido =
        CompruebaCaja(*this, edAlt1, MinimoRango, o.AlturaInicialObra, TextoAlturaInicial);
    if (!leido) {
        Cancel = true;
    }
    if (o.AlturaInicialObra < AlturaMinima) {
        Cancel = true;
        if (leido) {
            Avisa(*this, T(*this, TextoAlturaMenorUno));
        }
        return;
    }
    Muestra(*this, edAlt1, o.AlturaInicialObra, Mascara);
    if (!Cancel && !HaciaLaPareja(*this, edAlt2) && Abierta(edAlt2) &&
        Desordenado(o.AlturaInicialObra, o.AlturaFinalObra)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoAlturaFinalMenor));
    }
    if (!Cancel) {
        AplicaAperturaAplazada(edAlt2, &CapturaDatos::edAlt2_LostFocus);
    }
}

void CapturaDatos::edAlt2_GotFocus()
{
    edAlt3.Enabled = true;
}

// An empty final height takes the initial one, and an empty or flat height range sets the step to
// 0 and blanks its box: initial 2 with an empty final gives final 2 and a blank edAlt3.
void CapturaDatos::edAlt2_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    if (!CompruebaCaja(*this, edAlt2, MinimoRango, o.AlturaFinalObra, TextoAlturaFinal)) {
        Cancel = true;
        return;
    }
    if (!HaciaLaPareja(*this, edAlt1) && Desordenado(o.AlturaInicialObra, o.AlturaFinalObra)) {
        Cancel = true;
        Avisa(*this, T(*this, TextoAlturaFinalMenor));
        return;
    }
    if (o.AlturaFinalObra == 0 && o.AlturaInicialObra > 0) {
        o.AlturaFinalObra = o.AlturaInicialObra;
    }
    if (o.AlturaFinalObra <= 0 || o.AlturaFinalObra == o.AlturaInicialObra) {
        o.IncrementoAlturaObra = 0;
        ponTexto(edAlt3, "");
    }
    Muestra(*this, edAlt2, o.AlturaFinalObra, Mascara);
}

// Only the step box follows the height range. A rise opens it; a final at or below the initial one
// closes and blanks it; a final of 0 does the same.
void CapturaDatos::edAlt2_LostFocus()
{
    const DatosObra &o = m_estado.obra;
    if (Desordenado(o.AlturaInicialObra, o.AlturaFinalObra)) {
        AplazaApertura(edAlt2);
        return;
    }
    AplicaApertura(edAlt2);
    if (o.AlturaFinalObra > 0) {
        if (o.AlturaFinalObra > o.AlturaInicialObra) {
            AbreCajaFondoPrimero(edAlt3);
        } else {
            CierraCaja(edAlt3);
            ponTexto(edAlt3, "");
        }
    }
    if (o.AlturaFinalObra == 0) {
        CierraCaja(edAlt3);
        ponTexto(edAlt3, "");
    }
}

void CapturaDatos::edAlt3_GotFocus() {}

// Unlike the pressure steps, a zero step on a non-rising range is not refused, and the step, 0
// included, is always written back.
void CapturaDatos::edAlt3_Validate(bool &Cancel)
{
    DatosObra &o = m_estado.obra;
    if (o.AlturaFinalObra > o.AlturaInicialObra) {
        if (!CompruebaCaja(*this, edAlt3, MinimoIncremento, o.IncrementoAlturaObra,
                           TextoIncrementoAltura)) {
            Cancel = true;
        }
    } else {
        o.IncrementoAlturaObra = 0;
    }
    Muestra(*this, edAlt3, o.IncrementoAlturaObra, Mascara);
}

// Run fill heights.

void CapturaDatos::edHr0_GotFocus() {}

// The run's initial height also sets calculo.AlturaInicial, which falls back to the project's
// height when the run gives 0.
void CapturaDatos::edHr0_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    const DatosObra &o = m_estado.obra;
    // Without a project height the run must give its own, of at least 1 m.
    const double minimo = o.AlturaInicialObra <= 0 ? 0.001 : 0.0;
    const bool leido =
        CompruebaCaja(*this, edHr0, minimo, t.AlturaInicialTramo, TextoAlturaInicial);
    if (!leido) {
        Cancel = true;
    }
    // The 0.001 floor lets Comprueba refuse an empty box; this step then refuses values from 0.001
    // up to just below 1 m, such as 0.5. When the project has a height, the floor is 0 and this
    // check is skipped.
    if (leido && minimo > 0 && t.AlturaInicialTramo < AlturaMinima) {
        Cancel = true;
        Avisa(*this, T(*this, TextoAlturaMenorUno));
    }
    // A run height of 0 blanks the box and passes the project's height to the calculation: project
    // 3 with run 0 gives AlturaInicial 3.
    if (t.AlturaInicialTramo != 0) {
        Muestra(*this, edHr0, t.AlturaInicialTramo, Mascara);
        m_estado.calculo.AlturaInicial = t.AlturaInicialTramo;
    } else {
        ponTexto(edHr0, "");
        m_estado.calculo.AlturaInicial = o.AlturaInicialObra;
    }
    if (!Cancel && !HaciaLaPareja(*this, edHr0Final) && Abierta(edHr0Final) &&
        Desordenado(t.AlturaInicialTramo, t.AlturaFinalTramo)) {
        Cancel = true;
        Avisa(*this, AlturaFinalMenorTramo);
    }
    if (!Cancel) {
        AplicaAperturaAplazada(edHr0Final, &CapturaDatos::edHr0Final_LostFocus);
    }
}

void CapturaDatos::edHr0Final_GotFocus()
{
    edHr0Delta.Enabled = true;
}

void CapturaDatos::edHr0Final_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (!CompruebaCaja(*this, edHr0Final, MinimoRango, t.AlturaFinalTramo, TextoAlturaFinal)) {
        Cancel = true;
        return;
    }
    if (!HaciaLaPareja(*this, edHr0) && Desordenado(t.AlturaInicialTramo, t.AlturaFinalTramo)) {
        Cancel = true;
        Avisa(*this, AlturaFinalMenorTramo);
        return;
    }
    if (t.AlturaFinalTramo == 0 && t.AlturaInicialTramo > 0) {
        t.AlturaFinalTramo = t.AlturaInicialTramo;
    }
    if (t.AlturaFinalTramo <= 0 || t.AlturaFinalTramo == t.AlturaInicialTramo) {
        t.IncrementoAltura = 0;
        ponTexto(edHr0Delta, "");
    }
    // Decided by the run's initial height, not its final one: with AlturaInicialTramo at 0 the
    // final box is blanked and the calculation takes the project's final height, even if a run
    // final was typed.
    if (t.AlturaInicialTramo != 0) {
        Muestra(*this, edHr0Final, t.AlturaFinalTramo, Mascara);
        m_estado.calculo.AlturaFinal = t.AlturaFinalTramo;
    } else {
        ponTexto(edHr0Final, "");
        m_estado.calculo.AlturaFinal = m_estado.obra.AlturaFinalObra;
    }
}

// Same decision as edAlt2_LostFocus, applied to the run's heights and its step box edHr0Delta.
void CapturaDatos::edHr0Final_LostFocus()
{
    const DatosTramo &t = m_estado.tramo;
    if (Desordenado(t.AlturaInicialTramo, t.AlturaFinalTramo)) {
        AplazaApertura(edHr0Final);
        return;
    }
    AplicaApertura(edHr0Final);
    if (t.AlturaFinalTramo > 0) {
        if (t.AlturaFinalTramo > t.AlturaInicialTramo) {
            AbreCajaFondoPrimero(edHr0Delta);
        } else {
            CierraCaja(edHr0Delta);
            ponTexto(edHr0Delta, "");
        }
    }
    if (t.AlturaFinalTramo == 0) {
        CierraCaja(edHr0Delta);
        ponTexto(edHr0Delta, "");
    }
}

void CapturaDatos::edHr0Delta_GotFocus() {}

// Same rules as edAlt3_Validate, applied to the run's height range and step.
void CapturaDatos::edHr0Delta_Validate(bool &Cancel)
{
    DatosTramo &t = m_estado.tramo;
    if (t.AlturaFinalTramo > t.AlturaInicialTramo) {
        if (!CompruebaCaja(*this, edHr0Delta, MinimoIncremento, t.IncrementoAltura,
                           TextoIncrementoAltura)) {
            Cancel = true;
        }
    } else {
        t.IncrementoAltura = 0;
    }
    Muestra(*this, edHr0Delta, t.IncrementoAltura, Mascara);
}

// Sets each run box's TextoVacio to the matching project value, formatted with Mascara, as the
// text an empty box stands for. A project value of 0 or less, or a group the run already gives,
// leaves it an empty string: a project MDP of 10 fills edPrsM1Tram's only while the run gives no
// MDP of its own.
void CapturaDatos::PonTextosVaciosTramo()
{
    const DatosObra &o = m_estado.obra;
    const DatosTramo &t = m_estado.tramo;
    // The calculation takes each group whole, the run's or the project's: once the run gives
    // one value of a group, its other empty boxes no longer stand for the project's.
    const auto pon = [this](CajaTexto &caja, double valor, bool delTramo) {
        caja.TextoVacio = valor > 0 && !delTramo ? Formato(*this, valor, Mascara) : std::string();
    };
    // Three groups decide the placeholders: the MDP pair, the DP range with its step, and the
    // heights with their step.
    const bool ley = LeyMDPDelTramo(t);
    const bool presiones = RangoPresionesDelTramo(t);
    const bool alturas = RangoAlturasDelTramo(t);
    pon(edPrsM1Tram, o.MDPInicialObra, ley);
    pon(edPrsM2Tram, o.MDPFinalObra, ley);
    pon(edPrs1Tram, o.DPInicialObra, presiones);
    pon(edPrs2Tram, o.DPFinalObra, presiones);
    pon(edPrs3Tram, o.IncrementoPresionObra, presiones);
    pon(edHr0, o.AlturaInicialObra, alturas);
    pon(edHr0Final, o.AlturaFinalObra, alturas);
    pon(edHr0Delta, o.IncrementoAlturaObra, alturas);
}

// Run description.

void CapturaDatos::edDescriTramo_GotFocus() {}

// Copies the description into the second description box and into tramo.ITIT; Cancel is never set,
// so any text, empty included, is accepted.
void CapturaDatos::edDescriTramo_Validate(bool & /*Cancel*/)
{
    ponTexto(edDescriTramo2, edDescriTramo.Text());
    m_estado.tramo.ITIT = edDescriTramo.Text();
}

} // namespace dravek
