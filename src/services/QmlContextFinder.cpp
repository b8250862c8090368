// The services' lookups in a QML root context live apart from the services
// themselves: batch conversion uses the settings and the message log but no
// QML, and a program that never calls these does not load the QML libraries.
#include "QmlContextFinder.h"

#include "MsgModel.h"
#include "PersistentSettings.h"

PersistentSettings* PersistentSettings::getInstance(QQuickItem* theItem)
{
  return findContextObject<PersistentSettings>(theItem, THE_PROPERTY_NAME);
}

MsgModel* MsgModel::getInstance(QQuickItem* theItem)
{
  return findContextObject<MsgModel>(theItem, THE_PROPERTY_NAME);
}
