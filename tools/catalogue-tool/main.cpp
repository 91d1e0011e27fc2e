// fajovia-catalogue: checks, prints and merges catalogue documents for the people who prepare
// the catalogue service's data. Errors are one line on standard error and exit status 1.
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/PictureReports.h"
#include "platform/io/Files.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* usage = "usage: fajovia-catalogue check FILE\n"
                              "       fajovia-catalogue print FILE\n"
                              "       fajovia-catalogue merge STORED NEW\n";

// A document read from a file (its text goes once it is read); errors name the file.
Save ReadDocument(const std::string& path) {
    try {
        return ReadSaveFile(path);
    } catch (const CatalogueError& error) {
        throw CatalogueError(path + ": " + error.what());
    }
}

void Check(const std::string& path) {
    const Save save = ReadDocument(path);
    save.CreateDictionaryBill();
    std::size_t elements = 0;
    for (const auto& bill : save.bills) {
        bill->CreateDictionaryElement();
        elements += bill->elements.size();
    }
    std::cout << "bills: " << save.bills.size() << "\nelements: " << elements
              << "\npicture reports: " << CountPictureReports(save) << "\n";
}

void Print(const std::string& path) {
    std::cout << ReadDocument(path).ToString() << "\n";
}

// Prints what the app would store after merging NEW into STORED; the merge logs to stderr.
void Merge(const std::string& storedPath, const std::string& newPath) {
    Save stored = ReadDocument(storedPath);
    MergeCatalogue(stored, ReadDocument(newPath));
    const std::string merged = WriteSave(stored);
    stored = Save{};
    std::cout << merged << "\n";
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "check") {
        Check(args[1]);
    } else if (args.size() == 2 && args[0] == "print") {
        Print(args[1]);
    } else if (args.size() == 3 && args[0] == "merge") {
        Merge(args[1], args[2]);
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "fajovia-catalogue: " << error.what() << "\n";
        return 1;
    }
}
