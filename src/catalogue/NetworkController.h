// The web-service client and catalogue updater, on the scene object "ImagesDownloader": asks
// the four questions of the issuer's service, reads the shipped catalogue, creates and merges
// the stored catalogue and makes its pictures ready, one report per picture. Everything it
// started ends when its scene is left, unless it was told to outlive it (the start-up screen's
// client does, so that an update begun there is stored); answers that arrive later are never
// handled.
#pragma once

#include "catalogue/Bill.h"
#include "catalogue/Element.h"
#include "catalogue/Save.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class WebRequest;
}

class NetworkController : public platform::Component {
public:
    // Once per picture made ready.
    platform::CallbackList<> imageCallback;
    // The answer of the version question.
    platform::CallbackList<bool> compareVersionsCallback;
    std::string hostUrl;
    std::string wsAppName = "/Fajovia";
    std::string wsAppNameImg = "Textures/Bills/";
    std::string wsAppNameImgElem = "AnimatedElements/";
    // update_date of the shipped catalogue, once read.
    std::string localPastDate;

    NetworkController();

    // Starts reading the shipped catalogue's date.
    void OnStarted() override;
    // Ends the client once the scene it was kept from is left and none of its work runs.
    void OnLateFrame() override;
    void OnDestroyed() override;

    // Keeps the client (and its object) past the loaded scene: once that scene is left, it goes
    // as soon as the work it has running ends, whatever screen shows then.
    void OutliveScene();

    // --- The four questions; each returns at once.
    void IsVersionCompatible();
    void AreNewData(std::string date);
    void GetNewData(std::string date);
    void CreateDataBase();

    // Now, as a catalogue date: milliseconds since 1970-01-01 00:00 UTC in decimal.
    static std::string CurrentEpoch();

    // --- Catalogue update.
    // The creation step: the web catalogue dated "1605160800000", or the shipped one.
    void LoadSaveJSON(std::string text);
    // Merges the shipped catalogue into the stored one (or stores it when there is none).
    void LoadLocalJSON();
    // Merges a newer document into Data, then stores and reloads the catalogue.
    void CheckAndReplaceData(const std::string& newJSON);

    // --- Pictures, one report each.
    void LoadImage(Bill& bill);
    void LoadLocalImage(Bill& bill);
    void LoadImage(Element& el, bool isLocal);
    void LoadGif(Element& el, bool isLocal);

    // The shipped catalogue's address, read through the same request facility: a file:// address
    // on every platform.
    static std::string ShippedCatalogueUrl();
    // The update decision after an answer to the new-data question for `date`.
    void DecideUpdate(bool areNewData, const std::string& date);

private:
    void SceneLeft(const std::string& scene);

    // The creation step and the merge for a document already read.
    void LoadSave(Save save);
    void MergeIntoStore(Save incoming);

    std::string ServiceUrl(const std::string& path) const;
    void Report();

    // Asks `url` and waits for the answer, at most `limitSeconds` of real time when given. Gives
    // the answer's body, or none when the request failed or ran out of time (a log line naming
    // `what` says which).
    platform::Task<std::optional<std::string>> Ask(std::string url, std::string what,
                                                   std::optional<float> limitSeconds = {});
    // The shipped catalogue as read through the same facility; none when it cannot be read.
    platform::Task<std::optional<Save>> ShippedCatalogue();

    platform::Sequence VersionQuestion(std::string url);
    platform::Sequence NewDataQuestion(std::string url, std::string date);
    platform::Sequence WholeCatalogue(std::string url);
    platform::Sequence ChangesSince(std::string url);
    platform::Sequence GetLocalDate();
    platform::Sequence LoadLocalJSONAndSaveIt();
    platform::Sequence LoadLocalJSONSequence();

    bool outlivesScene = false;
    bool sceneLeft = false;
};

// Reads a "true"/"false" answer: blanks around it are ignored, letter case too; anything else
// throws.
bool ParseTrueFalse(const std::string& body);
// The part of `text` before its first ".", or all of it.
std::string UpToFirstDot(const std::string& text);
