#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Regex.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"
#include "localisation/HrefInfo.h"
#include "localisation/IconName.h"
#include "localisation/MultiLanguageText.h"

namespace engine {
class Button;
class Image;
class SceneObject;
} // namespace engine

namespace MultiLanguage {

// A localised text that reads three kinds of markup of its own before the engine text draws it:
// colour words ("${Red}" becomes the current language's word for red, in red), icon tokens (a
// name from the icon list becomes a placeholder square with a pooled image laid over it) and links
// ("<a href=target>label</a>", drawn in the link colour; a tap on the label raises onHrefClick).
// The rewrite counts on the engine text's mesh: four vertices per character of the rewritten
// string, markup included, and a quad tag's square on its first character.
class MultiLanguageTextPic : public MultiLanguageText, public engine::PointerHandler {
public:
    // Editor data.
    std::vector<IconName> inspectorIconList;
    float ImageScalingFactor = 1.0f;
    // A colour name or a # code, written into the colour tag of link labels.
    std::string hyperlinkColor = "blue";
    engine::Vector2 imageOffset{};

    engine::Event<std::string>& onHrefClick() { return m_OnHrefClick; }
    // Stored only: clicks never consult it.
    bool AllowClickParents() const { return m_ClickParents; }
    void SetAllowClickParents(bool value) { m_ClickParents = value; }

    // The string handed to the engine text; also rebuilds the link list (or refreshes its indices)
    // and the icon vertex indices.
    std::string GetOutputText();
    // Places, sizes and culls the icon images.
    void UpdateQuadImage();
    // The rewrite depends on more than the text (icon list, link colour): run it again and place
    // the icons anew.
    void SetVerticesDirty();
    // Clears the link list so that the next rewrite builds it anew.
    void ResetIconList();
    // The icons' normal colour, without falling back to the text's.
    void OnDeselect();

    void PopulateMesh(engine::Mesh& mesh) const override;

    bool Handles(engine::PointerEventKind kind) const override;
    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    const std::vector<HrefInfo>& HrefInfos() const { return m_HrefInfos; }
    const std::vector<engine::Ref<engine::Image>>& ImagesPool() const { return m_ImagesPool; }
    const std::vector<engine::Vector2>& Positions() const { return positions; }
    const std::string& OutputText() const { return m_OutputText; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The end-of-frame step.
    void LateUpdate() override;
    std::string DrawnText() override;

private:
    void MultiLanguageManagerOnOnLanguageChange();
    void RestartLinkList();
    void AddLinks(const std::string& source);
    void FindIconVertices();
    engine::Image* PooledImage(size_t index);
    void PlaceIcon(size_t index, const std::string& iconName);
    void CullImagesFrom(size_t count);
    void TintImages(bool fallBackToText, bool highlighted);
    engine::Button* LiveButton() const;

    std::vector<engine::Ref<engine::Image>> m_ImagesPool;
    std::vector<engine::Ref<engine::SceneObject>> culled_ImagesPool;
    bool clearImages = false;
    std::vector<int> m_ImagesVertexIndex;
    std::string fixedString;
    bool m_ClickParents = false;
    std::string m_OutputText;
    engine::Ref<engine::Button> button;
    std::string previousText;
    bool isCreating_m_HrefInfos = true;
    std::string red, blue, purple, yellow, orange, green, brown;
    engine::Event<std::string> m_OnHrefClick;
    // The font size the last rewrite wrote into its icon tags.
    int _rewrittenFontSize = 0;

    // Derived from the mesh, which a draw generates through the const graphic.
    mutable std::vector<HrefInfo> m_HrefInfos;
    mutable std::vector<engine::Vector2> positions;
    mutable bool updateQuad = false;
    // No mesh was generated since the rewrite changed, or the rect it was laid out in.
    mutable bool _meshStale = true;
    mutable engine::Rect _meshRect;

    // One buffer and one compiled pattern each for all instances (UI thread only).
    static inline std::string s_TextBuilder;
    static engine::Regex& s_Regex();
    static engine::Regex& s_HrefRegex();
};

} // namespace MultiLanguage
