#include <Tavrix_TextManager.h>

void Tavrix_TextManager::Init(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution)
{
  myTextAspect = theAspect;
  myResolution = theResolution;
}

void Tavrix_TextManager::SetFontHeight(double theHeight)
{
  if (!myTextAspect.IsNull())
    myTextAspect->SetHeight(theHeight);
  Init(myTextAspect, myResolution);
}

void Tavrix_TextManager::SetFont(const TCollection_AsciiString& theName)
{
  if (!myTextAspect.IsNull() && !myTextAspect->Aspect().IsNull() && myTextAspect->Aspect()->Font().IsDifferent(theName))
    myTextAspect->Aspect()->SetFont(theName);
  Init(myTextAspect, myResolution);
}
