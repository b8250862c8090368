#include "WindowRect.h"

#include <Standard_NotImplemented.hxx>

const char* WindowRect::THE_PROPERTY_NAME = "rootWindowPlacement";

void WindowRect::SetStartRect(const QRect& theRect)
{
  throw Standard_NotImplemented("WindowRect::SetStartRect");
}

void WindowRect::updateWindowed()
{
  throw Standard_NotImplemented("WindowRect::updateWindowed");
}

void WindowRect::updateLastVisibility(int theVis)
{
  throw Standard_NotImplemented("WindowRect::updateLastVisibility");
}

void WindowRect::updateLastX(int theValue)
{
  throw Standard_NotImplemented("WindowRect::updateLastX");
}

void WindowRect::updateLastY(int theValue)
{
  throw Standard_NotImplemented("WindowRect::updateLastY");
}

void WindowRect::updateLastWidth(int theValue)
{
  throw Standard_NotImplemented("WindowRect::updateLastWidth");
}

void WindowRect::updateLastHeight(int theValue)
{
  throw Standard_NotImplemented("WindowRect::updateLastHeight");
}
