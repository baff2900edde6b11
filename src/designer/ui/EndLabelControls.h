#pragma once

class QWidget;

namespace orv {

struct DesignControls;

// The end-label controls beside the title box and the style panel: the limit
// arrow, the panel's header and its open and close buttons, the current-font
// line and the two background samples. Made after the panel itself.
void createEndLabelControls(DesignControls &controls, QWidget *client);

// The glyphs that stand for the panel buttons' arrowheads.
inline constexpr char16_t kPanelClosedGlyph = u'\u25BC'; // the panel opens downwards
inline constexpr char16_t kPanelOpenGlyph = u'\u25B2';
// The limit arrow points at the title's end.
inline constexpr char16_t kLimitArrowGlyph = u'\u21E6';

} // namespace orv
