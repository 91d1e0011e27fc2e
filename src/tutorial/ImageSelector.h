// The tutorial's page content (titles, descriptions, icons and their captions) and the
// page-change animation: the two decorative circles part and rejoin, the icon fades out and in,
// and the text block slides and fades while the content is replaced halfway.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "tutorial/ElementoInfoTutorial.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class ImageSelector : public platform::Component {
public:
    using ElementUpdate = std::function<void()>;

    static constexpr float speed = 6.0f;
    static constexpr float distance = 4.0f;
    static constexpr std::array<std::string_view, 4> titles = {"Conoce", "Descubre", "Observa",
                                                               "Visita"};
    static constexpr std::array<std::string_view, 4> descriptions = {
        "Los elementos de seguridad de tus billetes",
        "Los detalles y elementos artísticos que conforman tus billetes",
        "A tus billetes cobrar vida mediante la Realidad Aumentada a la que puedes acceder "
        "mediante tu cámara",
        "Nuestra página donde podrás encontrar las familias anteriores de tus billetes"};
    static constexpr std::array<std::string_view, 4> iconsNames = {"Candado", "Pincel", "Ojo",
                                                                   "Familias Anteriores"};

    // Called once a page's content has been replaced.
    ElementUpdate elementUpdated;
    platform::Ref<platform::SceneObject> plainCircle;
    platform::Ref<platform::SceneObject> noiseCircle;
    platform::Ref<ElementoInfoTutorial> elementInfo;
    // One icon per page, in page order; neighbouring names must differ.
    std::vector<platform::Sprite> imagesLogo;
    // The icon on screen; its child 0 holds the caption text.
    platform::Ref<platform::Image> imageLogo;
    // The page whose content is shown.
    int currentIndex = 0;

    // Starts the page-change animation towards `currentIndex`.
    void Animate();
    // False while the animation runs.
    bool IsReady() const { return isReady; }
    void SetIndext(int index) { currentIndex = index; }
    void ActiveButton(bool active);

private:
    platform::Sequence Animation();
    // Puts page `currentIndex` on screen, once per animation.
    void UpdateContent();

    platform::Vec3 plainCirclePos;
    platform::Vec3 noiseCirclePos;
    platform::Color imageLogoColor;
    bool isReady = true;
    platform::SequenceHandle animation;
};
