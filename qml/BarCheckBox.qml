import QtQuick 2.15
import QtQuick.Controls 2.15

// A switch of the view's bars: its text is cut with an ellipsis when the bar
// is narrower than the text, and the whole text then shows as its tool tip.
CheckBox {
    id: bar_check
    readonly property bool isElided: label.truncated
    contentItem: Label {
        id: label
        text: bar_check.text
        font: bar_check.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        leftPadding: bar_check.indicator.width + bar_check.spacing
        color: bar_check.palette.windowText
        opacity: bar_check.enabled ? 1.0 : 0.4
    }
    ToolTip.visible: hovered && isElided
    ToolTip.delay: 600
    ToolTip.text: text
}
