#include <Tavrix_Parameters.h>

#include <Prs3d_ShadingAspect.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_BRepTextManager.h>
#include <Tavrix_FTTextManager.h>
#include <Tavrix_FontTool.h>

#include <cmath>

namespace
{
  //! White smoke, the colour of all PMI aspects.
  const Quantity_NameOfColor THE_PMI_COLOR = Quantity_NameOfColor(502);
  const double THE_ARROW_LENGTH = 30.0;
  const double THE_TEXT_HEIGHT = 40.0;
  //! Marker of PMI points: the shaded ball.
  const Aspect_TypeOfMarker THE_POINT_MARKER = Aspect_TypeOfMarker(12);

  //! Every operation reads the drawer's text attributes: a drawer without them is refused.
  void checkDrawer(const quorvane::handle<Prs3d_Drawer>& theDrawer)
  {
    if (theDrawer.IsNull())
      throw Standard_ConstructionError("Invalid drawer in Tavrix parameters.");
    if (theDrawer->TextAspect().IsNull() || theDrawer->TextAspect()->Aspect().IsNull())
      throw Standard_ConstructionError("Invalid text attributes in Tavrix parameters.");
  }
}

Tavrix_Parameters::Tavrix_Parameters(unsigned int theResolution)
: myDrawer(new Prs3d_Drawer()),
  myResolution(theResolution),
  myIsFlipping(true),
  myLengthScaleFactor(1.0)
{
  ResetDrawer();
  Tavrix_FontTool::AttachFont(myDrawer->TextAspect()->Aspect()->TextFontAspect());
  myTextManager = new Tavrix_FTTextManager(myDrawer->TextAspect(), myResolution, myIsFlipping);
}

Tavrix_Parameters::Tavrix_Parameters(const quorvane::handle<Prs3d_Drawer>& theDrawer, unsigned int theResolution)
: myResolution(theResolution),
  myIsFlipping(true),
  myLengthScaleFactor(1.0)
{
  checkDrawer(theDrawer);
  myDrawer = theDrawer;
  Tavrix_FontTool::AttachFont(myDrawer->TextAspect()->Aspect()->TextFontAspect());
  myTextManager = new Tavrix_FTTextManager(myDrawer->TextAspect(), myResolution, myIsFlipping);
}

const quorvane::handle<Tavrix_Parameters>& Tavrix_Parameters::Default()
{
  static const quorvane::handle<Tavrix_Parameters> THE_DEFAULT = new Tavrix_Parameters(72);
  return THE_DEFAULT;
}

void Tavrix_Parameters::ResetDrawer()
{
  const Quantity_Color aColor(THE_PMI_COLOR);
  if (!myDrawer->HasOwnArrowAspect())
    myDrawer->SetArrowAspect(new Prs3d_ArrowAspect());
  myDrawer->ArrowAspect()->SetLength(THE_ARROW_LENGTH);
  myDrawer->ArrowAspect()->SetColor(aColor);

  if (!myDrawer->HasOwnPointAspect())
  {
    myDrawer->SetPointAspect(new Prs3d_PointAspect(THE_POINT_MARKER, aColor, 1.0));
  }
  else
  {
    myDrawer->PointAspect()->SetTypeOfMarker(THE_POINT_MARKER);
    myDrawer->PointAspect()->SetColor(aColor);
    myDrawer->PointAspect()->SetScale(1.0);
  }

  if (!myDrawer->HasOwnShadingAspect())
    myDrawer->SetShadingAspect(new Prs3d_ShadingAspect());
  myDrawer->ShadingAspect()->SetColor(aColor, Aspect_TOFM_BOTH_SIDE);
  myDrawer->ShadingAspect()->Aspect()->SetInteriorStyle(Aspect_IS_EMPTY);

  if (!myDrawer->HasOwnTextAspect() || myDrawer->TextAspect().IsNull())
    myDrawer->SetTextAspect(new Prs3d_TextAspect());
  const quorvane::handle<Prs3d_TextAspect>& aText = myDrawer->TextAspect();
  aText->SetHeight(THE_TEXT_HEIGHT);
  aText->SetColor(aColor);
  aText->SetFont(Tavrix_FontTool::FontName());
  aText->Aspect()->SetTextFontAspect(Font_FontAspect_Regular);

  if (!myDrawer->HasOwnLineAspect())
  {
    myDrawer->SetLineAspect(new Prs3d_LineAspect(aColor, Aspect_TOL_SOLID, 1.0));
  }
  else
  {
    myDrawer->LineAspect()->SetColor(aColor);
    myDrawer->LineAspect()->SetTypeOfLine(Aspect_TOL_SOLID);
    myDrawer->LineAspect()->SetWidth(1.0);
  }

  if (!myTextManager.IsNull())
    myTextManager->Init(aText, myResolution);
}

void Tavrix_Parameters::SetDrawer(const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  checkDrawer(theDrawer);
  myDrawer = theDrawer;
  if (!myTextManager.IsNull())
    myTextManager->Init(myDrawer->TextAspect(), myResolution);
}

void Tavrix_Parameters::OnTextParametersChanged()
{
  if (!myTextManager.IsNull())
    myTextManager->Init(myDrawer->TextAspect(), myResolution);
}

void Tavrix_Parameters::SetTypeOfText(Tavrix_TypeOfText theType)
{
  switch (theType)
  {
    case Tavrix_TOTX_BRep:
      if (myTextManager.IsNull() || !myTextManager->IsKind(QRV_TYPE(Tavrix_BRepTextManager)))
        myTextManager = new Tavrix_BRepTextManager(myDrawer->TextAspect(), myResolution);
      break;
    case Tavrix_TOTX_FreeType:
      if (myTextManager.IsNull() || !myTextManager->IsKind(QRV_TYPE(Tavrix_FTTextManager)))
        myTextManager = new Tavrix_FTTextManager(myDrawer->TextAspect(), myResolution, myIsFlipping);
      break;
  }
}

const TCollection_AsciiString& Tavrix_Parameters::Font() const
{
  return myDrawer->TextAspect()->Aspect()->Font();
}

void Tavrix_Parameters::SetFont(const TCollection_AsciiString& theName)
{
  myDrawer->TextAspect()->Aspect()->SetFont(theName);
  if (!myTextManager.IsNull())
    myTextManager->SetFont(theName);
}

void Tavrix_Parameters::ResetFont()
{
  SetFont(Tavrix_FontTool::FontName());
}

void Tavrix_Parameters::SetFontHeight(double theHeight)
{
  const quorvane::handle<Prs3d_TextAspect>& aText = myDrawer->TextAspect();
  if (std::abs(aText->Height() - theHeight) < 1e-7)
    return;
  aText->SetHeight(theHeight);
  if (!myTextManager.IsNull())
    myTextManager->SetFontHeight(theHeight);
}
