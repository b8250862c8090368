#include <Tavrix_FTTextManager.h>

#include <Prs3d_Text.hxx>

#include <cmath>

namespace
{
  //! Whole points of a text height; 0 for a height that sizes no font.
  //! FreeType's own limit on sizes lies far below the upper bound.
  unsigned int pointSize(double theHeight)
  {
    return theHeight >= 1.0 && theHeight < 65536.0 ? (unsigned int)theHeight : 0u;
  }
}

Tavrix_FTTextManager::Tavrix_FTTextManager(const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                           unsigned int theResolution, bool theHasNoOwnAnchor)
: myFont(quorvane::handle<Font_FTLibrary>()),
  myHasNoOwnAnchor(theHasNoOwnAnchor)
{
  Init(theAspect, theResolution);
}

void Tavrix_FTTextManager::Init(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution)
{
  Tavrix_TextManager::Init(theAspect, theResolution);
  if (myTextAspect.IsNull() || myTextAspect->Aspect().IsNull())
  {
    myFont.Release();
    return;
  }
  const quorvane::handle<Graphic3d_AspectText3d>& anAspect = myTextAspect->Aspect();
  anAspect->SetTextZoomable(true);
  const unsigned int aSize = pointSize(myTextAspect->Height());
  if (aSize == 0)
  {
    myFont.Release();
    return;
  }
  Font_FTFontParams aParams(aSize, myResolution);
  aParams.ToSynthesizeItalic = false;
  aParams.IsSingleStrokeFont = false;
  myFont.FindAndInit(anAspect->Font(), anAspect->TextFontAspect(), aParams, Font_StrictLevel_Any);
}

void Tavrix_FTTextManager::SetFontHeight(double theHeight)
{
  if (myFont.IsValid() && myFont.PointSize() == pointSize(theHeight))
    return;
  Init(myTextAspect, myResolution);
}

Font_Rect Tavrix_FTTextManager::box(const NCollection_Utf8String& theText)
{
  if (!myFont.IsValid() || myTextAspect.IsNull())
    return Font_Rect();
  return myFont.BoundingBox(theText, myTextAspect->HorizontalJustification(), myTextAspect->VerticalJustification());
}

float Tavrix_FTTextManager::Width(const NCollection_Utf8String& theText)
{
  const Font_Rect aBox = box(theText);
  return std::abs(aBox.Right - aBox.Left);
}

void Tavrix_FTTextManager::Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight)
{
  const Font_Rect aBox = box(theText);
  theWidth = std::abs(aBox.Right - aBox.Left);
  theHeight = std::abs(aBox.Top - aBox.Bottom);
}

void Tavrix_FTTextManager::Text(const quorvane::handle<Graphic3d_Structure>& theStructure,
                                const NCollection_Utf8String& theText, const gp_Ax2& thePlacement)
{
  if (theText.IsEmpty() || theStructure.IsNull() || myTextAspect.IsNull())
    return;
  const quorvane::handle<Graphic3d_Group> aGroup = theStructure->CurrentGroup();
  if (aGroup.IsNull())
    return;
  Prs3d_Text::Draw(aGroup, myTextAspect, TCollection_AsciiString(theText.ToCString()), thePlacement, !myHasNoOwnAnchor);
}
