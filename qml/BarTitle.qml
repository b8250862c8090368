import QtQuick 2.15
import QtQuick.Controls 2.15

// The title of a bar of the view: cut with an ellipsis when the bar is
// narrower, the whole text then in its tool tip.
Label {
    id: bar_title
    font.bold: true
    elide: Text.ElideRight
    ToolTip.visible: truncated && title_hover.hovered
    ToolTip.delay: 600
    ToolTip.text: text
    HoverHandler {
        id: title_hover
    }
}
