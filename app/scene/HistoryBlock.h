#pragma once

namespace engine {
class SceneObject;
}

// The history at the top of the statistics list: the last 7 and 30 days' best and average and a
// bar chart of the last 30 games. It carries the list's own name, so emptying the list keeps it.
void BuildHistoryBlock(engine::SceneObject* list);
