import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The options in three pages: general, visualization and import/export, one
// row per row of the page's model that the model shows. A value chosen in a
// row is stored and applied by the model at once. Advanced rows show once the
// window reveals them (advancedRevealRequested); hidden rows never show.
Dialog {
    id: options_dialog
    objectName: "optionsDialog"
    title: qsTr("Options")
    modal: true
    padding: dp(8)

    // Whether the advanced rows are revealed; the reveal button goes then.
    property bool isAdvancedShown: false

    signal advancedRevealRequested()

    // Density-independent units to the window's, from the screen's scale.
    readonly property real dpRatio: typeof scaleController !== "undefined" && scaleController !== null
                                    ? scaleController.scaleRatioDp() : 1.0
    function dp(theLength) {
        return Math.round(theLength * dpRatio);
    }

    font.pixelSize: dp(13)
    width: parent ? Math.min(parent.width - dp(32), dp(760)) : dp(760)
    height: parent ? parent.height - dp(32) : dp(560)

    // The pages the program published, in the order of the tabs; made once,
    // as a new list would make the pages again and lose their places.
    property var pages: []
    Component.onCompleted: {
        var aPages = [];
        if (typeof mainOptionsModel !== "undefined") {
            aPages.push({ name: "general", model: mainOptionsModel });
        }
        if (typeof visOptionsModel !== "undefined") {
            aPages.push({ name: "visualization", model: visOptionsModel });
        }
        if (typeof importExportOptionsModel !== "undefined") {
            aPages.push({ name: "importExport", model: importExportOptionsModel });
        }
        pages = aPages;
    }
    function titleOf(thePage) {
        if (thePage === null) {
            return "";
        }
        return thePage.name === "general" ? qsTr("General")
             : thePage.name === "visualization" ? qsTr("Visualization") : qsTr("Import / export");
    }
    readonly property var currentPage: page_tabs.currentIndex >= 0 && page_tabs.currentIndex < pages.length
                                       ? pages[page_tabs.currentIndex] : null

    ColumnLayout {
        anchors.fill: parent
        spacing: options_dialog.dp(6)

        TabBar {
            id: page_tabs
            objectName: "optionsTabs"
            Layout.fillWidth: true
            Repeater {
                model: options_dialog.pages
                TabButton {
                    objectName: "optionsTab_" + modelData.name
                    text: options_dialog.titleOf(modelData)
                    // as wide as its title asks, so that the title is whole
                    width: Math.max(implicitWidth, page_tabs.width / Math.max(1, options_dialog.pages.length))
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page_tabs.currentIndex
            Repeater {
                model: options_dialog.pages
                ListView {
                    id: page_list
                    objectName: "optionsPage_" + modelData.name
                    readonly property var pageModel: modelData.model
                    clip: true
                    model: pageModel
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                    }
                    delegate: OptionRow {
                        objectName: "optionRow_" + optionID
                        width: page_list.width - options_dialog.dp(12)
                        dpRatio: options_dialog.dpRatio
                        kind: optionCtrl
                        text: optionText
                        value: optionValue
                        choices: valuesList
                        minimum: minValue
                        maximum: maxValue
                        isShown: optionVisible
                        isEnabled: optionEnabled
                        onValueChosen: page_list.pageModel.setOptionValue(index, theValue)
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "optionsShowAdvanced"
            text: qsTr("Show advanced options")
            visible: !options_dialog.isAdvancedShown
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: options_dialog.advancedRevealRequested()
        }
        Button {
            objectName: "optionsRestoreDefaults"
            text: qsTr("Restore defaults")
            enabled: options_dialog.currentPage !== null
            DialogButtonBox.buttonRole: DialogButtonBox.ResetRole
            onClicked: restore_dialog.open()
        }
        Button {
            objectName: "optionsClose"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    // Defaults cost the user's choices: asked first, for the page shown.
    Dialog {
        id: restore_dialog
        objectName: "optionsRestoreConfirm"
        title: qsTr("Restore defaults")
        modal: true
        anchors.centerIn: parent
        width: Math.min(options_dialog.width - options_dialog.dp(40), options_dialog.dp(420))
        standardButtons: Dialog.Yes | Dialog.No
        Label {
            width: restore_dialog.availableWidth
            wrapMode: Text.Wrap
            text: qsTr("Set every option of the page \"%1\" back to its default value?")
                  .arg(options_dialog.titleOf(options_dialog.currentPage))
        }
        onAccepted: {
            if (options_dialog.currentPage !== null) {
                options_dialog.currentPage.model.restoreSettings();
            }
        }
    }
}
