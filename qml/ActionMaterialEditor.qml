import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The material manager: the document's colours and materials, the entries
// the selected parts use, the parameters of the active entry and the edits
// of the document's materials. The panel host drives the editor; the editor
// lets its item go once closed. The close button asks to end it.
ActionMaterialEditorPrivate {
    id: material_editor
    objectName: "materialEditorTool"

    signal closeRequested()

    implicitWidth: 280
    implicitHeight: editor_flick.contentHeight

    // the editor is connected to its item only while its panel is active
    onStatusChanged: {
        if (theStatus === ActionInfo.Closed)
            Qt.callLater(function() {
                if (material_editor.status === ActionInfo.Closed)
                    material_editor.setZelvora(null);
            });
    }
    Connections {
        target: typeof langController !== "undefined" ? langController : null
        ignoreUnknownSignals: true
        function onLanguageChanged() {
            material_editor.initPresets();
            material_editor.presetsChanged();
        }
    }

    function percentSlider(theSlider, theValue) {
        theSlider.value = Math.round(theValue * 100);
    }
    function textureText(thePath) {
        return thePath.length !== 0 ? thePath : "<" + qsTr("none") + ">";
    }

    // The colour dialog, made on first use, opens at a click on a swatch and
    // hands the colour picked to that swatch's setter.
    property var colorSetter: null
    function pickColor(theSwatch, theX, theY, theSetter) {
        color_loader.active = true;
        var aDialog = color_loader.item;
        var aPoint = theSwatch.mapToItem(material_editor, theX, theY);
        colorSetter = theSetter;
        aDialog.color = theSwatch.color;
        aDialog.x = Math.min(aPoint.x - aDialog.implicitWidth / 2, width - aDialog.implicitWidth);
        aDialog.y = Math.min(aPoint.y, height - aDialog.implicitHeight);
        aDialog.open();
    }
    function closeColorDialog() {
        if (color_loader.item !== null)
            color_loader.item.close();
    }
    Loader {
        id: color_loader
        objectName: "colorDialogLoader"
        active: false
        sourceComponent: Component {
            ColorDialog {
                parent: material_editor
                onColorPicked: {
                    if (material_editor.colorSetter !== null)
                        material_editor.colorSetter(theColor);
                }
            }
        }
    }
    // a wheel turn outside the dialog, or the pointer more than 20 beyond its
    // edges, closes it
    function isFarFromColorDialog(thePoint) {
        var aDialog = color_loader.item;
        return aDialog !== null && aDialog.visible
                && (thePoint.x < aDialog.x - 20 || thePoint.x > aDialog.x + aDialog.width + 20
                    || thePoint.y < aDialog.y - 20 || thePoint.y > aDialog.y + aDialog.height + 20);
    }
    HoverHandler {
        onPointChanged: {
            // a point reset while a popup takes the pointer reads (0, 0) in the scene
            if (hovered && (point.scenePosition.x !== 0 || point.scenePosition.y !== 0)
                    && material_editor.isFarFromColorDialog(point.position))
                material_editor.closeColorDialog();
        }
    }
    // over the panel's contents, taking no button and passing the wheel on
    MouseArea {
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: {
            material_editor.closeColorDialog();
            wheel.accepted = false;
        }
    }

    RenameDialog {
        id: rename_dialog
        parent: material_editor
        x: Math.max(0, (material_editor.width - width) / 2)
        y: 40
        onRenamed: {
            if (material_editor.zelvora === null)
                return;
            material_editor.zelvora.onRename("", theFirstName, theEntry);
            material_editor.initData();
        }
    }

    // the groups whose contents the user opened or closed
    property bool isSelectedOpen: true
    property bool isGeneralOpen: true
    property bool isPbrOpen: hasPbr
    property bool isCommonOpen: hasCommon

    Flickable {
        id: editor_flick
        anchors.fill: parent
        contentHeight: editor_column.implicitHeight
        clip: true
        ColumnLayout {
            id: editor_column
            width: editor_flick.width
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                BarTitle {
                    text: qsTr("Material manager")
                    Layout.fillWidth: true
                }
                ToolButton {
                    objectName: "materialClose"
                    text: "\u2715"
                    onClicked: material_editor.closeRequested()
                }
            }
            Label {
                text: qsTr("Material")
            }
            RowLayout {
                Layout.fillWidth: true
                ComboBox {
                    objectName: "materialList"
                    Layout.fillWidth: true
                    model: material_editor.materials
                    currentIndex: material_editor.activeMaterial
                    onActivated: material_editor.setActiveMaterial(index)
                }
                ToolButton {
                    objectName: "materialAdd"
                    text: "+"
                    ToolTip.visible: hovered
                    ToolTip.text: material_editor.hasActiveMaterial && material_editor.hasMaterial
                                  ? qsTr("Clone current material") : qsTr("Create new material")
                    onClicked: material_editor.createMaterial(true)
                }
                ToolButton {
                    objectName: "materialRename"
                    text: "\u270E"
                    enabled: material_editor.hasActiveMaterial
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Rename current material")
                    onClicked: rename_dialog.openFor(material_editor.activeMaterialName, "",
                                                     material_editor.getActiveMaterialOcaf())
                }
                ToolButton {
                    objectName: "materialDelete"
                    text: "\u2212"
                    enabled: material_editor.hasActiveMaterial
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Delete current material")
                    onClicked: material_editor.deleteActive()
                }
                ToolButton {
                    id: more_delete
                    objectName: "materialMoreDelete"
                    text: "\u2026"
                    checkable: true
                    enabled: material_editor.nbMaterials !== 0
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("More delete operations")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: more_delete.checked && material_editor.nbMaterials !== 0
                Button {
                    objectName: "materialRemoveUnused"
                    Layout.fillWidth: true
                    text: qsTr("Remove unused")
                    onClicked: material_editor.removeUnused()
                }
                Button {
                    objectName: "materialMerge"
                    Layout.fillWidth: true
                    text: qsTr("Merge duplicates")
                    enabled: material_editor.nbMaterials > 1
                    onClicked: material_editor.mergeDuplicates()
                }
            }
            Label {
                text: qsTr("Material preset")
            }
            ComboBox {
                objectName: "materialPreset"
                Layout.fillWidth: true
                model: material_editor.presets
                currentIndex: material_editor.activePreset
                onActivated: material_editor.setActivePreset(index)
            }

            GroupTitle {
                objectName: "materialSelectedTitle"
                Layout.fillWidth: true
                text: qsTr("Selected objects")
                isOpen: material_editor.isSelectedOpen
                onToggleRequested: material_editor.isSelectedOpen = !material_editor.isSelectedOpen
            }
            ColumnLayout {
                objectName: "materialSelected"
                Layout.fillWidth: true
                visible: !material_editor.isEmptySelection && material_editor.isSelectedOpen
                Label {
                    objectName: "materialUsedCount"
                    text: qsTr("%1 used material(s)").arg(material_editor.nbUsedMaterials)
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: material_editor.usedMaterials
                        delegate: Rectangle {
                            objectName: "materialSwatch" + index
                            width: 22
                            height: 22
                            color: modelData
                            border.width: index === material_editor.activeMaterialInUsed ? 3 : 1
                            border.color: index === material_editor.activeMaterialInUsed ? "#FFFFFF" : "#404040"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: material_editor.setActiveUsedMaterial(index)
                            }
                        }
                    }
                }
                Label {
                    objectName: "materialHint"
                    visible: material_editor.activeMaterialInUsed === -1 || material_editor.nbUsedMaterials > 1
                    text: qsTr("Tip: click button to assign active material")
                    font.italic: true
                    color: "#CCCC00"
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "materialUnassign"
                    Layout.fillWidth: true
                    visible: material_editor.nbUsedMaterials !== 0
                    text: qsTr("Unassign materials from selected objects")
                    onClicked: material_editor.setMaterialToObjects(false)
                }
                Button {
                    objectName: "materialAssign"
                    Layout.fillWidth: true
                    enabled: material_editor.hasActiveMaterial
                    text: qsTr("Assign active material to selected objects")
                    onClicked: material_editor.setMaterialToObjects(true)
                }
            }

            ColumnLayout {
                objectName: "materialGeneral"
                Layout.fillWidth: true
                visible: material_editor.hasActiveMaterial
                GroupTitle {
                    objectName: "materialGeneralTitle"
                    Layout.fillWidth: true
                    text: qsTr("General properties")
                    isOpen: material_editor.isGeneralOpen
                    onToggleRequested: material_editor.isGeneralOpen = !material_editor.isGeneralOpen
                }
            }
            ColumnLayout {
                objectName: "materialGeneralContents"
                Layout.fillWidth: true
                visible: material_editor.hasActiveMaterial && material_editor.isGeneralOpen
                RowLayout {
                    Label {
                        text: qsTr("Color")
                        Layout.fillWidth: true
                    }
                    ColorSwatch {
                        objectName: "materialColor"
                        color: material_editor.color
                        onClickedAt: material_editor.pickColor(theSwatch, theX, theY, material_editor.setColor)
                    }
                }
                Label {
                    text: qsTr("Transparency, %") + " " + transparency_slider.value
                }
                Slider {
                    id: transparency_slider
                    objectName: "materialTransparency"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: Math.round(material_editor.transparency * 100)
                    onMoved: material_editor.setTransparency(value * 0.01)
                }
                Label {
                    text: qsTr("Alpha mode")
                }
                ComboBox {
                    objectName: "materialAlphaMode"
                    Layout.fillWidth: true
                    enabled: material_editor.hasMaterial
                    model: [qsTr("Auto"), qsTr("Opaque"), qsTr("Mask"), qsTr("Blend")]
                    currentIndex: material_editor.alphaMode
                    onActivated: material_editor.setAlphaMode(index)
                }
                Label {
                    text: qsTr("Alpha Cutoff, %") + " " + cutoff_slider.value
                }
                Slider {
                    id: cutoff_slider
                    objectName: "materialAlphaCutOff"
                    Layout.fillWidth: true
                    enabled: material_editor.alphaMode === 2
                    from: 0
                    to: 100
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: Math.round(material_editor.alphaCutOff * 100)
                    onMoved: material_editor.setAlphaCutOff(value * 0.01)
                }
                Label {
                    text: qsTr("Double-sided shading")
                }
                ComboBox {
                    objectName: "materialDoubleSided"
                    Layout.fillWidth: true
                    enabled: material_editor.hasMaterial
                    model: [qsTr("Single sided"), qsTr("Double sided")]
                    currentIndex: material_editor.doubleSided
                    onActivated: material_editor.setDoubleSided(index)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                GroupTitle {
                    objectName: "materialPbrTitle"
                    Layout.fillWidth: true
                    text: qsTr("PBR metallic-roughness")
                    isOpen: material_editor.isPbrOpen
                    onToggleRequested: material_editor.isPbrOpen = !material_editor.isPbrOpen
                }
                Switch {
                    objectName: "materialPbrSwitch"
                    enabled: material_editor.hasActiveMaterial
                    checked: material_editor.hasPbr
                    onToggled: material_editor.setWorkflow([1, 0, 3, 2][material_editor.getWorkflow()])
                }
            }
            ColumnLayout {
                objectName: "materialPbr"
                Layout.fillWidth: true
                visible: material_editor.hasPbr && material_editor.isPbrOpen
                RowLayout {
                    Label {
                        text: qsTr("Base color")
                        Layout.fillWidth: true
                    }
                    ColorSwatch {
                        objectName: "materialBaseColor"
                        color: material_editor.pbrBaseColor
                        onClickedAt: material_editor.pickColor(theSwatch, theX, theY, material_editor.setPbrBaseColor)
                    }
                }
                RowLayout {
                    Label {
                        text: qsTr("Emission")
                        Layout.fillWidth: true
                    }
                    ColorSwatch {
                        objectName: "materialEmission"
                        color: material_editor.pbrEmission
                        onClickedAt: material_editor.pickColor(theSwatch, theX, theY, material_editor.setPbrEmission)
                    }
                }
                Label {
                    text: qsTr("Metallic, %") + " " + metallic_slider.value
                }
                Slider {
                    id: metallic_slider
                    objectName: "materialMetallic"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: Math.round(material_editor.pbrMetallic * 100)
                    onMoved: material_editor.setPbrMetallic(value * 0.01)
                }
                Label {
                    text: qsTr("Roughness, %") + " " + roughness_slider.value
                }
                Slider {
                    id: roughness_slider
                    objectName: "materialRoughness"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: Math.round(material_editor.pbrRoughness * 100)
                    onMoved: material_editor.setPbrRoughness(value * 0.01)
                }
                Label {
                    text: qsTr("Index of Refraction") + " " + ior_slider.value.toFixed(1)
                }
                Slider {
                    id: ior_slider
                    objectName: "materialRefraction"
                    Layout.fillWidth: true
                    from: 1.0
                    to: 3.0
                    stepSize: 0.1
                    snapMode: Slider.SnapAlways
                    value: material_editor.pbrRefractionIndex
                    onMoved: material_editor.setPbrRefractionIndex(value)
                }
                Repeater {
                    model: [
                        { "name": qsTr("Base color texture"), "title": qsTr("Base color texture"), "slot": 0 },
                        { "name": qsTr("Metallic-roughness"), "title": qsTr("Metallic-roughness texture"), "slot": 1 },
                        { "name": qsTr("Normal texture"), "title": qsTr("Normal texture"), "slot": 2 },
                        { "name": qsTr("Emissive texture"), "title": qsTr("Emissive texture"), "slot": 3 },
                        { "name": qsTr("Occlusion texture"), "title": qsTr("Occlusion texture"), "slot": 4 }
                    ]
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        readonly property string path: [material_editor.pbrBaseColorTexturePath,
                                                        material_editor.pbrMetallicRoughnessTexturePath,
                                                        material_editor.pbrNormalTexturePath,
                                                        material_editor.pbrEmissiveTexturePath,
                                                        material_editor.pbrOcclusionTexturePath][modelData.slot]
                        function setPath(thePath) {
                            if (modelData.slot === 0)
                                material_editor.setPbrBaseColorTexturePath(thePath);
                            else if (modelData.slot === 1)
                                material_editor.setPbrMetallicRoughnessTexturePath(thePath);
                            else if (modelData.slot === 2)
                                material_editor.setPbrNormalTexturePath(thePath);
                            else if (modelData.slot === 3)
                                material_editor.setPbrEmissiveTexturePath(thePath);
                            else
                                material_editor.setPbrOcclusionTexturePath(thePath);
                        }
                        Label {
                            text: modelData.name
                        }
                        Button {
                            objectName: "materialTexture" + modelData.slot
                            Layout.fillWidth: true
                            text: material_editor.textureText(parent.path)
                            onClicked: {
                                var aPath = material_editor.selectImageFile(parent.path, modelData.title);
                                if (aPath.length !== 0)
                                    parent.setPath(aPath);
                            }
                        }
                        ToolButton {
                            text: "\u2715"
                            onClicked: parent.setPath("")
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                GroupTitle {
                    objectName: "materialCommonTitle"
                    Layout.fillWidth: true
                    text: qsTr("Blinn–Phong properties")
                    isOpen: material_editor.isCommonOpen
                    onToggleRequested: material_editor.isCommonOpen = !material_editor.isCommonOpen
                }
                Switch {
                    objectName: "materialCommonSwitch"
                    enabled: material_editor.hasActiveMaterial
                    checked: material_editor.hasCommon
                    onToggled: material_editor.setWorkflow([2, 3, 0, 1][material_editor.getWorkflow()])
                }
            }
            ColumnLayout {
                objectName: "materialCommon"
                Layout.fillWidth: true
                visible: material_editor.hasCommon && material_editor.isCommonOpen
                Repeater {
                    model: [
                        { "name": qsTr("Ambient color"), "color": material_editor.commonAmbientColor,
                          "setter": material_editor.setCommonAmbientColor },
                        { "name": qsTr("Diffuse color"), "color": material_editor.commonDiffuseColor,
                          "setter": material_editor.setCommonDiffuseColor },
                        { "name": qsTr("Specular color"), "color": material_editor.commonSpecularColor,
                          "setter": material_editor.setCommonSpecularColor },
                        { "name": qsTr("Emissive color"), "color": material_editor.commonEmissiveColor,
                          "setter": material_editor.setCommonEmissiveColor }
                    ]
                    delegate: RowLayout {
                        Label {
                            text: modelData.name
                            Layout.fillWidth: true
                        }
                        ColorSwatch {
                            objectName: "materialCommonColor" + index
                            color: modelData.color
                            onClickedAt: material_editor.pickColor(theSwatch, theX, theY, modelData.setter)
                        }
                    }
                }
                Label {
                    text: qsTr("Shininess, %") + " " + shininess_slider.value
                }
                Slider {
                    id: shininess_slider
                    objectName: "materialShininess"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: Math.round(material_editor.commonShininess * 100)
                    onMoved: material_editor.setCommonShininess(value * 0.01)
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        text: qsTr("Diffuse texture")
                    }
                    Button {
                        objectName: "materialDiffuseTexture"
                        Layout.fillWidth: true
                        text: material_editor.textureText(material_editor.commonDiffuseTexturePath)
                        onClicked: {
                            var aPath = material_editor.selectImageFile(material_editor.commonDiffuseTexturePath,
                                                                        qsTr("Diffuse texture"));
                            if (aPath.length !== 0)
                                material_editor.setCommonDiffuseTexturePath(aPath);
                        }
                    }
                    ToolButton {
                        text: "\u2715"
                        onClicked: material_editor.setCommonDiffuseTexturePath("")
                    }
                }
            }
        }
    }
}
