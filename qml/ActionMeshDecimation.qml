import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The mesh decimation panel: counts of the selected mesh parts (with those
// before the first run where they differ), the smoothing angle of the node
// merging, the decimator and its parameter, and the run. The panel host
// drives the tool; the close button asks to end it.
ActionMeshDecimationPrivate {
    id: decimation_tool
    objectName: "meshDecimationTool"

    signal closeRequested()

    implicitWidth: 220
    implicitHeight: decimation_column.implicitHeight

    onStatusChanged: {
        if (theStatus === ActionInfo.Activated)
            factor_slider.value = decimation_tool.getDecimationFactor();
    }

    // a count, and the count before the first run where it differs
    function countText(theLabel, theCount, theOld) {
        return theLabel + theCount + (theCount !== theOld ? " [orig.: " + theOld + "]" : "");
    }

    ColumnLayout {
        id: decimation_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: qsTr("Mesh decimation")
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "decimationClose"
                text: "\u2715"
                onClicked: decimation_tool.closeRequested()
            }
        }
        Label {
            text: qsTr("Input")
            font.bold: true
        }
        Label {
            objectName: "decimationParts"
            text: decimation_tool.countText(qsTr("Nb.Parts: "), decimation_tool.nbParts, decimation_tool.nbPartsOld)
        }
        Label {
            objectName: "decimationFaces"
            text: decimation_tool.countText(qsTr("Nb.Faces: "), decimation_tool.nbFaces, decimation_tool.nbFacesOld)
        }
        Label {
            objectName: "decimationElems"
            text: decimation_tool.countText(qsTr("Nb.Elems: "), decimation_tool.nbElems, decimation_tool.nbElemsOld)
        }
        Label {
            objectName: "decimationNodes"
            text: decimation_tool.countText(qsTr("Nb.Nodes: "), decimation_tool.nbNodes, decimation_tool.nbNodesOld)
        }
        Label {
            text: qsTr("Parameters")
            font.bold: true
        }
        Label {
            text: qsTr("Smooth angle")
        }
        ComboBox {
            objectName: "decimationSmoothAngle"
            Layout.fillWidth: true
            model: decimation_tool.getSmoothAngles()
            currentIndex: decimation_tool.getSmoothAngle()
            onActivated: decimation_tool.setSmoothAngle(index)
        }
        Label {
            text: qsTr("Decimator")
        }
        ComboBox {
            objectName: "decimationDecimator"
            Layout.fillWidth: true
            model: decimation_tool.getDecimators()
            currentIndex: decimation_tool.decimator
            onActivated: decimation_tool.decimator = index
        }
        Label {
            visible: factor_slider.visible
            text: qsTr("Decimation factor, x") + " " + factor_slider.value
        }
        Slider {
            id: factor_slider
            objectName: "decimationFactor"
            visible: decimation_tool.decimator === 1 || decimation_tool.decimator === 2
            Layout.fillWidth: true
            from: 2
            to: 10
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: 2
            onMoved: decimation_tool.setDecimationFactor(value)
        }
        Label {
            visible: clusters_slider.visible
            text: qsTr("Nb. Cluster divisions") + " " + clusters_slider.value
        }
        Slider {
            id: clusters_slider
            objectName: "decimationClusters"
            visible: decimation_tool.decimator === 3
            Layout.fillWidth: true
            from: 5
            to: 100
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: decimation_tool.getNbClusterDivisions()
            onMoved: decimation_tool.setNbClusterDivisions(value)
        }
        Button {
            objectName: "decimationPerform"
            Layout.fillWidth: true
            text: qsTr("Perform")
            enabled: decimation_tool.ready
            onClicked: decimation_tool.perform()
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
