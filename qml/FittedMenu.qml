import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu as wide as its widest item, so that no text of it is cut.
Menu {
    id: fitted_menu
    width: {
        var aWidth = implicitWidth;
        for (var anIter = 0; anIter < count; ++anIter) {
            var anItem = itemAt(anIter);
            if (anItem !== null) {
                aWidth = Math.max(aWidth, anItem.implicitWidth + leftPadding + rightPadding);
            }
        }
        return Math.ceil(aWidth);
    }
}
