// A label frame of fixed size for the tests of what labels and lines do
// with a frame: it measures no text, so the base's rules act alone.
#ifndef Tavrix_TestLabel_HeaderFile
#define Tavrix_TestLabel_HeaderFile

#include <Tavrix_Label.h>
#include <Tavrix_RectBound.h>

class FixedLabel : public Tavrix_Label
{
public:
  FixedLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, bool theIsShapeMode, double theWidth = 30.0,
             double theHeight = 10.0)
  : Tavrix_Label(theSettings, gp::Origin(), theIsShapeMode),
    myFixedWidth(theWidth),
    myFixedHeight(theHeight)
  {
  }

  bool IsEmpty() const override { return false; }
  //! As a dimension label: the lines may set its horizontal alignment.
  bool AcceptTextAlignment() const override { return myIsAccepting; }
  void SetOutline(const quorvane::handle<TColgp_HArray1OfPnt>& theOutline) { myOutline = theOutline; }
  void SetSize(double theWidth, double theHeight)
  {
    myFixedWidth = theWidth;
    myFixedHeight = theHeight;
    SetToUpdate();
  }
  using Tavrix_Label::adjustText;
  using Tavrix_Label::adjustTopLeft;
  int myMeasures = 0;
  bool myIsAccepting = false;

protected:
  void updateBoundingRect(bool theToUpdate) override
  {
    if (theToUpdate)
      SetToUpdate();
    if (!ToUpdate())
      return;
    ++myMeasures;
    gp_Pnt aTopLeft = layoutOrigin();
    adjustTopLeft(myFixedWidth, myFixedHeight, aTopLeft);
    if (myBound.IsNull())
      myBound = new Tavrix_RectBound();
    myBound->Init(aTopLeft, mySettings->myPlane.YDirection(), mySettings->myPlane.XDirection(), float(myFixedWidth),
                  float(myFixedHeight), float(myFixedWidth) - 2.0f * Padding(), float(myFixedHeight) - 2.0f * Padding());
    myToUpdate = false;
  }
  void internalCompute(bool, const quorvane::handle<Graphic3d_Structure>&, int, TopoDS_Shape&) override {}

private:
  double myFixedWidth;
  double myFixedHeight;
};

#endif
