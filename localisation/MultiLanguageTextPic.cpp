/*
 * Rewrites a text's own markup into engine tags, then uses the generated mesh to lay images over
 * icon squares and to find which link was tapped. GetOutputText makes the string and records
 * vertex indices for icons and links; PopulateMesh turns those indices into icon positions and
 * link boxes; UpdateQuadImage moves pooled images to the positions. The stages signal each other
 * through updateQuad, _meshStale and clearImages, and LateUpdate acts on these flags once a frame.
 * Vertex indices hold only for the string they were counted in, so a new rewrite needs a new mesh.
 */
#include "localisation/MultiLanguageTextPic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Utf8.h"
#include "localisation/MultiLanguageManager.h"

namespace MultiLanguage {

namespace {
// Must accept the tag that GetOutputText writes, attribute order and spaces included. Group 1 is
// the icon name, which UpdateQuadImage reads back.
constexpr const char* IconPattern = R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)";
// Group 1 is the target, which ends at the first space or ">". Group 2, the label, is lazy, so two
// links on one line stay two matches.
constexpr const char* LinkPattern = R"(<a href=([^>\n\s]+)>(.*?)(</a>))";

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty search string is found at every position, so the loop would never end.
    if (what.empty()) return;
    // The search resumes behind the inserted text. An icon's name occurs again inside its own quad
    // tag and would otherwise be replaced without end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::string_view Slice(std::string_view text, engine::Regex::Span span) { return text.substr(span.Begin, span.Length()); }

// Goes depth first: the object's own images, then those of each child with its descendants. The
// order decides which image serves which icon.
void CollectImages(engine::SceneObject& object, std::vector<engine::Ref<engine::Image>>& out) {
    for (engine::Image* image : object.GetComponents<engine::Image>()) out.emplace_back(image);
    for (engine::SceneObject* child : object.Children()) CollectImages(*child, out);
}

engine::Rect Widened(engine::Rect box, engine::Vector2 point) {
    const float xMin = std::min(box.XMin(), point.X), yMin = std::min(box.YMin(), point.Y);
    const float xMax = std::max(box.XMax(), point.X), yMax = std::max(box.YMax(), point.Y);
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

engine::Vector2 PositionOf(const engine::Vertex& vertex) { return {vertex.Position.X, vertex.Position.Y}; }

// Writes the next element of a list that is being rewritten, noting whether it differs.
template <class T> void Put(std::vector<T>& list, size_t& written, const T& value, bool& changed) {
    if (written < list.size()) {
        // Once set, the flag stays set, so one flag can gather the outcome of several lists.
        changed = changed || !(list[written] == value);
        list[written] = value;
    } else {
        list.push_back(value);
        changed = true;
    }
    ++written;
}

// Drops what the rewrite did not reach.
template <class T> void Trim(std::vector<T>& list, size_t written, bool& changed) {
    if (written == list.size()) return;
    list.resize(written);
    changed = true;
}
} // namespace

engine::Regex& MultiLanguageTextPic::s_Regex() {
    static engine::Regex pattern(IconPattern, true);
    return pattern;
}

engine::Regex& MultiLanguageTextPic::s_HrefRegex() {
    static engine::Regex pattern(LinkPattern, true);
    return pattern;
}

// Colours and icons are replaced first, links last, so a link's label is counted with its final
// tags. Each call also replaces the stored indices and marks the mesh stale, so it is more than a
// getter.
std::string MultiLanguageTextPic::GetOutputText() {
    s_TextBuilder.clear();
    const struct {
        const char* Placeholder;
        const char* Opening;
        const std::string& Word;
    } colours[] = {{"${Red}", "<color=#F65937>", red},       {"${Blue}", "<color=#51A2FF>", blue},
                   {"${Purple}", "<color=#623FC9>", purple}, {"${Yellow}", "<color=#FFD627>", yellow},
                   {"${Orange}", "<color=#D94C08>", orange}, {"${Brown}", "<color=#58220C>", brown},
                   {"${Green}", "<color=#20D98E>", green}};
    fixedString = GetText();
    for (const auto& colour : colours) {
        // With red holding "rojo", "${Red}" becomes "<color=#F65937>rojo</color>". An empty word
        // leaves an empty pair of tags.
        ReplaceAll(fixedString, colour.Placeholder, std::string(colour.Opening) + colour.Word + "</color>");
    }
    // Remembered because the size is written into the string as a number: LateUpdate compares it
    // with the current size and has the text rewritten when they differ.
    _rewrittenFontSize = FontSize();
    for (const IconName& icon : inspectorIconList) {
        if (icon.name.empty()) continue;
        // At font size 24 the name "coin" becomes "<quad name=coin size=24 width=1 />".
        ReplaceAll(fixedString, icon.name,
                   "<quad name=" + icon.name + " size=" + std::to_string(_rewrittenFontSize) + " width=1 />");
    }
    AddLinks(fixedString);
    // Copied out of the builder, which other instances share. The icon search comes after the
    // links because their colour tags shift the characters behind them.
    m_OutputText = s_TextBuilder;
    FindIconVertices();
    _meshStale = true;
    return m_OutputText;
}

// Copies the source into the builder with each link's label coloured, and records where each
// label's vertices lie: 4 x its first character's index up to the last vertex of its last one.
void MultiLanguageTextPic::AddLinks(const std::string& source) {
    // The first counter is a byte offset into the source, the last a count of code points in the
    // output, since the mesh has four vertices per character, not per byte.
    size_t copied = 0, refreshed = 0, builderChars = 0;
    const auto append = [&builderChars](std::string_view piece) {
        s_TextBuilder.append(piece);
        builderChars += engine::Utf8::CountCodePoints(piece);
    };
    const bool complete = s_HrefRegex().ForEachMatch(source, [&](const engine::Regex& match) {
        const engine::Regex::Span whole = match.Group(0);
        const std::string_view label = Slice(source, match.Group(2));
        append(std::string_view(source).substr(copied, whole.Begin - copied));
        append("<color=");
        append(hyperlinkColor);
        append(">");
        // "Hi <a href=x>Go</a>" in blue: "Hi " and "<color=blue>" make 15 characters, so the label
        // starts at vertex 60 and ends at 4 x 17 - 1 = 67.
        const auto start = static_cast<int>(4 * builderChars);
        const auto end = static_cast<int>(4 * (builderChars + engine::Utf8::CountCodePoints(label))) - 1;
        // Building adds links without boxes, which the next mesh supplies. Refreshing moves only
        // the indices; targets and boxes stay as they are.
        if (isCreating_m_HrefInfos) {
            m_HrefInfos.push_back({start, end, std::string(Slice(source, match.Group(1))), {}});
        } else if (refreshed < m_HrefInfos.size()) {
            // A link beyond the list (the text changed since the list was built) waits for the
            // end-of-frame step, which builds the list anew.
            m_HrefInfos[refreshed].startIndex = start;
            m_HrefInfos[refreshed].endIndex = end;
            ++refreshed;
        }
        append(label);
        append("</color>");
        copied = whole.End;
    });
    // Cleared even when no link was found; ResetIconList sets it again.
    isCreating_m_HrefInfos = false;
    // A search that broke off leaves a half-copied builder, so the whole source is used instead,
    // and the list is emptied because its indices belong to the abandoned string.
    if (!complete) {
        engine::Log::Write("Rich text: links left as written (" + s_HrefRegex().LastError() + ")");
        m_HrefInfos.clear();
        s_TextBuilder = source;
        return;
    }
    // The rest behind the last link, or the whole source if there was none. It needs no counting,
    // as no label follows.
    s_TextBuilder.append(source, copied);
}

void MultiLanguageTextPic::FindIconVertices() {
    m_ImagesVertexIndex.clear();
    size_t counted = 0, chars = 0;
    const std::string_view output = m_OutputText;
    const bool complete = s_Regex().ForEachMatch(output, [&](const engine::Regex& match) {
        const size_t begin = match.Group(0).Begin;
        // Counts only the stretch since the previous tag, so the output is walked once however
        // many icons it has.
        chars += engine::Utf8::CountCodePoints(output.substr(counted, begin - counted));
        counted = begin;
        // The last of the four vertices of the tag's first character: behind "Hi " that is 4 x 3 +
        // 3 = 15, with the square at 12 to 15.
        m_ImagesVertexIndex.push_back(static_cast<int>(4 * chars + 3));
    });
    if (!complete) engine::Log::Write("Rich text: icons after the first " + std::to_string(m_ImagesVertexIndex.size()) +
                                      " left as written (" + s_Regex().LastError() + ")");
}

std::string MultiLanguageTextPic::DrawnText() { return GetOutputText(); }

void MultiLanguageTextPic::SetVerticesDirty() {
    RefreshDrawnText();
    // Only marks the work; the images are placed in the next LateUpdate.
    updateQuad = true;
}

void MultiLanguageTextPic::ResetIconList() {
    m_HrefInfos.clear();
    // Without the flag the next rewrite would try to refresh an empty list, and no link would be
    // recorded.
    isCreating_m_HrefInfos = true;
}

void MultiLanguageTextPic::PopulateMesh(engine::Mesh& mesh) const {
    // The mesh may already hold vertices, whereas the stored indices count from this text's first
    // one.
    const size_t first = mesh.Vertices.size();
    MultiLanguageText::PopulateMesh(mesh);
    auto vertex = [&](int index) -> engine::Vertex& { return mesh.Vertices[first + static_cast<size_t>(index)]; };
    const auto count = static_cast<int>(mesh.Vertices.size() - first);
    const int half = FontSize() / 2;
    // A draw regenerates the mesh every frame: the lists are rewritten in place, and the icons
    // move only when their places did.
    bool changed = false;
    size_t placed = 0;
    for (const int a : m_ImagesVertexIndex) {
        // The indices ascend, so once one lies beyond the mesh the later ones do too, and position
        // n still belongs to icon n.
        if (a >= count) continue;
        const engine::Vector2 fourth = PositionOf(vertex(a));
        // With font size 24, no image offset and the fourth corner at (10, -5), the position is
        // (22, 7). The half is an integer: size 25 also gives 12.
        Put(positions, placed, {fourth.X + static_cast<float>(half) + imageOffset.X,
                                fourth.Y + static_cast<float>(half) + imageOffset.Y}, changed);
        // The placeholder collapses onto its first corner: the image is drawn instead.
        const engine::Vector3 collapsed = vertex(a - 3).Position;
        // The first corner is left alone and the other three join it, leaving a square without
        // area. It was copied beforehand because vertex() returns references into the mesh.
        for (const int i : {a, a - 1, a - 2}) {
            vertex(i) = vertex(a);
            vertex(i).Position = collapsed;
        }
    }
    Trim(positions, placed, changed);
    // Runs after the icons, so an icon inside a label counts with its collapsed square.
    for (HrefInfo& link : m_HrefInfos) {
        size_t boxes = 0;
        if (link.startIndex < count) {
            const engine::Vector2 start = PositionOf(vertex(link.startIndex));
            engine::Rect box{start.X, start.Y, 0.0f, 0.0f};
            for (int i = link.startIndex; i < link.endIndex && i < count; ++i) {
                const engine::Vector2 p = PositionOf(vertex(i));
                // Text runs to the right, so a vertex left of the box means a line break: after a
                // box from 40 to 100, a vertex at 0 closes it and opens another. A label over two
                // lines thus gets two boxes, and the gap between them takes no taps.
                if (p.X < box.XMin()) {
                    // The label went on on the next line.
                    Put(link.boxes, boxes, box, changed);
                    box = {p.X, p.Y, 0.0f, 0.0f};
                } else {
                    box = Widened(box, p);
                }
            }
            Put(link.boxes, boxes, box, changed);
        }
        // A link whose start lies beyond the mesh has written no box, so this drops those it had
        // before.
        Trim(link.boxes, boxes, changed);
    }
    _meshStale = false;
    _meshRect = GetTransform().GetRect();
    // The images are not touched here, as this may run inside a draw; the next LateUpdate moves
    // them. The cycle ends once a mesh yields what the lists already hold.
    if (changed) updateQuad = true;
}

void MultiLanguageTextPic::UpdateQuadImage() {
    // Rewrites again so that the matches below are those of the current text. This also leaves the
    // mesh stale, so LateUpdate generates one after placing the icons.
    GetOutputText();
    size_t matches = 0;
    const std::string_view output = m_OutputText;
    const bool complete = s_Regex().ForEachMatch(output, [&](const engine::Regex& match) {
        PlaceIcon(matches++, std::string(Slice(output, match.Group(1))));
    });
    if (!complete) engine::Log::Write("Rich text: icon images stop at " + std::to_string(matches) + " (" +
                                      s_Regex().LastError() + ")");
    // Images beyond the last match have no icon left to show.
    CullImagesFrom(matches);
}

engine::Image* MultiLanguageTextPic::PooledImage(size_t index) {
    // Images destroyed elsewhere leave dead references, which would otherwise be handed out.
    std::erase_if(m_ImagesPool, [](const engine::Ref<engine::Image>& image) { return !image; });
    // An empty pool first adopts the images already at or below this object; new ones are created
    // only when those run out.
    if (m_ImagesPool.empty()) CollectImages(GetSceneObject(), m_ImagesPool);
    // One image is added per call, which is enough because UpdateQuadImage asks for indices 0, 1,
    // 2 and so on in turn.
    if (m_ImagesPool.size() <= index) {
        engine::SceneObject* object = GetSceneObject().GetScene().CreateObject("Icon", &GetSceneObject());
        engine::Transform& transform = object->GetTransform();
        // Anchored at the text's pivot, so that an anchored position is a point of the text's mesh.
        transform.SetAnchors(GetTransform().Pivot(), GetTransform().Pivot());
        transform.SetAnchoredPosition(engine::Vector2::Zero);
        auto* image = object->AddComponent<engine::Image>();
        // The icon lies over the text and would otherwise take taps meant for a link beneath it.
        image->SetRaycastTarget(false);
        m_ImagesPool.emplace_back(image);
    }
    return m_ImagesPool[std::min(index, m_ImagesPool.size() - 1)].Get();
}

void MultiLanguageTextPic::PlaceIcon(size_t index, const std::string& iconName) {
    engine::Image* image = PooledImage(index);
    engine::Vector2 offset{};
    // The setup is skipped when the image already shows a sprite of the icon's name.
    if (image->Sprite().empty() || image->Sprite() != iconName) {
        const auto entry = std::find_if(inspectorIconList.begin(), inspectorIconList.end(),
                                        [&](const IconName& icon) { return icon.name == iconName; });
        // A quad tag typed directly into the text may name an icon the list lacks; the image then
        // keeps its sprite and size.
        if (entry != inspectorIconList.end()) {
            image->SetSprite(entry->sprite);
            image->SetPreserveAspect(true);
            const float unit = ImageScalingFactor * static_cast<float>(FontSize());
            // A scale of (1.5, 1) with factor 1 and font size 24 gives 36 by 24.
            image->GetTransform().SetSizeDelta({entry->scale.X * unit, entry->scale.Y * unit});
            offset = entry->offset;
        }
    }
    image->SetEnabled(true);
    // The positions come from the last mesh and may be fewer than the icons. An image without one
    // stays put until a mesh adds it and sets updateQuad.
    if (index < positions.size()) {
        positions[index] += offset;
        image->GetTransform().SetAnchoredPosition(positions[index]);
    }
}

void MultiLanguageTextPic::CullImagesFrom(size_t count) {
    for (size_t i = count; i < m_ImagesPool.size(); ++i) {
        engine::Image* image = m_ImagesPool[i].Get();
        if (!image) continue;
        engine::SceneObject* object = &image->GetSceneObject();
        const bool culled = std::any_of(culled_ImagesPool.begin(), culled_ImagesPool.end(),
                                        [object](const auto& c) { return c.Get() == object; });
        // Destruction waits for LateUpdate. The check keeps an object that carries several images
        // from being listed twice.
        if (!culled) culled_ImagesPool.emplace_back(object);
    }
    // Only ever shrinks: growing here would add empty references.
    if (m_ImagesPool.size() > count) m_ImagesPool.resize(count);
    if (!culled_ImagesPool.empty()) clearImages = true;
}

void MultiLanguageTextPic::LateUpdate() {
    // A new font size alone leaves the text equal, so the next test would not notice it.
    if (FontSize() != _rewrittenFontSize) RefreshDrawnText();
    // Must precede the icon step, whose rewrite fills the list emptied here within the same frame.
    if (previousText != GetText()) RestartLinkList();
    if (updateQuad) {
        UpdateQuadImage();
        updateQuad = false;
    }
    // Follows the icon step, so images culled there are gone before the frame ends.
    if (clearImages) {
        for (const auto& object : culled_ImagesPool) {
            if (object) GetSceneObject().GetScene().DestroyImmediate(object.Get());
        }
        culled_ImagesPool.clear();
        clearImages = false;
    }
    // Icon places and link boxes come from the mesh; on a frame that nothing draws (the driver),
    // generate it here so that they follow the text.
    if (_meshStale || _meshRect != GetTransform().GetRect()) {
        engine::Mesh mesh;
        PopulateMesh(mesh);
    }
}

void MultiLanguageTextPic::RestartLinkList() {
    previousText = GetText();
    ResetIconList();
    updateQuad = true;
}

bool MultiLanguageTextPic::Handles(engine::PointerEventKind kind) const {
    return kind == engine::PointerEventKind::Click || kind == engine::PointerEventKind::Enter ||
           kind == engine::PointerEventKind::Exit;
}

void MultiLanguageTextPic::OnPointerClick(const engine::PointerEventData& data) {
    const engine::Canvas* canvas = engine::Canvas::Find(GetSceneObject());
    const engine::Projection projection = canvas ? canvas->GetProjection() : engine::Projection{};
    // Link boxes were taken from mesh vertices and lie in the text's local space, so the tap is
    // brought there. A tap that cannot be projected hits nothing.
    const auto local = projection.ScreenToLocal(GetTransform().LocalToWorld(), data.Position);
    if (!local) return;
    for (const HrefInfo& link : m_HrefInfos) {
        for (const engine::Rect& box : link.boxes) {
            if (box.Contains(*local)) {
                // A listener may change this text, and with it the list.
                const std::string target = link.name;
                m_OnHrefClick.Raise(target);
                // Leaves both loops at once: after the listener has run, their iterators may no
                // longer be valid.
                return;
            }
        }
    }
}

void MultiLanguageTextPic::OnPointerEnter(const engine::PointerEventData&) {
    if (!m_ImagesPool.empty()) TintImages(false, true);
}

void MultiLanguageTextPic::OnPointerExit(const engine::PointerEventData&) { TintImages(true, false); }

void MultiLanguageTextPic::OnDeselect() { TintImages(false, false); }

// Entering highlights only with a live button, leaving restores the button's normal colour or else
// the text's own, and deselecting does nothing without a button.
void MultiLanguageTextPic::TintImages(bool fallBackToText, bool highlighted) {
    const engine::Button* control = LiveButton();
    if (!control && !fallBackToText) return;
    const engine::Color color = !control      ? GetColor()
                                : highlighted ? control->HighlightedColor()
                                              : control->NormalColor();
    for (const auto& image : m_ImagesPool) {
        if (image) image->SetColor(color);
    }
}

engine::Button* MultiLanguageTextPic::LiveButton() const {
    // A destroyed button gives null, and a disabled or inactive one is treated the same way.
    engine::Button* control = button.Get();
    return control && control->IsActiveAndEnabled() ? control : nullptr;
}

void MultiLanguageTextPic::MultiLanguageManagerOnOnLanguageChange() {
    const struct {
        const char* Id;
        std::string& Word;
    } words[] = {{"Red", red},       {"Blue", blue},   {"Purple", purple}, {"Yellow", yellow},
                 {"Orange", orange}, {"Brown", brown}, {"Green", green}};
    // The result is ignored: a word missing from the dictionary comes back empty, so its
    // placeholder shows nothing.
    for (const auto& word : words) MultiLanguageManager::GetTranslateString(word.Id, word.Word);
    RefreshDrawnText();
}

void MultiLanguageTextPic::OnCreate() {
    MultiLanguageText::OnCreate();
    MultiLanguageManagerOnOnLanguageChange();
    // Separate from the base class's subscription, which ends on disabling. This one lasts until
    // OnDestroy, so the colour words stay current while the text is disabled.
    MultiLanguageManager::OnLanguageChange.Subscribe(this, &MultiLanguageTextPic::MultiLanguageManagerOnOnLanguageChange);
}

void MultiLanguageTextPic::Start() {
    // A button on the same object takes precedence; without one the reference stays as it was.
    if (auto* own = GetComponent<engine::Button>()) button = own;
    RestartLinkList();
}

void MultiLanguageTextPic::OnEnable() {
    MultiLanguageText::OnEnable();
    for (const auto& image : m_ImagesPool) {
        if (image) image->SetEnabled(true);
    }
    // The text or the language may have changed while the text was disabled, so the icons are
    // placed anew.
    updateQuad = true;
}

void MultiLanguageTextPic::OnDisable() {
    MultiLanguageText::OnDisable();
    // The icons are components of their own and would stay visible without the text.
    for (const auto& image : m_ImagesPool) {
        if (image) image->SetEnabled(false);
    }
}

void MultiLanguageTextPic::OnDestroy() {
    // Pairs with OnCreate; OnDisable ends only the base class's subscription.
    MultiLanguageManager::OnLanguageChange.Unsubscribe(this, &MultiLanguageTextPic::MultiLanguageManagerOnOnLanguageChange);
}

} // namespace MultiLanguage
