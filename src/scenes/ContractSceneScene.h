// "ContractScene": the terms of use, to accept on first use or to review and revoke later.
#pragma once

namespace platform {
class Scene;
}

void BuildContractScene(platform::Scene& scene);
