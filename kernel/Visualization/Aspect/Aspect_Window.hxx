#ifndef Aspect_Window_HeaderFile
#define Aspect_Window_HeaderFile

#include <Aspect_Background.hxx>
#include <Aspect_GradientBackground.hxx>
#include <Graphic3d_Vec2.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! What a view needs of the window it draws into: its size, whether it is
//! shown, and its background. Window-system classes derive from it; a
//! virtual window is never shown on screen (off-screen rendering).
class Aspect_Window : public Standard_Transient
{
  QRV_DEFINE_RTTI(Aspect_Window, Standard_Transient)
public:
  //! Whether the window is shown on screen.
  virtual Standard_Boolean IsMapped() const = 0;
  virtual void Map() const = 0;
  virtual void Unmap() const = 0;

  //! Size of the drawable area in pixels.
  virtual void Size(Standard_Integer& theWidth, Standard_Integer& theHeight) const = 0;

  //! Corners of the window on the screen.
  virtual void Position(Standard_Integer& theX1, Standard_Integer& theY1,
                        Standard_Integer& theX2, Standard_Integer& theY2) const = 0;

  //! Width over height; 1 for an empty window.
  virtual Standard_Real Ratio() const
  {
    Standard_Integer aWidth = 0, aHeight = 0;
    Size(aWidth, aHeight);
    return aWidth > 0 && aHeight > 0 ? Standard_Real(aWidth) / Standard_Real(aHeight) : 1.0;
  }

  //! Size of the drawable area as a vector.
  Graphic3d_Vec2i Dimensions() const
  {
    Graphic3d_Vec2i aSize;
    Size(aSize.x(), aSize.y());
    return aSize;
  }

  //! The native handle of the window system; 0 for windows without one.
  virtual Standard_Size NativeHandle() const { return 0; }

  Standard_Boolean IsVirtual() const { return myIsVirtual; }
  void SetVirtual(const Standard_Boolean theVirtual) { myIsVirtual = theVirtual; }

  const Aspect_Background& Background() const { return myBackground; }
  void SetBackground(const Aspect_Background& theBackground) { myBackground = theBackground; }
  void SetBackground(const Quantity_Color& theColor) { myBackground.SetColor(theColor); }

  const Aspect_GradientBackground& GradientBackground() const { return myGradientBackground; }
  void SetBackground(const Aspect_GradientBackground& theBackground) { myGradientBackground = theBackground; }

protected:
  Aspect_Window() : myIsVirtual(Standard_False) {}

protected:
  Aspect_Background myBackground;
  Aspect_GradientBackground myGradientBackground;
  Standard_Boolean myIsVirtual;
};

#endif
