#include <Tavrix_Label.h>

#include <Select3D_SensitiveFace.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_FontTool.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_TextManager.h>
#include <Precision.hxx>
#include <Prs3d_TextAspect.hxx>

#include <cmath>
#include <cstring>

namespace
{
  const char* const THE_INVALID_SETTINGS = "Invalid paramaters of Tavrix presentation.";
}

Tavrix_Label::Tavrix_Label(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, const gp_Pnt& theLocation,
                           bool theIsShapeMode)
: mySettings(theSettings),
  myIsShapeMode(theIsShapeMode)
{
  mySettings->myPlane.SetLocation(theLocation);
  mySettings->myVerticalTextAlignment = 1;
  mySettings->myHorizontalTextAlignment = 0;
}

void Tavrix_Label::Compute(const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode)
{
  updateBoundingRect(true);
  // A frame beyond what the view can hold draws nothing.
  try
  {
    checkFrame();
  }
  catch (const Standard_ConstructionError&)
  {
    return;
  }
  TopoDS_Shape anUnused;
  internalCompute(false, theStructure, theMode, anUnused);
}

void Tavrix_Label::checkFrame() const
{
  if (myBound.IsNull())
    return;
  const Tavrix_Bound& aBound = *myBound;
  bool isFinite = std::isfinite(aBound.myWidth) && std::isfinite(aBound.myHeight)
               && std::isfinite(aBound.myTextWidth) && std::isfinite(aBound.myTextHeight);
  // Beyond the kernel's infinite value no shape or picking is sound.
  const double aLimit = Precision::Infinite();
  for (const gp_Pnt* aCorner : {&aBound.myTopLeft, &aBound.myTopRight, &aBound.myBottomRight, &aBound.myBottomLeft})
    isFinite = isFinite && std::abs(aCorner->X()) < aLimit && std::abs(aCorner->Y()) < aLimit
            && std::abs(aCorner->Z()) < aLimit;
  if (!isFinite)
    throw Standard_ConstructionError("the label's frame is not finite");
}

TopoDS_Shape Tavrix_Label::BuildShape()
{
  // A frame the kernel cannot build (a text of line breaks only has no
  // width to give the frame a direction, a padding beyond what a float
  // holds) is one message and no shape.
  try
  {
    updateBoundingRect(true);
    checkFrame();
    // Glyphs and frame edges farther out than the kernel's tolerance holds
    // would lose their vertices off their curves.
    if (!myBound.IsNull())
      for (const gp_Pnt* aCorner : {&myBound->myTopLeft, &myBound->myTopRight, &myBound->myBottomRight,
                                    &myBound->myBottomLeft})
        if (!Tavrix_PositionTool::IsResolved(*aCorner))
          throw Standard_ConstructionError("the label lies too far out to be built as a shape");
    TopoDS_Shape aResult;
    internalCompute(true, quorvane::handle<Graphic3d_Structure>(), -1, aResult);
    return aResult;
  }
  catch (const Standard_Failure& theFailure)
  {
    Tavrix_MessageTool::Send("Tavrix_Label::BuildShape", theFailure.GetMessageString(), DynamicType()->Name(),
                             Message_Fail);
    return TopoDS_Shape();
  }
}

void Tavrix_Label::ComputeSelection(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, int theMode,
                                    quorvane::handle<Select3D_SensitiveEntity>& theEntity)
{
  if (theMode != 0)
    return;
  if (!theEntity.IsNull())
    theEntity->Clear();
  if (myOutline.IsNull() || myOutline->Length() == 0)
    return;
  theEntity = new Select3D_SensitiveFace(theOwner, myOutline, Select3D_TOS_INTERIOR);
}

void Tavrix_Label::WidthAndHeight(double& theWidth, double& theHeight, bool theWithPadding)
{
  theWidth = Width(theWithPadding);
  theHeight = Height(theWithPadding);
}

void Tavrix_Label::WidthAndHeight(const gp_Trsf&, double& theWidth, double& theHeight, bool theWithPadding)
{
  WidthAndHeight(theWidth, theHeight, theWithPadding);
}

double Tavrix_Label::Width(bool theWithPadding)
{
  updateBoundingRect(false);
  return theWithPadding ? Width() : Width() - 2.0 * double(Padding());
}

