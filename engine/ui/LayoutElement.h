#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes a layout group gives this object when it controls the child's size. A value of -1 is
// unset: min and preferred sizes then count as 0 (preferred as the min), flexible as none.
class LayoutElement : public Component {
public:
    static constexpr float Unset = -1.0f;

    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { SetLayoutInput(_minWidth, value); }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { SetLayoutInput(_minHeight, value); }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { SetLayoutInput(_preferredWidth, value); }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { SetLayoutInput(_preferredHeight, value); }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { SetLayoutInput(_flexibleWidth, value); }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { SetLayoutInput(_flexibleHeight, value); }
    // The group leaves this object where it is and lays out the others as if it were absent.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetLayoutInput(_ignoreLayout, value); }

private:
    float _minWidth = Unset;
    float _minHeight = Unset;
    float _preferredWidth = Unset;
    float _preferredHeight = Unset;
    float _flexibleWidth = Unset;
    float _flexibleHeight = Unset;
    bool _ignoreLayout = false;
};

} // namespace engine
