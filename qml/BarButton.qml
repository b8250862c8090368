import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the view's bars: its text is cut with an ellipsis when the bar
// is narrower than the text, and the whole text then shows as its tool tip.
ToolButton {
    id: bar_button
    // the text as it would be without the ellipsis
    readonly property bool isElided: label.truncated
    contentItem: Label {
        id: label
        text: bar_button.text
        font: bar_button.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: bar_button.palette.buttonText
        opacity: bar_button.enabled ? 1.0 : 0.4
    }
    ToolTip.visible: hovered && isElided
    ToolTip.delay: 600
    ToolTip.text: text
}