double Tavrix_Label::Height(bool theWithPadding)
{
  updateBoundingRect(false);
  return theWithPadding ? Height() : Height() - 2.0 * double(Padding());
}

void Tavrix_Label::SetPadding(float thePadding)
{
  mySettings->SetPadding(thePadding);
  myToUpdate = true;
}

gp_Pnt Tavrix_Label::TextPosition(const gp_Ax2& theFrame) const
{
  const double aPadding = double(Padding());
  return gp_Pnt(theFrame.Location().XYZ() + theFrame.XDirection().XYZ() * aPadding
                - theFrame.YDirection().XYZ() * aPadding);
}

quorvane::handle<TColgp_HArray1OfPnt> Tavrix_Label::GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const
{
  if (myBound.IsNull())
    return quorvane::handle<TColgp_HArray1OfPnt>();
  try
  {
    return myBound->GetAttachmentPoints(theType);
  }
  catch (const Standard_Failure&)
  {
    // A frame collapsed to a line or a point has no sides to attach to: no
    // points, so the lines that need them are invalid and draw nothing.
    return quorvane::handle<TColgp_HArray1OfPnt>();
  }
}

double Tavrix_Label::LengthScaleFactor() const
{
  return mySettings->myParameters.IsNull() ? 1.0 : mySettings->myParameters->LengthScaleFactor();
}

quorvane::handle<Tavrix_TextManagerBase> Tavrix_Label::TextManager() const
{
  if (!myIsShapeMode)
  {
    if (mySettings->myParameters.IsNull())
      throw Standard_ConstructionError(THE_INVALID_SETTINGS);
    return mySettings->myParameters->TextManager();
  }
  if (!mySettings->myTextBuilder.IsNull() && mySettings->myTextBuilder->IsKind(QRV_TYPE(Tavrix_BRepTextManagerGen)))
    return mySettings->myTextBuilder;
  if (mySettings->myFontName.IsEqual(Tavrix_FontTool::FontName()))
    Tavrix_FontTool::AttachFont(mySettings->myFontAspect);
  mySettings->myTextBuilder = new Tavrix_BRepTextManagerGen(mySettings->myFontName.ToCString(), mySettings->myFontAspect,
                                                            mySettings->myFontHeight, mySettings->myComputedResolution);
  return mySettings->myTextBuilder;
}

const quorvane::handle<Tavrix_Bound>& Tavrix_Label::BoundingRect()
{
  updateBoundingRect(false);
  return myBound;
}

void Tavrix_Label::SetPosition(const gp_Ax2& thePlane)
{
  mySettings->myPlane = thePlane;
  myToUpdate = true;
}

void Tavrix_Label::SetOrientation(const gp_Ax2& theOrientation)
{
  const gp_Dir aNormal = theOrientation.Direction();
  // Raises before anything changes when X is parallel to the normal.
  const gp_Dir anX = aNormal.Crossed(theOrientation.XDirection().Crossed(aNormal));
  mySettings->myPlane = gp_Ax2(mySettings->myPlane.Location(), aNormal, anX);
  myToUpdate = true;
}

void Tavrix_Label::SetLocation(const gp_Pnt& theLocation)
{
  if (!myIsShapeMode && mySettings->myHasParent)
    return;
  setLocation(theLocation);
}

void Tavrix_Label::setLocation(const gp_Pnt& theLocation)
{
  mySettings->myPlane.SetLocation(theLocation);
  myToUpdate = true;
}

bool Tavrix_Label::IsFlipping() const
{
  if (myIsShapeMode)
    return false;
  if (mySettings->myParameters.IsNull())
    throw Standard_ConstructionError(THE_INVALID_SETTINGS);
  return mySettings->myParameters->IsFlipping();
}

gp_Pnt Tavrix_Label::persistent(const gp_Pnt& theLocal) const
{
  if (!mySettings->IsTransformPersistent())
    return theLocal;
  // A missing persistence leaves the layout where it was made.
  if (mySettings->myTransformPers.IsNull())
    return theLocal;
  return gp_Pnt(mySettings->myTransformPers->AnchorPoint().XYZ() + theLocal.XYZ());
}

gp_Pnt Tavrix_Label::layoutOrigin() const
{
  if (!myIsShapeMode && mySettings->IsTransformPersistent())
    return gp::Origin();
  return mySettings->myPlane.Location();
}

