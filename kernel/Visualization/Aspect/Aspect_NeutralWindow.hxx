#ifndef Aspect_NeutralWindow_HeaderFile
#define Aspect_NeutralWindow_HeaderFile

#include <Aspect_Window.hxx>

//! A window known only by its size and position, for views drawn into a
//! surface the application manages (or into no surface at all): the
//! application reports every change with SetSize and SetPosition.
class Aspect_NeutralWindow : public Aspect_Window
{
  QRV_DEFINE_RTTI(Aspect_NeutralWindow, Aspect_Window)
public:
  Aspect_NeutralWindow()
  : myPosX(0), myPosY(0), myWidth(0), myHeight(0), myIsMapped(Standard_True), myHandle(0) {}

  Aspect_NeutralWindow(const Standard_Integer theWidth, const Standard_Integer theHeight)
  : myPosX(0), myPosY(0), myWidth(0), myHeight(0), myIsMapped(Standard_True), myHandle(0)
  {
    SetSize(theWidth, theHeight);
  }

  Standard_Boolean IsMapped() const override { return myIsMapped; }
  void Map() const override { myIsMapped = Standard_True; }
  void Unmap() const override { myIsMapped = Standard_False; }

  void Size(Standard_Integer& theWidth, Standard_Integer& theHeight) const override
  {
    theWidth = myWidth;
    theHeight = myHeight;
  }

  void Position(Standard_Integer& theX1, Standard_Integer& theY1,
                Standard_Integer& theX2, Standard_Integer& theY2) const override
  {
    theX1 = myPosX;
    theY1 = myPosY;
    theX2 = myPosX + myWidth;
    theY2 = myPosY + myHeight;
  }

  //! Sets the size; negative values are taken as 0. True when it changed.
  Standard_Boolean SetSize(const Standard_Integer theWidth, const Standard_Integer theHeight)
  {
    const Standard_Integer aWidth = theWidth > 0 ? theWidth : 0;
    const Standard_Integer aHeight = theHeight > 0 ? theHeight : 0;
    if (aWidth == myWidth && aHeight == myHeight)
      return Standard_False;
    myWidth = aWidth;
    myHeight = aHeight;
    return Standard_True;
  }

  //! Moves the window. True when it moved.
  Standard_Boolean SetPosition(const Standard_Integer theX, const Standard_Integer theY)
  {
    if (theX == myPosX && theY == myPosY)
      return Standard_False;
    myPosX = theX;
    myPosY = theY;
    return Standard_True;
  }

  Standard_Size NativeHandle() const override { return myHandle; }
  void SetNativeHandle(const Standard_Size theHandle) { myHandle = theHandle; }

private:
  Standard_Integer myPosX;
  Standard_Integer myPosY;
  Standard_Integer myWidth;
  Standard_Integer myHeight;
  mutable Standard_Boolean myIsMapped;
  Standard_Size myHandle;
};

#endif
