#include <Tavrix_GenShape.h>

#include <BRep_Builder.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Tavrix_MessageTool.h>
#include <TopoDS_Compound.hxx>

namespace
{
  const double THE_FONT_HEIGHT = 10.0;
  const double THE_ARROW_LENGTH = 2.0;
  const double THE_ARROW_ANGLE = 0.17453292519943295; // 10 degrees
}

Tavrix_GenShape::Tavrix_GenShape(const TCollection_AsciiString& theName, bool theIsTwoAttachment)
: Tavrix_PrsBase(theIsTwoAttachment),
  myName(theName)
{
  createAspects();
}

void Tavrix_GenShape::createAspects()
{
  ApplyLook(*mySettings, THE_FONT_HEIGHT, Font_FontAspect_Regular, THE_ARROW_LENGTH, THE_ARROW_ANGLE, "Y14.5M-2009");
}

void Tavrix_GenShape::ApplyLook(Tavrix_PrsBaseParameters& theSettings, double theFontHeight,
                                Font_FontAspect theFontAspect, double theArrowLength, double theArrowAngle,
                                const TCollection_AsciiString& theFont)
{
  theSettings.SetFontHeight(theFontHeight);
  theSettings.myFontAspect = theFontAspect;
  if (!theSettings.ArrowAspect().IsNull())
  {
    // An aspect of the object's own: a linked drawer may serve objects in the view.
    quorvane::handle<Prs3d_ArrowAspect> anArrow = new Prs3d_ArrowAspect(*theSettings.ArrowAspect());
    anArrow->SetLength(theArrowLength);
    anArrow->SetAngle(theArrowAngle);
    theSettings.myArrowAspect = anArrow;
  }
  else
  {
    theSettings.myArrowLength = theArrowLength;
    theSettings.myArrowAngle = theArrowAngle;
  }
  theSettings.SetFont(theFont);
}

TopoDS_Shape Tavrix_GenShape::MakeCompound(const std::vector<TopoDS_Shape>& theShapes)
{
  TopoDS_Compound aCompound;
  bool isEmpty = true;
  const BRep_Builder aBuilder;
  for (const TopoDS_Shape& aShape : theShapes)
  {
    if (aShape.IsNull())
      continue;
    if (isEmpty)
      aBuilder.MakeCompound(aCompound);
    aBuilder.Add(aCompound, aShape);
    isEmpty = false;
  }
  return aCompound;
}

bool Tavrix_GenShape::guarded(const char* theContext, const std::function<bool()>& theCall) const
{
  return Tavrix_MessageTool::Guarded(theContext, myName, theCall);
}