#define TAVRIX_LABEL_QUERY(Name, Expression) \
  gp_Pnt Tavrix_Label::Name()                \
  {                                          \
    updateBoundingRect(false);               \
    if (myBound.IsNull())                    \
      return layoutOrigin();                 \
    return persistent(Expression);           \
  }

TAVRIX_LABEL_QUERY(TopLeft, myBound->myTopLeft)
TAVRIX_LABEL_QUERY(TopRight, myBound->myTopRight)
TAVRIX_LABEL_QUERY(BottomLeft, myBound->myBottomLeft)
TAVRIX_LABEL_QUERY(BottomRight, myBound->myBottomRight)
TAVRIX_LABEL_QUERY(Top, myBound->Top())
TAVRIX_LABEL_QUERY(Bottom, myBound->Bottom())
TAVRIX_LABEL_QUERY(Left, myBound->Left())
TAVRIX_LABEL_QUERY(Right, myBound->Right())

#undef TAVRIX_LABEL_QUERY

void Tavrix_Label::adjustTopLeft(double theWidth, double theHeight, gp_Pnt& thePoint)
{
  const gp_XYZ anX = mySettings->myPlane.XDirection().XYZ();
  const gp_XYZ anY = mySettings->myPlane.YDirection().XYZ();
  gp_XYZ aPoint = thePoint.XYZ();
  switch (mySettings->myHorizontalTextAlignment)
  {
    case 2: aPoint -= anX * theWidth; break;
    case 1: aPoint -= anX * (theWidth / 2.0); break;
    default: break;
  }
  switch (mySettings->myVerticalTextAlignment)
  {
    case 3: aPoint += anY * double(TextManager()->LineSpacing()); break;
    case 1: aPoint += anY * (theHeight / 2.0); break;
    case 0: aPoint += anY * theHeight; break;
    default: break;
  }
  thePoint.SetXYZ(aPoint);
}

void Tavrix_Label::adjustText(double theWidth, double theHeight, gp_Pnt& thePoint)
{
  const gp_XYZ anX = mySettings->myPlane.XDirection().XYZ();
  const gp_XYZ anY = mySettings->myPlane.YDirection().XYZ();
  gp_XYZ aPoint = thePoint.XYZ();
  switch (mySettings->myHorizontalTextAlignment)
  {
    case 2: aPoint += anX * theWidth; break;
    case 1: aPoint += anX * (theWidth / 2.0); break;
    default: break;
  }
  switch (mySettings->myVerticalTextAlignment)
  {
    case 3:
    {
      const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
      const float aSpacing = aManager->LineSpacing();
      const float aGap = aSpacing - aManager->Ascender() - aManager->Descender();
      aPoint -= anY * (double(aSpacing) - 0.5 * double(aGap));
      break;
    }
    case 1: aPoint -= anY * (theHeight / 2.0); break;
    case 0: aPoint -= anY * theHeight; break;
    default: break;
  }
  thePoint.SetXYZ(aPoint);
}

bool Tavrix_Label::textTools(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                             int theHAlign, int theVAlign, quorvane::handle<Tavrix_BRepTextManagerGen>& theBuilder,
                             quorvane::handle<Tavrix_TextManager>& theViewer) const
{
  const auto aHAlign = Graphic3d_HorizontalTextAlignment(theHAlign);
  const auto aVAlign = Graphic3d_VerticalTextAlignment(theVAlign);
  const quorvane::handle<Prs3d_Drawer>& aDrawer = Drawer();
  if (!theIsShapeMode && !aDrawer.IsNull() && !aDrawer->TextAspect().IsNull())
  {
    aDrawer->TextAspect()->SetHorizontalJustification(aHAlign);
    aDrawer->TextAspect()->SetVerticalJustification(aVAlign);
  }
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  if (!theIsShapeMode)
  {
    theViewer = quorvane::handle<Tavrix_TextManager>::DownCast(aManager);
    return !theViewer.IsNull() && !theStructure.IsNull();
  }
  theBuilder = quorvane::handle<Tavrix_BRepTextManagerGen>::DownCast(aManager);
  if (theBuilder.IsNull())
    return false;
  theBuilder->myHAlign = aHAlign;
  theBuilder->myVAlign = aVAlign;
  return true;
}
