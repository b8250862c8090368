import QtQuick 2.15
import QtQuick.Controls 2.15

// A one-line text that never runs out of its place: cut in the middle with
// an ellipsis, the whole text in a tool tip while the pointer rests on it.
Label {
    id: elided_label
    elide: Text.ElideMiddle
    maximumLineCount: 1
    HoverHandler {
        id: elided_hover
    }
    ToolTip.visible: elided_label.truncated && elided_hover.hovered
    ToolTip.delay: 600
    ToolTip.text: elided_label.text
}
