#ifndef Aspect_Background_HeaderFile
#define Aspect_Background_HeaderFile

#include <Quantity_Color.hxx>

//! A plain background colour of a window.
class Aspect_Background
{
public:
  Aspect_Background() : myColor(Quantity_NOC_BLACK) {}
  explicit Aspect_Background(const Quantity_Color& theColor) : myColor(theColor) {}
  virtual ~Aspect_Background() {}

  void SetColor(const Quantity_Color& theColor) { myColor = theColor; }
  const Quantity_Color& Color() const { return myColor; }

private:
  Quantity_Color myColor;
};

#endif
