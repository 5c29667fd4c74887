// Vibration patterns, each played only while the player's setting is on.
#include "shell/VibrationManager.h"

#include "core/Const.h"
#include "core/TobrinStorageManager.h"

namespace popshop {

// Puts one flag in front of the host's vibration calls. Awake reads it from the settings, with on
// as the default, unless CheckInstance returns true and ends it early. Each play method tests the
// flag when called, so a change through SaveEnable takes effect from the next call.
void VibrationManager::Awake() {
    if (CheckInstance()) return;
    isEnable_ = TobrinStorageManager::LoadOrDefault<bool>(TobrinStorageFilename::Settings_Data, Const::VibrationTag, true);
}

void VibrationManager::SaveEnable(bool enable) {
    // Storage comes first: if saving throws, isEnable_ keeps its old value.
    TobrinStorageManager::Save<bool>(TobrinStorageFilename::Settings_Data, Const::VibrationTag, enable);
    isEnable_ = enable;
}

void VibrationManager::PlayVibrationOnce() {
    if (isEnable_) NativeUtils::PlayVibrationOnce();
}
void VibrationManager::PlayVibrationOnceStrong() {
    if (isEnable_) NativeUtils::PlayVibrationOnceStrong();
}
void VibrationManager::PlayVibrationOnceWeak() {
    if (isEnable_) NativeUtils::PlayVibrationOnceWeak();
}
void VibrationManager::PlayVibrationDoubleStrong() {
    if (isEnable_) NativeUtils::PlayVibrationDoubleStrong();
}
void VibrationManager::PlayVibrationDoubleWeak() {
    if (isEnable_) NativeUtils::PlayVibrationDoubleWeak();
}
void VibrationManager::PlayVibrationTriple() {
    if (isEnable_) NativeUtils::PlayVibrationTriple();
}
void VibrationManager::PlayVibration(VibrationType type) {
    // The type is passed on unchanged; only the flag is decided here.
    if (isEnable_) NativeUtils::PlayVibration(type);
}

}  // namespace popshop
