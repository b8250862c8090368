#ifndef QmlContextFinder_HeaderFile
#define QmlContextFinder_HeaderFile

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

//! The object published under theName in the QML root context of the
//! engine theItem belongs to, cast to T; null when any step fails.
template <class T>
T* findContextObject(QQuickItem* theItem, const char* theName)
{
  QQmlEngine* anEngine = theItem != nullptr ? qmlEngine(theItem) : nullptr;
  QQmlContext* aRoot = anEngine != nullptr ? anEngine->rootContext() : nullptr;
  if (aRoot == nullptr)
  {
    return nullptr;
  }
  return qobject_cast<T*>(aRoot->contextProperty(theName).value<QObject*>());
}

#endif
