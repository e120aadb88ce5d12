#pragma once

#include "engine/core/Scene.h"

// The game field: the puzzle grid with its controller, the memorise panel, the countdown and
// the bottom hint. The game panel makes a fresh copy of it for every game.
engine::Template GameFieldTemplate();
// One cell of the grid: an image with a collider, a shadow and the mascot shown on lit cells.
engine::Template CellTemplate();
