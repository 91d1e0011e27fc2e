// "Tutorial": the four-page first-run introduction and its closing question.
#pragma once

namespace platform {
class Scene;
}

void BuildTutorial(platform::Scene& scene);
