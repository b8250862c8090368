import QtQuick 2.15
import Velk.Nowhere 1.0

Item {
}
