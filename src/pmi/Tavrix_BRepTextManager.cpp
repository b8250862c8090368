#include <Tavrix_BRepTextManager.h>

#include <Font_BRepTextBuilder.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <Tavrix_BRepTextManagerGen.h>

Tavrix_BRepTextManager::Tavrix_BRepTextManager(const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                               unsigned int theResolution)
: myDrawer(new Prs3d_Drawer())
{
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  aShading->Aspect()->SetInteriorStyle(Aspect_IS_SOLID);
  // Black reflections leave the glyphs in the plain text colour, whatever the light.
  Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial(24));
  aMaterial.SetAmbientColor(Quantity_NOC_BLACK);
  aMaterial.SetDiffuseColor(Quantity_NOC_BLACK);
  aMaterial.SetSpecularColor(Quantity_NOC_BLACK);
  aShading->SetMaterial(aMaterial, Aspect_TOFM_BOTH_SIDE);
  myDrawer->SetShadingAspect(aShading);
  Init(theAspect, theResolution);
}

void Tavrix_BRepTextManager::Init(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution)
{
  Tavrix_TextManager::Init(theAspect, theResolution);
  if (myTextAspect.IsNull() || myTextAspect->Aspect().IsNull())
  {
    myFont.Release();
    return;
  }
  const quorvane::handle<Graphic3d_AspectText3d>& anAspect = myTextAspect->Aspect();
  myDrawer->ShadingAspect()->SetColor(anAspect->Color(), Aspect_TOFM_BOTH_SIDE);
  const double aSize = double(myResolution) / 72.0 * myTextAspect->Height();
  myFont.FindAndInit(anAspect->Font(), anAspect->TextFontAspect(), aSize, Font_StrictLevel_Any);
}

float Tavrix_BRepTextManager::LineSpacing() const
{
  return float(double(myFont.LineSpacing()) * myFont.UnitScale());
}

float Tavrix_BRepTextManager::Ascender() const
{
  return float(double(myFont.Ascender()) * myFont.UnitScale());
}

float Tavrix_BRepTextManager::Descender() const
{
  return float(double(myFont.Descender()) * myFont.UnitScale());
}

float Tavrix_BRepTextManager::Width(const NCollection_Utf8String& theText)
{
  float aWidth = 0.0f, aHeight = 0.0f;
  Size(theText, aWidth, aHeight);
  return aWidth;
}

void Tavrix_BRepTextManager::Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight)
{
  if (myTextAspect.IsNull())
  {
    theWidth = theHeight = 0.0f;
    return;
  }
  Tavrix_BRepTextManagerGen::Measure(myFont, theText, myTextAspect->HorizontalJustification(),
                                     myTextAspect->VerticalJustification(), theWidth, theHeight);
}

void Tavrix_BRepTextManager::Text(const quorvane::handle<Graphic3d_Structure>& theStructure,
                                  const NCollection_Utf8String& theText, const gp_Ax2& thePlacement)
{
  if (theText.IsEmpty() || theStructure.IsNull() || myTextAspect.IsNull())
    return;
  Font_BRepTextBuilder aBuilder;
  const TopoDS_Shape aShape = aBuilder.Perform(myFont, theText, gp_Ax3(thePlacement),
                                               myTextAspect->HorizontalJustification(),
                                               myTextAspect->VerticalJustification());
  if (aShape.IsNull())
    return;
  StdPrs_ShadedShape::Add(theStructure, aShape, myDrawer, StdPrs_Volume_Autodetection);
}
