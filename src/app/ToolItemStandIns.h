#ifndef ToolItemStandIns_HeaderFile
#define ToolItemStandIns_HeaderFile

#include <QObject>
#include <QQuickItem>

// The angle and radius tools are not part of this build. Their QML types are
// registered all the same, empty, so that QML naming them loads; each class
// gives way to the real tool when it comes. The other tools, their base and
// status enumeration are in src/tools/items.

//! Empty tool items registered as "<class>Private".
class ActionDimensionAngle : public QQuickItem
{
  Q_OBJECT
};

class ActionDimensionRadius : public QQuickItem
{
  Q_OBJECT
};

#endif
