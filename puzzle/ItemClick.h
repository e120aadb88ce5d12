#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class SceneObject;
} // namespace engine

// One cell of the puzzle grid: shows the lit, grey or wrong look and hands presses on its
// collider to the puzzle controller through the static pair below.
class ItemClick : public engine::Component {
public:
    engine::Image* _image = nullptr;
    engine::SceneObject* _ghost = nullptr;
    engine::SceneObject* _shadow = nullptr;
    // With shapes on cells: a badge holding a check (lit, found) or a cross (wrong), so the look
    // does not rest on colour alone.
    engine::SceneObject* _mark = nullptr;
    engine::Image* _markIcon = nullptr;
    bool _active = false;

    // The child index of the last pressed cell, and whether that press waits for the controller.
    static inline int ObjIndex = -1;
    static inline bool CheckOk = false;

    void SetActive();
    void SetDisable();
    void SetWrong();
    // A cell still to find, shown by a paid hint: lit like a found cell, but still pressable.
    void SetHint();
    bool IsHinted() const { return _look == Look::Hint; }

    static void ResetProcessState();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPress();
    void OnRelease();
    // Pictures on the cell face the player the normal way up, however the grid has turned.
    static void ShowUpright(engine::SceneObject* picture, bool shown);
    void ShowMark(const char* icon);

    // A wrong cell, like a lit one, ignores further presses in its turn.
    enum class Look { Lit, Grey, Wrong, Hint };
    void Show(Look look);

    Look _look = Look::Grey;
};
