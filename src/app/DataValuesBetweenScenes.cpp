/*
 * Keeps one state object for the process; a reset overwrites it in place, so references to it stay
 * valid.
 */
#include "app/DataValuesBetweenScenes.h"

DataValuesBetweenScenes& DataValuesBetweenScenes::instance() {
    static DataValuesBetweenScenes state;
    return state;
}

void DataValuesBetweenScenes::ResetForTests() { instance() = DataValuesBetweenScenes{}; }
