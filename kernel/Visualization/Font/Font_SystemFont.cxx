#include <Font_SystemFont.hxx>

#include <Font_FontMgr.hxx>


namespace
{
  //! Index of an aspect in the arrays; UNDEFINED has none.
  inline Standard_Integer aspectIndex(Font_FontAspect theAspect)
  {
    return theAspect >= Font_FontAspect_Regular && Standard_Integer(theAspect) < Standard_Integer(Font_FontAspect_NB) ? Standard_Integer(theAspect) : -1;
  }
}

Font_SystemFont::Font_SystemFont(const TCollection_AsciiString& theFontName)
: myFontKey(theFontName),
  myFontName(theFontName),
  myIsSingleLine(false)
{
  myFontKey.LowerCase();
  for (Standard_Integer& aFaceId : myFaceIds)
    aFaceId = 0;
}

const TCollection_AsciiString& Font_SystemFont::FontPath(Font_FontAspect theAspect) const
{
  static const TCollection_AsciiString THE_EMPTY;
  const Standard_Integer anIndex = aspectIndex(theAspect);
  return anIndex >= 0 ? myFilePaths[anIndex] : THE_EMPTY;
}

Standard_Integer Font_SystemFont::FontFaceId(Font_FontAspect theAspect) const
{
  const Standard_Integer anIndex = aspectIndex(theAspect);
  return anIndex >= 0 ? myFaceIds[anIndex] : 0;
}

void Font_SystemFont::SetFontPath(Font_FontAspect theAspect, const TCollection_AsciiString& thePath,
                                  Standard_Integer theFaceId)
{
  const Standard_Integer anIndex = aspectIndex(theAspect);
  if (anIndex < 0)
    return;
  myFilePaths[anIndex] = thePath;
  myFaceIds[anIndex] = theFaceId;
}

bool Font_SystemFont::HasFontAspect(Font_FontAspect theAspect) const
{
  return !FontPath(theAspect).IsEmpty();
}

const TCollection_AsciiString& Font_SystemFont::FontPathAny(Font_FontAspect theAspect, bool& theToSynthesizeItalic,
                                                            Standard_Integer& theFaceId) const
{
  // Candidates nearest first; an italic wish served by an upright face is slanted.
  struct Candidate
  {
    Font_FontAspect Aspect;
    bool ToSlant;
  };
  static const Candidate THE_REGULAR[] = { { Font_FontAspect_Regular, false }, { Font_FontAspect_Bold, false },
                                           { Font_FontAspect_Italic, false }, { Font_FontAspect_BoldItalic, false } };
  static const Candidate THE_BOLD[] = { { Font_FontAspect_Bold, false }, { Font_FontAspect_Regular, false },
                                        { Font_FontAspect_BoldItalic, false }, { Font_FontAspect_Italic, false } };
  static const Candidate THE_ITALIC[] = { { Font_FontAspect_Italic, false }, { Font_FontAspect_Regular, true },
                                          { Font_FontAspect_BoldItalic, false }, { Font_FontAspect_Bold, true } };
  static const Candidate THE_BOLD_ITALIC[] = { { Font_FontAspect_BoldItalic, false }, { Font_FontAspect_Bold, true },
                                               { Font_FontAspect_Italic, false }, { Font_FontAspect_Regular, true } };
  const Candidate* aList = THE_REGULAR;
  switch (theAspect)
  {
    case Font_FontAspect_Bold:       aList = THE_BOLD; break;
    case Font_FontAspect_Italic:     aList = THE_ITALIC; break;
    case Font_FontAspect_BoldItalic: aList = THE_BOLD_ITALIC; break;
    default: break;
  }
  for (Standard_Integer anIter = 0; anIter < Font_FontAspect_NB; ++anIter)
  {
    const Standard_Integer anIndex = aspectIndex(aList[anIter].Aspect);
    if (!myFilePaths[anIndex].IsEmpty())
    {
      theToSynthesizeItalic = aList[anIter].ToSlant;
      theFaceId = myFaceIds[anIndex];
      return myFilePaths[anIndex];
    }
  }
  theToSynthesizeItalic = false;
  theFaceId = 0;
  return myFilePaths[0];
}

bool Font_SystemFont::IsEqual(const quorvane::handle<Font_SystemFont>& theOtherFont) const
{
  return !theOtherFont.IsNull() && myFontKey.IsEqual(theOtherFont->FontKey());
}

TCollection_AsciiString Font_SystemFont::ToString() const
{
  TCollection_AsciiString aDesc = myFontName + " [";
  bool isFirst = true;
  for (Standard_Integer anIter = 0; anIter < Font_FontAspect_NB; ++anIter)
  {
    if (myFilePaths[anIter].IsEmpty())
      continue;
    if (!isFirst)
      aDesc += ", ";
    isFirst = false;
    aDesc += TCollection_AsciiString(Font_FontMgr::FontAspectToString(Font_FontAspect(anIter))) + ": " + myFilePaths[anIter];
    if (myFaceIds[anIter] != 0)
      aDesc += TCollection_AsciiString(" #") + myFaceIds[anIter];
  }
  return aDesc + "]";
}
