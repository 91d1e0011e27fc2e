// The help area "HelpMain": the header and the three help topics, one shown at a time.
#pragma once

namespace platform {
class Scene;
}

void BuildHelpMain(platform::Scene& scene);
