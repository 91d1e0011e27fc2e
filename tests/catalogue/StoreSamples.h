// Small catalogues for the store and web-client tests: a shipped one and the service's one, told
// apart by their names, dates and elements, plus helpers to compare what ends up stored.
#pragma once

#include "CatalogueSamples.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/Save.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace storesamples {

inline constexpr const char* webCatalogueDate = "1605160800000";
inline constexpr const char* shippedDate = "1768435200000";

inline std::shared_ptr<Element> Gif(int id, std::string url) {
    auto element = samples::El(id, "animado");
    element->isGif = true;
    element->urlMultimedia = std::move(url);
    return element;
}

inline std::shared_ptr<Element> Still(int id, std::string url) {
    auto element = samples::El(id, "fijo");
    element->urlMultimedia = std::move(url);
    return element;
}

inline std::shared_ptr<Bill> Note(int id, std::string date, std::string name, bool isLocal,
                                  std::vector<std::shared_ptr<Element>> elements) {
    auto bill = samples::B(id, std::move(date), std::move(name), std::move(elements));
    bill->isLocal = isLocal;
    bill->urlImgFront = std::to_string(id) + "_Anverso.jpg";
    bill->urlImgBack = std::to_string(id) + "_Reverso.jpg";
    bill->urlImgUv = std::to_string(id) + "_Reverso_UV.jpg";
    return bill;
}

// Bill 1 changed after the web catalogue's date, bill 2 before it.
inline Save Shipped() {
    return samples::Doc(shippedDate, {Note(1, "1700000000000", "Billete de 20 pesos", true,
                                           {Gif(101, "20_ventana.gif"), Still(102, "20_hilo.png")}),
                                      Note(2, "1600000000000", "Billete de 50 pesos", true,
                                           {Still(201, "50_marca.png")})});
}

// What the service holds: an older bill 1 and a bill 3 whose pictures are files.
inline Save Web() {
    return samples::Doc("", {Note(1, webCatalogueDate, "Billete de 20 (servicio)", false,
                                  {Still(101, "viejo.png"), Still(103, "20_folio.png")}),
                             Note(3, webCatalogueDate, "Billete de 100 pesos", false,
                                  {Still(301, "100_marca.png")})});
}

inline std::string Text(const Save& save) {
    return WriteSave(save);
}

// The document's bills as the service sends them: a bare JSON array.
inline std::string BillsArray(const Save& save) {
    return nlohmann::json::parse(WriteSave(save))["bills"].dump();
}

// Each bill's id and name, then its element ids, in order: enough to tell catalogues apart.
using Shape = std::vector<std::pair<std::string, std::vector<int>>>;
inline Shape ShapeOf(const Save& save) {
    Shape shape;
    for (const auto& bill : save.bills) {
        std::vector<int> elements;
        for (const auto& element : bill->elements) {
            elements.push_back(element->idElement);
        }
        shape.emplace_back(std::to_string(bill->idBill) + " " + bill->nameBill, elements);
    }
    return shape;
}

// The shipped catalogue merged into the web one dated "1605160800000": bill 1 takes the shipped
// fields and elements, bill 2 is too old to join, bill 3 stays; the date is the shipped one.
inline Shape FirstStartMerged() {
    return {{"1 Billete de 20 pesos", {101, 103, 102}}, {"3 Billete de 100 pesos", {301}}};
}

} // namespace storesamples
