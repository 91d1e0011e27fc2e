// The banknote viewer screen ("BilleteMain"): the active bill's note with its markers, the flip,
// UV and information buttons, the element panel and the information panel.
#pragma once

namespace platform {
class Scene;
}

void BuildBilleteMain(platform::Scene& scene);
