// The 10,000-bill catalogues the catalogue benchmarks read, merge and write.
#pragma once

#include "catalogue/Save.h"

#include <memory>
#include <string>

namespace benchsupport {

constexpr int kLargeBillCount = 10000;
constexpr int kLargeElementsPerBill = 8;

// Bills of eight elements each, all dated `date`; with `changed`, every third bill is withdrawn,
// every fifth is new, and every bill withdraws one element, changes one and adds one. With
// `longTexts` the texts are padded to about a real note's length.
inline Save MakeLargeCatalogue(const std::string& date, bool changed, bool longTexts) {
    const auto pad = [longTexts](std::size_t count, char c) {
        return longTexts ? std::string(count, c) : std::string();
    };
    Save save;
    save.update_date = date;
    for (int b = 0; b < kLargeBillCount; ++b) {
        auto bill = std::make_shared<Bill>();
        bill->idBill = changed && b % 5 == 0 ? kLargeBillCount + b : b;
        bill->nameBill = "Billete " + std::to_string(b);
        bill->denomination = 20 * (b % 50 + 1);
        bill->releaseDate = "2021-09-01";
        bill->family = "G";
        bill->material = "Polímero";
        bill->urlImgFront = "front_" + std::to_string(b) + ".png";
        bill->urlImgBack = "back_" + std::to_string(b) + ".png";
        bill->urlImgUv = "uv_" + std::to_string(b) + ".png";
        bill->width = 480;
        bill->height = 240;
        bill->infoFront =
            "Información del anverso del billete " + std::to_string(b) + pad(400, 'a');
        bill->infoBack = longTexts ? "Información del reverso " + pad(300, 'b')
                                   : std::string("Información del reverso");
        bill->infoUV = longTexts ? "Bajo luz ultravioleta " + pad(300, 'c')
                                 : std::string("Bajo luz ultravioleta");
        bill->isActive = !(changed && b % 3 == 0);
        bill->updateDate = date;
        const int first = changed ? 1 : 0;
        for (int e = first; e < kLargeElementsPerBill + first; ++e) {
            auto element = std::make_shared<Element>();
            element->idElement = e;
            element->idBill = bill->idBill;
            element->coordX = 12.5f * static_cast<float>(e);
            element->coordY = 0.1f * static_cast<float>(b % 100);
            element->width = 64;
            element->height = 32;
            element->descriptionElement =
                "Elemento de seguridad " + std::to_string(e) + pad(100, 'd');
            element->urlMultimedia = "elemento_" + std::to_string(e) + ".jpg";
            element->isActive = !(changed && e == 2);
            element->updateDate = date;
            element->elementType = {e % 4, longTexts ? "Tipo de elemento" : "Tipo"};
            bill->elements.push_back(std::move(element));
        }
        save.bills.push_back(std::move(bill));
    }
    return save;
}

} // namespace benchsupport
