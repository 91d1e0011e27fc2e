// The thanks screen "AgradecimientostScene": the header with its back button and the thanks
// text from the built-in resources.
#pragma once

namespace platform {
class Scene;
}

void BuildAgradecimientos(platform::Scene& scene);
