/*
 * Builds a masked viewport with a ScrollRect and an empty content rect inside it, and returns the
 * content for the caller to fill.
 */
#include "app/scene/ScrollList.h"

#include "app/scene/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

engine::SceneObject* AddScrollList(engine::SceneObject* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position) {
    auto* viewport = UiKit::Place(parent, name, {0.5f, 0.5f}, size, position);
    // Clear but a raycast target, so a drag that starts between rows still scrolls.
    UiKit::AddImage(viewport, "", engine::Color::Clear);
    viewport->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    engine::SceneObject* content = parent->GetScene().CreateObject("Content", viewport);
    // Stretched along the viewport's top edge with the pivot on that edge, so added height extends
    // downwards and the first row stays in place.
    content->GetTransform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->GetTransform().SetPivot({0.5f, 1.0f});
    // Takes the height from the rows' layout; with a fixed height the scroll range would not
    // follow the rows.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    return content;
}
