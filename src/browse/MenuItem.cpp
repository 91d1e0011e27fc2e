/*
 * Opens a carousel item by switching to the scene named BilleteMain.
 */
#include "browse/MenuItem.h"

#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"

namespace Trevlin {

void MenuItem::onClickBill() {
    SceneManagerClass::OpenScene(std::string(scenenames::BilleteMain));
}

} // namespace Trevlin
