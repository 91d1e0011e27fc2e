// Small catalogue records for the tests: one record with every field set to a distinct value,
// and terse builders for merge cases.
#pragma once

#include "catalogue/Save.h"

#include <memory>
#include <string>
#include <vector>

namespace samples {

// Sets each field to a value unlike the default, apart from isDesign, so that a field lost on the
// way shows in a comparison.
inline std::shared_ptr<Element> FullElement() {
    auto element = std::make_shared<Element>();
    element->idElement = 31;
    element->coordX = 0.1f;
    // Floats whose shortest text is long; drawn values stay within 0 to 10000.
    element->coordY = 1234.5679f;
    // A very small value, whose shortest text may use an exponent.
    element->height = 1e-7f;
    element->width = 9999.999f;
    // Quotes, a line break, a tab, a backslash, an accented letter and a control character: text
    // that JSON has to escape or carry as UTF-8.
    element->descriptionElement = "Hilo \"dinámico\"\n\tcon \\ y \x01";
    element->urlMultimedia = "hilo.gif";
    element->idBill = 7;
    element->isFront = true;
    element->isDesign = false;
    element->isRightLock = true;
    element->isGif = true;
    element->isActive = true;
    element->updateDate = "1605160800001";
    element->elementType = {3, "Elemento táctil"};
    element->textureName = "hilo";
    element->gifPath = "AnimatedElements/hilo.gif";
    element->index = -4;
    return element;
}

// The bill is withdrawn, so a test that wants it merged as a current one must set isActive first.
// Its second element is left at the defaults, beside the full one.
inline std::shared_ptr<Bill> FullBill() {
    auto bill = std::make_shared<Bill>();
    bill->idBill = 7;
    bill->nameBill = "Billete de 20";
    bill->denomination = 20;
    bill->releaseDate = "2021-09-01";
    bill->family = "G";
    bill->material = "Polímero";
    bill->urlImgFront = "20_front.png";
    bill->urlImgBack = "20_back.png";
    bill->urlImgUv = "20_uv.png";
    bill->width = 480;
    bill->height = 10000;
    bill->infoFront = "Información\n Billete 20 pesos";
    bill->infoBack = "reverso";
    bill->infoUV = "ultravioleta";
    bill->hasRA = true;
    bill->isActive = false;
    bill->isLocal = true;
    bill->updateDate = "1605160800000";
    bill->elements = {FullElement(), std::make_shared<Element>()};
    bill->backTextureName = "20_back";
    bill->uvTextureName = "20_uv";
    // The largest value of a 32-bit int.
    bill->index = 2147483647;
    return bill;
}

// Whatever is not a parameter keeps its default, the date and the coordinates included.
inline std::shared_ptr<Element> El(int id, std::string description, bool active = true) {
    auto element = std::make_shared<Element>();
    element->idElement = id;
    element->descriptionElement = std::move(description);
    element->isActive = active;
    return element;
}

// The date is text, so cases can pass padded or unreadable ones. Elements are shared with the
// caller, not cloned.
inline std::shared_ptr<Bill> B(int id, std::string date, std::string name,
                               std::vector<std::shared_ptr<Element>> elements = {},
                               bool active = true) {
    auto bill = std::make_shared<Bill>();
    bill->idBill = id;
    bill->updateDate = std::move(date);
    bill->nameBill = std::move(name);
    bill->isActive = active;
    bill->elements = std::move(elements);
    return bill;
}

// Relies on the member order of Save: the date first, then the bills.
inline Save Doc(std::string date, std::vector<std::shared_ptr<Bill>> bills) {
    return Save{std::move(date), std::move(bills)};
}

} // namespace samples
