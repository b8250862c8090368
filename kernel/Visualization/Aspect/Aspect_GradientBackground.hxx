#ifndef Aspect_GradientBackground_HeaderFile
#define Aspect_GradientBackground_HeaderFile

#include <Aspect_Background.hxx>
#include <Aspect_GradientFillMethod.hxx>

//! A background of two colours spread by a fill method; the first colour is
//! also the plain colour of the base.
class Aspect_GradientBackground : public Aspect_Background
{
public:
  Aspect_GradientBackground()
  : myColor2(Quantity_NOC_BLACK), myGradientMethod(Aspect_GFM_NONE) {}

  Aspect_GradientBackground(const Quantity_Color& theColor1, const Quantity_Color& theColor2,
                            const Aspect_GradientFillMethod theMethod = Aspect_GFM_HOR)
  : Aspect_Background(theColor1), myColor2(theColor2), myGradientMethod(theMethod) {}

  void SetColors(const Quantity_Color& theColor1, const Quantity_Color& theColor2,
                 const Aspect_GradientFillMethod theMethod = Aspect_GFM_HOR)
  {
    SetColor(theColor1);
    myColor2 = theColor2;
    myGradientMethod = theMethod;
  }

  void Colors(Quantity_Color& theColor1, Quantity_Color& theColor2) const
  {
    theColor1 = Color();
    theColor2 = myColor2;
  }

  Aspect_GradientFillMethod BgGradientFillMethod() const { return myGradientMethod; }
  void SetBgGradientFillMethod(const Aspect_GradientFillMethod theMethod) { myGradientMethod = theMethod; }

private:
  Quantity_Color myColor2;
  Aspect_GradientFillMethod myGradientMethod;
};

#endif
