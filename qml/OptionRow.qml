import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One row of an options page: a group heading, or an option's label beside
// its switch, list of choices or slider. The row shows the value the page's
// model holds and reports a new one through valueChosen; the model stores and
// applies it, and the row shows whatever the model holds afterwards.
Item {
    id: option_row

    // "group", "switch", "combo" or "slider", as the model's control kind.
    property string kind: ""
    property string text: ""
    property var value
    property var choices: []
    property int minimum: 0
    property int maximum: 0
    // The model's visible and enabled flags of the row.
    property bool isShown: true
    property bool isEnabled: true
    // Density-independent units to the window's: the screen scale's factor.
    property real dpRatio: 1.0

    signal valueChosen(var theValue)

    function dp(theLength) {
        return Math.round(theLength * dpRatio);
    }

    visible: isShown
    enabled: isEnabled
    // from the heights the layout gave, not its wish: a wrapped label's wish
    // follows its width, which the layout sets
    implicitHeight: isShown ? Math.max(dp(kind === "group" ? 40 : 36), row_label.height + dp(12),
                                       control_loader.height + dp(8)) : 0
    height: implicitHeight

    RowLayout {
        id: row_layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: option_row.dp(option_row.kind === "group" ? 4 : 16)
        anchors.rightMargin: option_row.dp(8)
        anchors.bottomMargin: option_row.dp(4)
        spacing: option_row.dp(12)

        // The whole label on as many lines as it needs: it is never cut.
        Label {
            id: row_label
            objectName: option_row.kind === "group" ? "optionHeading" : "optionLabel"
            text: option_row.text
            wrapMode: Text.Wrap
            font.bold: option_row.kind === "group"
            font.pixelSize: option_row.kind === "group" ? option_row.dp(15) : option_row.dp(13)
            Layout.fillWidth: true
            Layout.minimumWidth: option_row.dp(120)
            Layout.alignment: Qt.AlignVCenter
        }
        Loader {
            id: control_loader
            active: option_row.isShown && option_row.kind !== "group"
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            // at most 55 % of the row, so that the label keeps room to wrap
            Layout.maximumWidth: Math.round(option_row.width * 0.55)
            sourceComponent: option_row.kind === "switch" ? switch_control
                           : option_row.kind === "combo" ? combo_control
                           : option_row.kind === "slider" ? slider_control : null
        }
    }

    Component {
        id: switch_control
        Switch {
            id: option_switch
            objectName: "optionSwitch"
            checked: option_row.value === true
            onToggled: {
                option_row.valueChosen(checked);
                // the model's word stands, also when it refused
                checked = Qt.binding(function () { return option_row.value === true; });
            }
        }
    }

    Component {
        id: combo_control
        ComboBox {
            id: option_combo
            objectName: "optionCombo"
            model: option_row.choices
            function holdIndex() {
                currentIndex = Qt.binding(function () {
                    return option_row.value !== undefined ? option_row.value : -1;
                });
            }
            currentIndex: option_row.value !== undefined ? option_row.value : -1
            // New choices (a language change) reset the index: the model's holds.
            onModelChanged: Qt.callLater(holdIndex)
            onActivated: {
                option_row.valueChosen(index);
                // the model's word stands, also when it refused
                holdIndex();
            }

            FontMetrics {
                id: combo_metrics
                font: option_combo.font
            }
            // As wide as the widest choice, so that none is cut; a choice too
            // wide for the row is cut short and whole in the tool tip.
            readonly property real choiceWidth: {
                var aWidth = 0;
                for (var anIter = 0; anIter < count; ++anIter) {
                    aWidth = Math.max(aWidth, combo_metrics.advanceWidth(String(option_row.choices[anIter])));
                }
                return Math.ceil(aWidth);
            }
            readonly property real wholeWidth: choiceWidth + leftPadding + rightPadding
                                               + (indicator ? indicator.width : 0) + option_row.dp(8)
            readonly property bool isCut: wholeWidth > width + 0.5
            implicitWidth: Math.max(option_row.dp(80), wholeWidth)
            popup.width: Math.max(width, wholeWidth)
            ToolTip.visible: isCut && hovered
            ToolTip.delay: 600
            ToolTip.text: displayText
        }
    }

    Component {
        id: slider_control
        RowLayout {
            spacing: option_row.dp(8)
            // A drag is applied once, when it ends; keys apply each step.
            Slider {
                id: option_slider
                objectName: "optionSlider"
                from: option_row.minimum
                to: option_row.maximum
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: option_row.value !== undefined ? option_row.value : option_row.minimum
                Layout.preferredWidth: option_row.dp(160)

                function commit() {
                    var aValue = Math.round(value);
                    value = Qt.binding(function () {
                        return option_row.value !== undefined ? option_row.value : option_row.minimum;
                    });
                    if (aValue !== option_row.value) {
                        option_row.valueChosen(aValue);
                    }
                }
                onPressedChanged: {
                    if (!pressed) {
                        commit();
                    }
                }
                onMoved: {
                    if (!pressed) {
                        commit();
                    }
                }
            }
            // The exact number, typed or stepped.
            SpinBox {
                id: option_spin
                objectName: "optionSpinBox"
                from: option_row.minimum
                to: option_row.maximum
                editable: true
                value: Math.round(option_slider.value)
                onValueModified: {
                    var aValue = value;
                    value = Qt.binding(function () { return Math.round(option_slider.value); });
                    option_row.valueChosen(aValue);
                }
            }
        }
    }
}
