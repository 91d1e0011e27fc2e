/*
 * Maps a denomination to its palette, wording and material through a single switch, returning a
 * fresh value that the caller owns.
 */
#include "notes/NoteStyle.h"

namespace assetgen {

NoteStyle StyleFor(int denomination) {
    NoteStyle s;
    switch (denomination) {
    case 20:
        // The ten colours fill the struct in the order its fields are declared: paper, tintA,
        // tintB, line, ink, accent, shiftFrom, shiftTo, glow, glowAlt. They share one type, so
        // reordering the fields would swap inks without a compile error.
        s = {Rgb(232, 243, 238), Rgb(96, 186, 190), Rgb(160, 208, 132), Rgb(20, 118, 128),
             Rgb(8, 66, 82),     Rgb(40, 170, 160), Rgb(30, 150, 90),   Rgb(40, 90, 200),
             Rgb(110, 255, 150), Rgb(255, 236, 90)};
        // Must follow the assignment above, which replaces the whole struct and puts polymer back
        // to false and the strings back to empty. The 20 and the 50 set it; the others keep the
        // default.
        s.polymer = true;
        // Also repeated in the microtext of the border, titles and rosette, so its length affects
        // how often the phrase fits there.
        s.words = "VEINTE PESOS";
        s.frontTitle = "CONSUMACIÓN DE LA INDEPENDENCIA";
        s.backTitle = "MANGLAR · SIAN KA'AN";
        break;
    case 50:
        s = {Rgb(246, 234, 242), Rgb(222, 110, 176), Rgb(170, 130, 210), Rgb(168, 48, 120),
             Rgb(96, 16, 68),    Rgb(226, 110, 180), Rgb(200, 40, 120),  Rgb(60, 150, 90),
             Rgb(255, 160, 70),  Rgb(120, 255, 170)};
        s.polymer = true;
        s.words = "CINCUENTA PESOS";
        s.frontTitle = "FUNDACIÓN DE MÉXICO-TENOCHTITLAN";
        s.backTitle = "RÍOS Y LAGOS · XOCHIMILCO";
        break;
    case 100:
        s = {Rgb(248, 236, 228), Rgb(226, 112, 100), Rgb(242, 176, 110), Rgb(176, 52, 48),
             Rgb(104, 18, 24),   Rgb(232, 132, 84),  Rgb(200, 60, 40),   Rgb(60, 140, 70),
             Rgb(255, 128, 70),  Rgb(110, 230, 255)};
        s.words = "CIEN PESOS";
        s.frontTitle = "SOR JUANA INÉS DE LA CRUZ";
        s.backTitle = "BOSQUE TEMPLADO · MARIPOSA MONARCA";
        break;
    case 200:
        s = {Rgb(238, 244, 230), Rgb(120, 184, 110), Rgb(196, 204, 110), Rgb(56, 126, 60),
             Rgb(22, 72, 30),    Rgb(150, 196, 90),  Rgb(40, 140, 60),   Rgb(40, 90, 170),
             Rgb(170, 255, 110), Rgb(255, 176, 70)};
        s.words = "DOSCIENTOS PESOS";
        s.frontTitle = "INDEPENDENCIA · HIDALGO Y MORELOS";
        s.backTitle = "DESIERTO · EL PINACATE";
        break;
    case 500:
        s = {Rgb(234, 240, 248), Rgb(110, 150, 222), Rgb(130, 196, 214), Rgb(48, 80, 170),
             Rgb(14, 32, 96),    Rgb(90, 170, 224),  Rgb(40, 120, 190),  Rgb(130, 60, 160),
             Rgb(90, 224, 255),  Rgb(255, 230, 90)};
        s.words = "QUINIENTOS PESOS";
        s.frontTitle = "REFORMA · BENITO JUÁREZ";
        s.backTitle = "COSTAS Y MARES · EL VIZCAÍNO";
        break;
    case 1000:
        s = {Rgb(244, 238, 234), Rgb(168, 116, 150), Rgb(214, 172, 116), Rgb(120, 72, 104),
             Rgb(64, 32, 54),    Rgb(204, 154, 90),  Rgb(170, 110, 40),  Rgb(60, 130, 80),
             Rgb(255, 222, 90),  Rgb(130, 255, 200)};
        s.words = "MIL PESOS";
        s.frontTitle = "REVOLUCIÓN MEXICANA";
        s.backTitle = "SELVA HÚMEDA · CALAKMUL";
        break;
    // An unknown value still gets a complete style, so drawing never meets empty titles. Its words
    // carry no amount, and the microtext then reads "MUESTRA PESOS".
    default:
        s = {Rgb(240, 240, 238), Rgb(170, 170, 170), Rgb(200, 200, 190), Rgb(110, 110, 110),
             Rgb(50, 50, 50),    Rgb(180, 180, 180), Rgb(120, 120, 120), Rgb(60, 60, 60),
             Rgb(200, 255, 200), Rgb(255, 255, 160)};
        s.words = "PESOS";
        s.frontTitle = "MUESTRA";
        s.backTitle = "MUESTRA";
        break;
    }
    return s;
}

} // namespace assetgen
