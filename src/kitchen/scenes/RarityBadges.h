// A grade badge built in code: one picture per grade under one RarityView, all hidden until the
// view shows its grade.
#pragma once
#include <string>

#include "field/RarityView.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

// `spritePrefix` + the grade's name ("Normal" … "Rainbow") is each picture's catalogue path.
RarityView& BuildRarityBadges(engine::Transform& parent, const std::string& name, const ui::Place& place,
                              const std::string& spritePrefix);

}  // namespace popshop
