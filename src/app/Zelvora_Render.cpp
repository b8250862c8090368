#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

void Zelvora::beforeSync()
{
  throw Standard_NotImplemented("Zelvora::beforeSync");
}

void Zelvora::beforeRender()
{
  throw Standard_NotImplemented("Zelvora::beforeRender");
}

void Zelvora::afterRender()
{
  throw Standard_NotImplemented("Zelvora::afterRender");
}

void Zelvora::viewerRedraw()
{
  throw Standard_NotImplemented("Zelvora::viewerRedraw");
}

void Zelvora::viewerRestoreGlState()
{
  throw Standard_NotImplemented("Zelvora::viewerRestoreGlState");
}

void Zelvora::createAisContext()
{
  throw Standard_NotImplemented("Zelvora::createAisContext");
}

void Zelvora::initAisDisplayMode()
{
  throw Standard_NotImplemented("Zelvora::initAisDisplayMode");
}

void Zelvora::viewerUpdatePresentations()
{
  throw Standard_NotImplemented("Zelvora::viewerUpdatePresentations");
}

void Zelvora::onReleaseGlResources()
{
  throw Standard_NotImplemented("Zelvora::onReleaseGlResources");
}

void Zelvora::onWindowClosing(QQuickCloseEvent* theEvent)
{
  throw Standard_NotImplemented("Zelvora::onWindowClosing");
}

void Zelvora::onWindowChanged(QQuickWindow* theWin)
{
  throw Standard_NotImplemented("Zelvora::onWindowChanged");
}

void Zelvora::onScreenChanged(QScreen* theScreen)
{
  throw Standard_NotImplemented("Zelvora::onScreenChanged");
}

void Zelvora::onStreamedDataUpdate()
{
  throw Standard_NotImplemented("Zelvora::onStreamedDataUpdate");
}
