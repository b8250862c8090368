#include <AIS_TextLabel.hxx>

#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_TextAspect.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <Select3D_SensitivePoint.hxx>

AIS_TextLabel::AIS_TextLabel()
: myText("?"),
  myFont("Courier"),
  myFontAspect(Font_FontAspect_Regular),
  myHasOrientation3D(Standard_False),
  myHasOwnAnchorPoint(Standard_True),
  myHasFlipping(Standard_False),
  myIsZoomable(Standard_False)
{
  // The label owns its text aspect: its settings must not change the
  // text of every object linked to the same default drawer.
  myDrawer->SetTextAspect(new Prs3d_TextAspect());
  myDrawer->TextAspect()->SetHeight(16.0);
  myDrawer->TextAspect()->Aspect()->SetColor(Quantity_NOC_YELLOW);
  SetDisplayMode(0);
}

void AIS_TextLabel::SetColor(const Quantity_Color& theColor)
{
  hasOwnColor = Standard_True;
  myDrawer->SetColor(theColor);
  myDrawer->TextAspect()->SetColor(theColor);
  SynchronizeAspects();
}

void AIS_TextLabel::SetTransparency(const Standard_Real theValue)
{
  Quantity_ColorRGBA aTextColor(myDrawer->TextAspect()->Aspect()->Color());
  aTextColor.SetAlpha(Standard_ShortReal(1.0 - theValue));
  Quantity_ColorRGBA aSubColor(myDrawer->TextAspect()->Aspect()->ColorSubTitleRGBA());
  aSubColor.SetAlpha(aTextColor.Alpha());
  myDrawer->TextAspect()->Aspect()->SetColor(aTextColor);
  myDrawer->TextAspect()->Aspect()->SetColorSubTitle(aSubColor);
  myDrawer->SetTransparency(Standard_ShortReal(theValue));
  SynchronizeAspects();
}

void AIS_TextLabel::UnsetTransparency()
{
  SetTransparency(0.0);
}

void AIS_TextLabel::SetPosition(const gp_Pnt& thePosition)
{
  myOrientation3D.SetLocation(thePosition);
  updateTransformPersistence();
  SetToUpdate();
}

void AIS_TextLabel::SetHJustification(const Graphic3d_HorizontalTextAlignment theJust)
{
  myDrawer->TextAspect()->SetHorizontalJustification(theJust);
  SetToUpdate();
}

void AIS_TextLabel::SetVJustification(const Graphic3d_VerticalTextAlignment theJust)
{
  myDrawer->TextAspect()->SetVerticalJustification(theJust);
  SetToUpdate();
}

void AIS_TextLabel::SetAngle(const Standard_Real theAngle)
{
  myDrawer->TextAspect()->Aspect()->SetTextAngle(Standard_ShortReal(theAngle * 180.0 / M_PI));
  SynchronizeAspects();
}

void AIS_TextLabel::SetZoomable(const Standard_Boolean theIsZoomable)
{
  myIsZoomable = theIsZoomable;
  myDrawer->TextAspect()->Aspect()->SetTextZoomable(theIsZoomable);
  updateTransformPersistence();
  SetToUpdate();
}

void AIS_TextLabel::SetHeight(const Standard_Real theHeight)
{
  myDrawer->TextAspect()->SetHeight(theHeight);
  SetToUpdate();
}

void AIS_TextLabel::SetFontAspect(const Font_FontAspect theAspect)
{
  myFontAspect = theAspect;
  myDrawer->TextAspect()->Aspect()->SetTextFontAspect(theAspect);
  SynchronizeAspects();
}

void AIS_TextLabel::SetFont(Standard_CString theFont)
{
  myFont = theFont;
  myDrawer->TextAspect()->SetFont(theFont);
  SynchronizeAspects();
}

void AIS_TextLabel::SetDisplayType(const Aspect_TypeOfDisplayText theDisplayType)
{
  myDrawer->TextAspect()->Aspect()->SetDisplayType(theDisplayType);
  SynchronizeAspects();
}

void AIS_TextLabel::SetColorSubTitle(const Quantity_Color& theColor)
{
  myDrawer->TextAspect()->Aspect()->SetColorSubTitle(theColor);
  SynchronizeAspects();
}

void AIS_TextLabel::SetOrientation3D(const gp_Ax2& theOrientation)
{
  myHasOrientation3D = Standard_True;
  myOrientation3D = theOrientation;
  updateTransformPersistence();
  SetToUpdate();
}

void AIS_TextLabel::UnsetOrientation3D()
{
  myHasOrientation3D = Standard_False;
  const gp_Pnt aPosition = Position();
  myOrientation3D = gp_Ax2();
  myOrientation3D.SetLocation(aPosition);
  updateTransformPersistence();
  SetToUpdate();
}

void AIS_TextLabel::updateTransformPersistence()
{
  // An oriented text that keeps its pixel size scales about its position;
  // a screen-facing text keeps its size without help.
  if (myHasOrientation3D && !myIsZoomable)
    SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, Position()));
  else if (!TransformPersistence().IsNull() && TransformPersistence()->Mode() == Graphic3d_TMF_ZoomPers)
    SetTransformPersistence(quorvane::handle<Graphic3d_TransformPers>());
}

void AIS_TextLabel::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                            const quorvane::handle<Prs3d_Presentation>& thePrs,
                            const Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0)
    return;

  const TCollection_AsciiString aText(myText);
  const quorvane::handle<Prs3d_TextAspect>& anAspect = myDrawer->TextAspect();
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(anAspect->Aspect());
  if (myHasOrientation3D)
  {
    // A persistent label is drawn relative to its anchor.
    const Standard_Boolean hasOwnAnchor = myHasOwnAnchorPoint && TransformPersistence().IsNull();
    gp_Ax2 anOrientation = myOrientation3D;
    if (!hasOwnAnchor)
      anOrientation.SetLocation(gp_Pnt(0.0, 0.0, 0.0));
    Prs3d_Text::Draw(aGroup, anAspect, aText, anOrientation, hasOwnAnchor);
  }
  else
  {
    Prs3d_Text::Draw(aGroup, anAspect, aText, Position());
  }
}

void AIS_TextLabel::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                     const Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  // The extent of the glyphs is known to the driver only: the label is
  // picked at its anchor, within the pixel tolerance.
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner(this, 10);
  const gp_Pnt anAnchor = !TransformPersistence().IsNull() && myHasOrientation3D ? gp_Pnt(0.0, 0.0, 0.0) : Position();
  theSelection->Add(new Select3D_SensitivePoint(anOwner, anAnchor));
}
