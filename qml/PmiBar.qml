import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The PMI bar: a switch per kind of product and manufacturing information,
// each enabled when the open document holds PMI of that kind. It only
// reports a switch turned; the window stores it among the options.
Pane {
    id: pmi_bar
    // the visualization options page: the switches' values and the document's PMI kinds
    property var options: null

    signal optionToggled(string theOptionId, bool theValue)

    readonly property var kinds: [
        { "option": "tavrixToShowPmiDim", "has": "hasDimensionsPmi", "name": qsTr("Dimensions") },
        { "option": "tavrixToShowPmiTol", "has": "hasTolerancesPmi", "name": qsTr("Tolerances") },
        { "option": "tavrixToShowPmiTess", "has": "hasTessellatedPmi", "name": qsTr("Tessellated") },
        { "option": "tavrixToShowNotes", "has": "hasNotesPmi", "name": qsTr("Notes") },
        { "option": "tavrixToShowTags", "has": "hasTagsPmi", "name": qsTr("Tags") },
        { "option": "tavrixToShowSections", "has": "hasSectionsPmi", "name": qsTr("Sections") }
    ]

    // bumped when an option or the document's PMI kinds change, so that the switches read them again
    property int revision: 0
    Connections {
        target: pmi_bar.options
        ignoreUnknownSignals: true
        function onOptionChanged(theOptionId, theValue) { ++pmi_bar.revision; }
        function onPmiStatsChanged(theDummy) { ++pmi_bar.revision; }
    }

    function valueOf(theOptionId) {
        return revision >= 0 && options !== null && options.getOptionValue(theOptionId) === true;
    }
    function hasKind(theProperty) {
        return revision >= 0 && options !== null && options[theProperty] === true;
    }

    padding: 4

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BarTitle {
            text: qsTr("PMI")
            Layout.fillWidth: true
        }
        Repeater {
            model: pmi_bar.kinds
            delegate: BarCheckBox {
                objectName: "pmi_" + modelData.option
                text: modelData.name
                enabled: pmi_bar.hasKind(modelData.has)
                checked: pmi_bar.valueOf(modelData.option)
                Layout.fillWidth: true
                onToggled: {
                    pmi_bar.optionToggled(modelData.option, checked);
                    checked = Qt.binding(function () { return pmi_bar.valueOf(modelData.option); });
                }
            }
        }
    }
}
