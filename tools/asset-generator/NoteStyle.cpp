/*
 * Holds the fixed table that gives a denomination its colours and wording. The drawing code asks
 * for a style by value and mixes its paper tints, line colours and glow from the result.
 */
#include "NoteStyle.h"

namespace assetgen {

NoteStyle StyleFor(int denomination) {
    switch (denomination) {
    case 20:
        // Values fill NoteStyle in the order of its fields: base, dark, accent, glow, glowAlt,
        // words, frontTitle, backTitle. Five neighbours share one type, so swapped colours would
        // still compile.
        return {MakeRgb(40, 150, 160),
                MakeRgb(10, 70, 85),
                MakeRgb(60, 190, 170),
                MakeRgb(120, 255, 150),
                MakeRgb(255, 240, 90),
                "VEINTE PESOS",
                "CONSUMACIÓN DE LA INDEPENDENCIA",
                "MANGLAR · SIAN KA'AN"};
    case 50:
        return {MakeRgb(200, 60, 140),
                MakeRgb(100, 20, 70),
                MakeRgb(230, 120, 190),
                MakeRgb(255, 150, 60),
                MakeRgb(120, 255, 160),
                "CINCUENTA PESOS",
                "FUNDACIÓN DE MÉXICO-TENOCHTITLAN",
                "RÍOS Y LAGOS · XOCHIMILCO"};
    case 100:
        return {MakeRgb(200, 55, 50),        MakeRgb(100, 20, 20),
                MakeRgb(240, 140, 90),       MakeRgb(255, 120, 60),
                MakeRgb(110, 230, 255),      "CIEN PESOS",
                "SOR JUANA INÉS DE LA CRUZ", "BOSQUE TEMPLADO · MARIPOSA MONARCA"};
    case 200:
        return {MakeRgb(60, 150, 70),
                MakeRgb(20, 75, 30),
                MakeRgb(150, 200, 90),
                MakeRgb(160, 255, 110),
                MakeRgb(255, 170, 70),
                "DOSCIENTOS PESOS",
                "INDEPENDENCIA · HIDALGO Y MORELOS",
                "DESIERTO · EL PINACATE"};
    // The front shrinks long words to fit a quarter of the note's width; the back draws them at a
    // fixed size.
    case 500:
        return {MakeRgb(50, 90, 180),      MakeRgb(15, 35, 95),           MakeRgb(90, 170, 220),
                MakeRgb(90, 220, 255),     MakeRgb(255, 230, 90),         "QUINIENTOS PESOS",
                "REFORMA · BENITO JUÁREZ", "COSTAS Y MARES · EL VIZCAÍNO"};
    case 1000:
        return {MakeRgb(130, 80, 115), MakeRgb(65, 35, 55),      MakeRgb(200, 150, 90),
                MakeRgb(255, 220, 90), MakeRgb(130, 255, 200),   "MIL PESOS",
                "REVOLUCIÓN MEXICANA", "SELVA HÚMEDA · CALAKMUL"};
    default:
        // An unknown value still gives a complete style, with "PESOS" as words and "MUESTRA" as
        // both titles, so callers need no special case.
        return {MakeRgb(130, 130, 130),
                MakeRgb(50, 50, 50),
                MakeRgb(180, 180, 180),
                MakeRgb(200, 255, 200),
                MakeRgb(255, 255, 160),
                "PESOS",
                "MUESTRA",
                "MUESTRA"};
    }
}

} // namespace assetgen
