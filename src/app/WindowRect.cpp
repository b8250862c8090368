#include "WindowRect.h"

const char* WindowRect::THE_PROPERTY_NAME = "rootWindowPlacement";

namespace
{
  const int THE_WINDOWED = 2;
}

void WindowRect::SetStartRect(const QRect& theRect)
{
  myWindowed = theRect;
  myLast = theRect;
  myPrevious = theRect;
}

void WindowRect::updateWindowed()
{
  if (myVisibility == THE_WINDOWED)
  {
    myWindowed = myLast;
  }
}

void WindowRect::updateLastVisibility(int theVis)
{
  // Qt reports the maximized geometry before the new visibility: the
  // rectangle from before that change is the one to restore.
  if (myVisibility == THE_WINDOWED && theVis != THE_WINDOWED)
  {
    myWindowed = myPrevious;
  }
  myVisibility = theVis;
}

void WindowRect::updateLastX(int theValue)
{
  if (myVisibility == THE_WINDOWED)
  {
    myPrevious.moveLeft(myLast.left());
  }
  myLast.moveLeft(theValue);
}

void WindowRect::updateLastY(int theValue)
{
  if (myVisibility == THE_WINDOWED)
  {
    myPrevious.moveTop(myLast.top());
  }
  myLast.moveTop(theValue);
}

void WindowRect::updateLastWidth(int theValue)
{
  if (myVisibility == THE_WINDOWED)
  {
    myPrevious.setWidth(myLast.width());
  }
  myLast.setWidth(theValue);
}

void WindowRect::updateLastHeight(int theValue)
{
  if (myVisibility == THE_WINDOWED)
  {
    myPrevious.setHeight(myLast.height());
  }
  myLast.setHeight(theValue);
}
