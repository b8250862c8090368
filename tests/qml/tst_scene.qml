import QtQuick 2.15
import QtTest 1.15

// The compiled-in scene and its parts resolve against module "Velk" and the
// installed Qt Quick modules.
TestCase {
    name: "Scene"

    function test_componentsCompile_data() {
        return [
            { tag: "main.qml" }, { tag: "MainMenuBar.qml" }, { tag: "MainToolBar.qml" }, { tag: "StatusBar.qml" },
            { tag: "ModelTree.qml" }, { tag: "PropertyPanel.qml" }, { tag: "MessagePanel.qml" },
            { tag: "ViewMouseArea.qml" }, { tag: "AboutDialog.qml" }, { tag: "FileDialogs.qml" },
            { tag: "OptionsDialog.qml" }, { tag: "OptionRow.qml" }, { tag: "ChangeLogDialog.qml" }
        ];
    }
    function test_componentsCompile(data) {
        var aComponent = Qt.createComponent("qrc:///" + data.tag);
        compare(aComponent.status, Component.Ready, aComponent.errorString());
    }
}
